// The page's layout arithmetic (src/platform/web/page.js) under node: for
// windows of many sizes, as the page measures them, how large the game is
// shown, where, and in which form the controls come.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const path = require('path');
const { layOut, asksToTurn } = require(path.join(__dirname, '..', '..', 'src', 'platform', 'web', 'page.js'));

const game = { width: 800, height: 480 };
// What the page measures in Chromium: the heading's height with its
// margins, and the two controls with their names and as icons.
const headingHeight = 31.796875;
const controls = {
  full: [{ width: 104.796875, height: 48 }, { width: 106.28125, height: 48 }],
  narrow: [{ width: 48, height: 48 }, { width: 48, height: 48 }]
};

function page(width, height, ratio, { shown = controls, above = 0 } = {}) {
  const room = (heading) => ({ heading, left: 0, top: above + (heading ? headingHeight : 0), width,
                               height: height - above - (heading ? headingHeight : 0) });
  const view = { game, ratio, gap: 8, controls: shown, rooms: [room(true), room(false)],
                 under: asksToTurn(width, height, game, ratio) };
  return { view, laid: layOut(view) };
}

function boxesOverlap(a, b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

// width x height at ratio: the game's shown width, the controls' form and
// place, whether the heading shows.
const cases = [
  // Beside a 2x game 100 px are free: the names would cost it a step.
  { window: [1700, 1000, 1], width: 1600, form: 'narrow', beside: true, heading: true },
  { window: [1800, 1100, 1], width: 1600, form: 'full', beside: true, heading: true },
  { window: [1000, 700, 1], width: 800, form: 'full', beside: true, heading: true },
  // The heading goes where it alone costs the game its step.
  { window: [1656, 990, 1], width: 1600, form: 'narrow', beside: true, heading: false },
  { window: [2000, 1300, 1], width: 1600, form: 'full', beside: true, heading: true },
  { window: [1000, 700, 2], width: 800, form: 'full', beside: true, heading: true },
  { window: [1280, 1100, 1.25], width: 1280, form: 'full', beside: false, heading: true },
  // A phone held sideways, and upright (asked to turn, the game at the top).
  { window: [844, 390, 3], width: 1600 / 3, form: 'full', beside: true, heading: true },
  { window: [390, 844, 3], width: 800 / 3, form: 'full', beside: true, heading: true },
  // Smaller than the game: smoothed, as large as the room lets it be.
  { window: [420, 300, 1], width: 800 * (300 - 56) / 480, form: 'full', beside: false, heading: false, sharp: false }
];

test('the game as large as the window lets it be, the controls never costing it a step', () => {
  for (const expected of cases) {
    const [width, height, ratio] = expected.window;
    const { laid } = page(width, height, ratio);
    const what = `${width}x${height} at ${ratio}`;
    assert.ok(Math.abs(laid.canvas.width - expected.width) < 1e-9,
              `${what}: the game ${laid.canvas.width} wide, not ${expected.width}`);
    assert.deepStrictEqual({ form: laid.form, beside: laid.beside, heading: laid.heading, sharp: laid.canvas.sharp },
                           { form: expected.form, beside: expected.beside, heading: expected.heading,
                             sharp: expected.sharp !== false }, what);
  }
});

test('the game on whole device pixels, the controls beside it or below, inside the window', () => {
  for (const { window: [width, height, ratio] } of cases) {
    const { view, laid } = page(width, height, ratio, { above: 13.3 });
    const room = view.rooms[laid.heading ? 0 : 1];
    const canvas = laid.canvas;
    const what = `${width}x${height} at ${ratio}`;
    if (canvas.sharp) {
      for (const edge of [room.left + canvas.left, room.top + canvas.top, canvas.width, canvas.height]) {
        assert.ok(Math.abs(edge * ratio - Math.round(edge * ratio)) < 1e-6,
                  `${what}: ${edge} CSS px between device pixels`);
      }
      assert.ok(Number.isInteger(Math.round(canvas.width * ratio) / game.width), `${what}: not a whole scale`);
    }
    const sizes = view.controls[laid.form];
    const boxes = laid.controls.map((at, index) => ({ ...at, ...sizes[index] }));
    for (const box of [canvas, ...boxes]) {
      // Put on a device pixel, a box that fills the room may pass it by less than one.
      assert.ok(box.left >= 0 && box.top >= 0 && box.left + box.width <= room.width + 1 / ratio &&
                box.top + box.height <= room.height + 1 / ratio, `${what}: ${JSON.stringify(box)} leaves the room`);
    }
    boxes.forEach((box, index) => {
      assert.ok(!boxesOverlap(box, canvas), `${what}: control ${index} covers the game`);
      if (index > 0) assert.ok(!boxesOverlap(box, boxes[index - 1]), `${what}: the controls overlap`);
      if (laid.beside) assert.ok(box.left >= canvas.left + canvas.width, `${what}: control ${index} not beside`);
      else assert.ok(box.top >= canvas.top + canvas.height, `${what}: control ${index} not below`);
    });
  }
});

test('held upright the game comes right under the lines above; sideways it is centred', () => {
  const upright = page(390, 844, 3);
  assert.strictEqual(upright.view.under, true);
  assert.ok(upright.laid.canvas.top < 1 / 3, `${upright.laid.canvas.top} below the lines above`);
  const sideways = page(844, 390, 3);
  assert.strictEqual(sideways.view.under, false);
  assert.ok(sideways.laid.canvas.top > 0);
  // A window upright where turning gains little is not asked to turn.
  assert.strictEqual(asksToTurn(900, 1000, game, 1), false);
});

test('one control alone (no full screen here) is laid out as two are', () => {
  const one = { full: [controls.full[0]], narrow: [controls.narrow[0]] };
  const { laid } = page(1700, 1000, 1, { shown: one });
  assert.strictEqual(laid.canvas.width, 1600);
  assert.strictEqual(laid.controls.length, 1);
  // Full names fit beside a 2x game when the wider control is not there.
  assert.strictEqual(page(1716, 1000, 1, { shown: one }).laid.form, 'full');
});
