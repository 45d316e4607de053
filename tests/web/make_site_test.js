// The page's build step (src/platform/web/make-site.js) under node: the
// build's hash of the files, the names that carry it, and the list of files
// the worker keeps for playing offline, on a small page of its own.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { buildHash, stamp, readFolder, writeFolder } =
  require(path.join(__dirname, '..', '..', 'src', 'platform', 'web', 'make-site.js'));

function page(changes = {}) {
  const files = {
    'index.html': '<script src="{{page.js}}" data-program="{{game.js}}" data-module="{{game.wasm}}"></script>',
    'service-worker.js': "var build = '{{build}}';\nvar files = {{files}};\n",
    'page.js': 'the page',
    'game.js': 'the program',
    'game.wasm': '\0asm',
    'images/a.png': 'a picture',
    'manifest.webmanifest': '{}'
  };
  Object.assign(files, changes);
  return Object.fromEntries(Object.entries(files).filter(([, text]) => text !== null)
    .map(([name, text]) => [name, Buffer.from(text)]));
}

function keptBy(worker) {
  return JSON.parse(/var files = (\[[^]*?\]);/.exec(worker.toString())[1]);
}

test('the build is a hash of every file, names and bytes, whatever their order', () => {
  const build = buildHash(page());
  assert.match(build, /^[0-9a-f]{12}$/);
  const reversed = Object.fromEntries(Object.entries(page()).reverse());
  assert.strictEqual(buildHash(reversed), build);
  const others = [
    ['a picture changed', page({ 'images/a.png': 'a picture!' })],
    ['the page changed', page({ 'index.html': page()['index.html'] + ' ' })],
    ['the worker changed', page({ 'service-worker.js': page()['service-worker.js'] + ' ' })],
    ['a picture renamed', page({ 'images/a.png': null, 'images/b.png': 'a picture' })],
    ['a file more', page({ 'images/c.png': '' })],
    ['bytes moved from one file to the next', page({ 'game.js': 'the progra', 'game.wasm': 'm\0asm' })]
  ];
  for (const [what, files] of others) assert.notStrictEqual(buildHash(files), build, what);
});

test("the files the page names are served under names carrying the build, the others as they are", () => {
  const { build, served } = stamp(page());
  assert.deepStrictEqual(Object.keys(served).sort(), [
    `game.${build}.js`, `game.${build}.wasm`, 'images/a.png', 'index.html', 'manifest.webmanifest',
    `page.${build}.js`, 'service-worker.js']);
  assert.strictEqual(served['index.html'].toString(), `<script src="page.${build}.js" data-program="game.${build}.js"` +
                                                      ` data-module="game.${build}.wasm"></script>`);
  assert.strictEqual(served[`game.${build}.wasm`].toString(), '\0asm');
  assert.match(served['service-worker.js'].toString(), new RegExp(`^var build = '${build}';`));
});

test('the worker keeps every file but itself, each with the integrity of the bytes served', () => {
  const { served } = stamp(page());
  const kept = keptBy(served['service-worker.js']);
  assert.deepStrictEqual(kept.map(([name]) => name),
                         Object.keys(served).filter((name) => name !== 'service-worker.js').sort());
  for (const [name, integrity] of kept) {
    assert.strictEqual(integrity, 'sha256-' + crypto.createHash('sha256').update(served[name]).digest('base64'), name);
  }
});

test('a new build is new names, a new worker and a new list; the same files give the same bytes', () => {
  const first = stamp(page());
  const again = stamp(page());
  assert.deepStrictEqual(again.served, first.served);
  const second = stamp(page({ 'images/a.png': 'another picture' }));
  assert.notStrictEqual(second.build, first.build);
  assert.notDeepStrictEqual(second.served['service-worker.js'], first.served['service-worker.js']);
  const names = (build) => keptBy(build.served['service-worker.js']).map(([name]) => name);
  assert.ok(names(second).includes(`game.${second.build}.wasm`) && !names(second).includes(`game.${first.build}.wasm`));
});

test('a page naming a file it does not have, or without its page or worker, stops the build', () => {
  assert.throws(() => stamp(page({ 'index.html': '<script src="{{gone.js}}"></script>' })),
                /index\.html names \{\{gone\.js\}\}/);
  assert.throws(() => stamp(page({ 'service-worker.js': '{{index.html}}' })),
                /service-worker\.js names \{\{index\.html\}\}/);
  assert.throws(() => stamp(page({ 'service-worker.js': null })), /no service-worker\.js/);
});

test('a folder read and written again holds the same files', () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'veltrisa-site-'));
  try {
    writeFolder(path.join(folder, 'site'), stamp(page()).served);
    assert.deepStrictEqual(readFolder(path.join(folder, 'site')), stamp(page()).served);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
