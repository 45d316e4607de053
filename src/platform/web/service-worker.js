// Keeps one build of the game for playing offline: after the first visit
// the page and every file it needs come from a cache named by the build.
// make-site.js writes the build and its files into this script, so that a
// new build is a new worker: the browser fetches it in the background, and
// it takes over, whole, only once every page of the old one is closed; one
// that cannot store every file whole never takes over.
'use strict';

// The build's hash, and each file the page needs (relative to this
// worker's folder) with the integrity of its bytes.
var build = '{{build}}';
var files = {{files}};

var scope = self.registration.scope;
// Several copies of the game may share a site, each in its folder.
var cachePrefix = 'veltrisa ' + scope + ' ';
var cacheName = cachePrefix + build;
var stored = new Set(files.map(function (file) { return new URL(file[0], scope).href; }));

// A file's answer, only when it is whole and its bytes are this build's
// (the fetch checks its integrity after reading all of it): from the
// browser's own cache, where the visit has just loaded it, else from the
// server.
function fetchedWhole(url, integrity, mode) {
  return fetch(new Request(url, { cache: mode, integrity: integrity, credentials: 'same-origin' }))
    .then(function (response) {
      if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
      return response.blob().then(function (body) {
        return new Response(body, { status: 200, statusText: 'OK', headers: response.headers });
      });
    });
}

// Storing the build: every file is fetched whole before any is stored, so
// a fetch that fails stores nothing. One build can be installed twice: the
// browser fetches the script it has registered again, which a static
// server answers with the new worker whatever its query, and then the page
// registers that worker under its own new name. The cache the first of the
// two filled is then this build's, whole; a second install that fails must
// leave it, and removes only a cache it made itself.
self.addEventListener('install', function (event) {
  event.waitUntil(Promise.all(files.map(function (file) {
    var url = new URL(file[0], scope).href;
    return fetchedWhole(url, file[1], 'default').catch(function () {
      return fetchedWhole(url, file[1], 'reload');
    }).then(function (response) { return [url, response]; });
  })).then(function (answers) {
    return caches.has(cacheName).then(function (found) {
      // A put that fails leaves the entry it would replace as it was, and
      // an entry put again holds the same bytes (their integrity says so).
      return caches.open(cacheName).then(function (cache) {
        return Promise.all(answers.map(function (answer) { return cache.put(answer[0], answer[1]); }));
      }).catch(function (error) {
        return (found ? Promise.resolve() : caches.delete(cacheName)).then(function () { throw error; });
      });
    });
  }));
});

// Taking over: every other build's cache of this copy goes, and the page
// that brought the first worker is served from here on.
self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf(cachePrefix) === 0 && name !== cacheName;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The build's files from its cache: the page however it is asked for (with
// ?seed=N, with or without index.html), each other file without its query.
// Everything else (the licences) from the network, as without a worker.
self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  var url = new URL(request.url);
  url.search = '';
  url.hash = '';
  if (request.mode === 'navigate' && url.href === scope) url = new URL('index.html', scope);
  if (!stored.has(url.href)) return;
  event.respondWith(caches.open(cacheName).then(function (cache) {
    return cache.match(url.href);
  }).then(function (answer) {
    return answer || fetch(request);
  }));
});
