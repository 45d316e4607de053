// The page's files as a web server serves them, stamped with the build:
//
//   node make-site.js FROM TO
//
// FROM holds the page's files as written (index.html and the worker with
// their {{...}} marks, the program, the pictures, the manifest and its
// icons); TO gets them served. The build is a hash of every file of FROM,
// names and bytes, computed here, never a number raised by hand. In the page
// and the worker (the two files that name others):
//   {{build}}   the build's hash;
//   {{NAME}}    the file NAME of FROM, which is then served under a name
//               carrying the build (veltrisa.js as veltrisa.<build>.js):
//               a page then loads its own build's file, whatever a cache
//               holds (the files that keep their names are fresh only as
//               the server serves them: docs/web.md says how);
//   {{files}}   (the worker only) every file it keeps for playing offline:
//               all of them but itself, each with its bytes' integrity.
// The build step (src/platform/web/CMakeLists.txt) runs it; the tests call
// its functions (tests/web/make_site_test.js).
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const page = 'index.html';
const worker = 'service-worker.js';
const mark = /\{\{([^{}]+)\}\}/g;

// The build's hash: of each file's name and bytes, in the order of their
// names, so that no two different sets of files share one (each part is
// preceded by its length).
function buildHash(files) {
  const hash = crypto.createHash('sha256');
  for (const name of Object.keys(files).sort()) {
    for (const part of [Buffer.from(name), files[name]]) {
      hash.update(`${part.length}:`);
      hash.update(part);
    }
  }
  return hash.digest('hex').slice(0, 12);
}

function servedName(name, build) {
  const extension = path.posix.extname(name);
  return `${name.slice(0, name.length - extension.length)}.${build}${extension}`;
}

function integrity(bytes) {
  return 'sha256-' + crypto.createHash('sha256').update(bytes).digest('base64');
}

// {name: bytes} of FROM as {name: bytes} to serve.
function stamp(files) {
  for (const name of [page, worker]) {
    if (!(name in files)) throw new Error(`the page's files have no ${name}`);
  }
  const build = buildHash(files);
  const named = new Set();
  for (const name of [page, worker]) {
    for (const [, what] of files[name].toString('utf8').matchAll(mark)) {
      if (what === 'build' || (what === 'files' && name === worker)) continue;
      if (!(what in files) || what === page || what === worker) {
        throw new Error(`${name} names {{${what}}}, which is not one of the page's other files`);
      }
      named.add(what);
    }
  }
  const served = {};
  for (const name of Object.keys(files).sort()) {
    if (name !== page && name !== worker) served[named.has(name) ? servedName(name, build) : name] = files[name];
  }
  const filled = (name, list) => Buffer.from(files[name].toString('utf8').replace(mark, (_, what) =>
    what === 'build' ? build : what === 'files' ? list : servedName(what, build)));
  served[page] = filled(page);
  const kept = Object.keys(served).sort().map((name) => [name, integrity(served[name])]);
  served[worker] = filled(worker, `[\n  ${kept.map((entry) => JSON.stringify(entry)).join(',\n  ')}\n]`);
  return { build, served, kept: kept.map(([name]) => name) };
}

function readFolder(folder, under = '') {
  const files = {};
  for (const entry of fs.readdirSync(path.join(folder, under), { withFileTypes: true })) {
    const name = under ? `${under}/${entry.name}` : entry.name;
    if (entry.isDirectory()) Object.assign(files, readFolder(folder, name));
    else files[name] = fs.readFileSync(path.join(folder, name));
  }
  return files;
}

function writeFolder(folder, files) {
  fs.rmSync(folder, { recursive: true, force: true });
  for (const [name, bytes] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(folder, name)), { recursive: true });
    fs.writeFileSync(path.join(folder, name), bytes);
  }
}

if (require.main === module) {
  if (process.argv.length !== 4) {
    console.error('usage: node make-site.js FROM TO');
    process.exit(2);
  }
  try {
    const { build, served } = stamp(readFolder(process.argv[2]));
    writeFolder(process.argv[3], served);
    console.log(`the page's files, build ${build}, in ${process.argv[3]}`);
  } catch (error) {
    console.error(`make-site.js: ${error.message}`);
    process.exit(1);
  }
}

module.exports = { buildHash, servedName, integrity, stamp, readFolder, writeFolder };
