#!/usr/bin/python3
"""The game in each browser engine (Chromium, Firefox ESR, WebKitGTK: see
driver.py), against the web zip served on 127.0.0.1 (sites.py), checked
against the frames the desktop game makes for the same seed
(veltrisa_browser_frames writes them, with the game's size and pace):

  - the title frame read back from the canvas is the desktop's, pixel for pixel;
  - after the click on the title, the crown prompt over the seed's world, and
    after crowning a creature and tapping it with a finger, its panel, each within
    one step per channel of the desktop's (the share of exact pixels is
    printed);
  - then a whole game played with the mouse, each frame within one step per
    channel of the desktop's for the same clicks: the panel's Move button
    and a free tile, the creature selected again, Mate, a neighbour of its
    species and a free tile for the offspring, then Kill and a neighbour
    killed with one blow (the desktop picks the creatures and tiles from the
    seed's world and names the click points in clicks.txt);
  - a right-click opens no menu over the game, and a finger on it neither
    scrolls nor zooms the page;
  - after left down, right down, left up, right up, the left button is up
    (one click crowns a creature), and a press cancelled in its own frame
    does nothing;
  - the button pressed on the new-world control and held onto the game
    presses nothing there, and after a release lost with the page's focus
    a finger's tap is a press;
  - with the browser's frame-rate limit off, the game runs its own 60 frames
    a second: no more, and no fewer than 50 where the screen gives more;
  - F5, Ctrl+F5 and Shift+F5 each make the seed's next world, and the page is
    never reloaded (keys a player presses: in Chromium its protocol's, which
    go through the browser's shortcuts, elsewhere real keys on the browser's
    X server; WebKit's MiniBrowser keeps F5 for itself, so there the keys
    are shown reaching the game);
  - the page's console has no errors after all that play;
  - the game's frames and the animation frames per second are printed;
  - a lost WebGL context, once restored, draws the same frame as before;
  - the canvas is shown at whole device pixels per game pixel at every
    devicePixelRatio, and still fits a page smaller than the game;
  - a picture missing or never answering is named in the page by the
    game's own message, and the game plays on without it;
  - then the checks of the modules in CHECK_MODULES (page_checks.py: the
    page around the game, among them a browser without WebGL 2;
    play_checks.py: the whole game by keys alone and by a controller, the
    page's text twin and accessibility tree after each step, and the focus;
    app_checks.py: the game as an app, installed, offline, updated, in
    full screen).

A check an engine cannot make here says so in one line. Each engine's
checks share one browser, but for a check that needs a browser of its own
(other flags, or a fresh profile: the app's checks, each with a server of
its own too). The engines run at once, each in a process of its own (the
browsers that need a screen each on an X server of their own), every line
of their output headed by the engine's name; VELTRISA_BROWSER_JOBS=1 runs
them one after the other.

usage: browser_test.py WEB_ZIP EXPECTED_FOLDER SEED OUTPUT_FOLDER [ENGINE...]
where the engines are chromium, firefox and webkit (all three when none is
named).
"""

import base64
import functools
import http.server
import importlib
import os
import signal
import subprocess
import sys
import threading
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import driver  # noqa: E402
import sites  # noqa: E402
from pictures import Difference, Picture, read_png, write_png  # noqa: E402

# How long a frame may take to come: the board rises in about a second, but
# a machine shared with other builds can make Chromium many times slower.
FRAME_TIMEOUT = 60.0

# The canvas can be read only in an animation frame the game drew in: it
# runs at its own 60 a second, and after a frame it did not draw, the
# drawing buffer (not kept once shown) reads empty while the page still
# shows the last frame. Its callback runs before these, being asked for
# first, so a frame count that moved since the last look says it drew.
READ_CANVAS = """
new Promise(resolve => { const before = Module._veltrisa_web_frame_count(); const look = () => {
    if (Module._veltrisa_web_frame_count() === before) return requestAnimationFrame(look);
    const gl = document.getElementById('canvas').getContext('webgl2');
    const pixels = new Uint8Array(%(width)d * %(height)d * 4);
    gl.readPixels(0, 0, %(width)d, %(height)d, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    let text = '';
    for (let i = 0; i < pixels.length; i += 0x8000) {
        text += String.fromCharCode.apply(null, pixels.subarray(i, i + 0x8000));
    }
    resolve(btoa(text));
}; requestAnimationFrame(look); })
"""

# The comparison runs in the page, where it is quick, on every frame the
# game draws. The page fetches the desktop's pictures as raw RGBA from the
# test's own server (PictureServer): handed over through a driver's
# protocol as text, a step's dozen pictures took Firefox 40 s to take in.
# A step's pictures differ from one another only where the crowns bob, so
# the first is kept whole and the others as the pixels where they differ
# from it. Each frame is compared with the first
# as a count of pixels by their largest step over the colour channels
# (alpha left out: both are opaque), and that count is mended for each of
# the others at its own pixels only.
COMPARE_IN_PAGE = """
window.veltrisaStep = (seen, s, wanted, w) => Math.max(Math.abs(seen[s] - wanted[w]),
    Math.abs(seen[s + 1] - wanted[w + 1]), Math.abs(seen[s + 2] - wanted[w + 2]));
// The pictures of one step: the first whole, the rest as their own pixels.
window.veltrisaExpect = async urls => {
    const pictures = await Promise.all(urls.map(async url => {
        const answer = await fetch(url);
        if (!answer.ok) throw new Error(url + ': ' + answer.status);
        return new Uint8Array(await answer.arrayBuffer());
    }));
    const base = pictures[0];
    window.veltrisaExpected = {base: base, others: pictures.slice(1).map(bytes => {
        const at = [];
        for (let i = 0; i < bytes.length; i += 4) {
            if (bytes[i] !== base[i] || bytes[i + 1] !== base[i + 1] || bytes[i + 2] !== base[i + 2]) at.push(i);
        }
        return {at: at, bytes: bytes};
    })};
    return true;
};
// Watches the frames until one shows a picture of the step (every pixel
// within `within` of it), or the time is up; says which picture and how
// near, or how near the nearest came.
window.veltrisaWatch = (within, milliseconds) => new Promise(resolve => {
    const width = %(width)d, height = %(height)d;
    const gl = document.getElementById('canvas').getContext('webgl2');
    const seen = new Uint8Array(width * height * 4), steps = new Uint8Array(width * height);
    const {base, others} = veltrisaExpected;
    const until = performance.now() + milliseconds;
    let nearest = null, frames = Module._veltrisa_web_frame_count();
    const look = () => {
        const drawn = Module._veltrisa_web_frame_count();
        if (drawn === frames && performance.now() < until) return requestAnimationFrame(look);
        frames = drawn;
        gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, seen);
        // GL counts rows from the bottom; the pictures from the top.
        const counts = new Array(256).fill(0);
        for (let y = 0; y < height; ++y) {
            for (let x = 0; x < width; ++x) {
                const p = y * width + x, step = veltrisaStep(seen, ((height - 1 - y) * width + x) * 4, base, p * 4);
                steps[p] = step;
                counts[step]++;
            }
        }
        const results = [counts].concat(others.map(other => {
            const mended = counts.slice();
            for (const i of other.at) {
                const y = Math.floor(i / 4 / width), x = (i / 4) %% width;
                mended[steps[i / 4]]--;
                mended[veltrisaStep(seen, ((height - 1 - y) * width + x) * 4, other.bytes, i)]++;
            }
            return mended;
        })).map((c, index) => {
            let largest = 255;
            while (largest > 0 && c[largest] === 0) largest--;
            return {index: index, exact: c[0], withinOne: c[0] + c[1], largest: largest};
        });
        const match = results.find(r => r.largest <= within);
        for (const r of results) if (nearest === null || r.withinOne > nearest.withinOne) nearest = r;
        if (match) resolve({match: true, ...match});
        else if (performance.now() > until) resolve({match: false, ...nearest});
        else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
});
true
"""


# The presses of a pointer the page has had, counted from the first look.
COUNT_PRESSES = """
if (window.veltrisaPresses === undefined) {
    window.veltrisaPresses = 0;
    addEventListener('pointerdown', () => window.veltrisaPresses++, true);
}
window.veltrisaPresses"""


class PictureServer:
    """Serves the desktop's pictures on 127.0.0.1 as raw RGBA, rows top to
    bottom, to any page (a cross-origin fetch)."""

    def __init__(self, folder):
        pixels = {}

        class Pictures(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                name = os.path.basename(self.path)
                if name not in pixels and name.endswith(".png") and os.path.isfile(os.path.join(folder, name)):
                    pixels[name] = read_png(os.path.join(folder, name)).pixels
                body = pixels.get(name)
                self.send_response(200 if body else 404)
                self.send_header("Access-Control-Allow-Origin", "*")
                self.send_header("Content-Type", "application/octet-stream")
                self.send_header("Content-Length", str(len(body or b"")))
                self.end_headers()
                self.wfile.write(body or b"")

            def log_message(self, *_):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Pictures)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def url(self, name):
        return f"http://127.0.0.1:{self.server.server_address[1]}/{name}"

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class Failure(AssertionError):
    pass


CannotHere = driver.CannotHere

# The modules of more checks, each run in the engines it names, after
# browser_test's own (driver.py says what such a module holds).
CHECK_MODULES = ["page_checks", "play_checks", "app_checks"]


def read_game(expected):
    """The game's picture size and frames a second, as veltrisa_browser_frames
    wrote them from the game's own settings."""
    with open(os.path.join(expected, "game.txt")) as f:
        facts = dict(line.split() for line in f if line.strip())
    return int(facts["width"]), int(facts["height"]), int(facts["frames-per-second"])


class Leg:
    """One engine's checks, in one browser (browser_test's own checks, then
    those of CHECK_MODULES); driver.py says what a check may use of it."""

    def __init__(self, engine, sites_served, expected, seed, output):
        self.engine = engine
        self.sites = sites_served
        self.url = sites_served.url()
        self.expected = expected
        self.seed = seed
        self.output = output
        self.width, self.height, self.game_rate = read_game(expected)
        self.size = {"width": self.width, "height": self.height}
        self.clicks = {}
        with open(os.path.join(expected, "clicks.txt")) as f:
            for line in f:
                name, x, y = line.split()
                self.clicks[name] = (int(x), int(y))
        self.browser = None
        self.pictures = None
        self.canvas_origin = (0, 0)

    def expected_picture(self, name):
        return read_png(os.path.join(self.expected, name))

    def canvas(self):
        data = base64.b64decode(self.browser.evaluate(READ_CANVAS % self.size))
        return Picture.from_gl(self.width, self.height, data)

    def frames_run(self):
        return self.browser.evaluate(driver.FRAMES_RUN)

    def wait_for_frames(self, count, what, timeout=FRAME_TIMEOUT):
        """Waits until the game has run `count` frames more than now."""
        before = self.frames_run()
        self.browser.wait_for(f"({driver.FRAMES_RUN}) >= {before + count}", timeout=timeout, what=what)

    def open_game(self, url):
        self.browser.navigate(url)
        self.browser.wait_for(f"({driver.FRAMES_RUN}) > 2", timeout=90, what="the game's first frames")
        box = self.browser.evaluate(
            "(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height]; })()")
        if box[2:] != [self.width, self.height]:
            raise Failure(f"the canvas is shown {box[2]}x{box[3]}, not 1x, in a page that fits it")
        self.canvas_origin = (box[0], box[1])

    def click_game(self, name):
        x, y = self.clicks[name]
        self.in_a_frame_of_its_own(self.browser.click, self.canvas_origin[0] + x + 0.5, self.canvas_origin[1] + y + 0.5)

    def tap_game(self, name):
        x, y = self.clicks[name]
        self.in_a_frame_of_its_own(self.browser.tap, self.canvas_origin[0] + x + 0.5, self.canvas_origin[1] + y + 0.5)

    def in_a_frame_of_its_own(self, press, x, y):
        """A player's click, then the game's next two frames once the page
        has had it: where an engine draws only a few frames a second, two
        clicks sent at once would otherwise reach the game in one frame, as
        no player's could (a busy browser can hand the page a click some
        frames after its driver said it was sent)."""
        self.sent_to_the_page(lambda: press(x, y), 1, "the click")

    def sent_to_the_page(self, send, presses, what):
        """Sends pointer input, then waits for the page to have had its
        presses, and for the game's next two frames."""
        before = self.browser.evaluate(COUNT_PRESSES)
        send()
        self.browser.wait_for(f"window.veltrisaPresses >= {before + presses}", timeout=FRAME_TIMEOUT,
                              what=f"the page to have {what}")
        self.wait_for_frames(2, f"the game's frames after {what}")

    def wait_for_frame(self, names, step_name, tolerance):
        """Watches the canvas until it shows one of the pictures (within the
        tolerance); returns the difference to it, or fails saving the frame."""
        self.browser.evaluate(COMPARE_IN_PAGE % self.size)
        self.browser.evaluate(f"veltrisaExpect({[self.pictures.url(name) for name in names]!r})")
        seen = self.browser.evaluate(f"veltrisaWatch({1 if tolerance else 0}, {FRAME_TIMEOUT * 1000})")
        difference = Difference(self.width * self.height, seen["exact"], seen["withinOne"], seen["largest"])
        if seen["match"]:
            return difference
        write_png(self.canvas(), os.path.join(self.output, step_name + "-seen.png"))
        raise Failure(f"{step_name}: the canvas never showed {names[0] if len(names) == 1 else names[0] + '...'}; "
                      f"nearest {names[seen['index']]}: {difference} (the frame now saved as {step_name}-seen.png)")

    # ---- the checks, in the order a player meets them --------------------

    def title_is_the_desktops_pixel_for_pixel(self):
        self.open_game(f"{self.url}?seed={self.seed}")
        difference = self.wait_for_frame(["title.png"], "title", tolerance=False)
        print(f"    title: {difference}")

    def crown_prompt_and_panel_are_the_desktops(self):
        self.click_game("title")
        difference = self.wait_for_frame(["crown-prompt.png"], "crown-prompt", tolerance=True)
        print(f"    crown prompt: {difference}")
        self.click_game("creature")
        # The second click is a finger's tap: a tap is a click.
        if self.browser.touches:
            self.tap_game("creature")
        else:
            print(f"    {self.browser.name}'s driver has no finger here: the second is a click "
                  "(Chromium and Firefox tap)")
            self.click_game("creature")
        panels = sorted(n for n in os.listdir(self.expected) if n.startswith("panel-"))
        difference = self.wait_for_frame(panels, "panel", tolerance=True)
        print(f"    panel: {difference}")

    # The whole game after the panel: what is clicked, and the frame that
    # must follow (veltrisa_browser_frames writes them in the same order).
    PLAY = [("move-button", "move-asks", "Move asks for a tile"),
            ("move-to", "moved", "the creature walked to a free tile"),
            ("move-to", "selected-again", "selected on its new tile"),
            ("mate-button", "mate-asks", "Mate asks for a mate"),
            ("mate", "mate-chosen", "the mate chosen, a tile asked for"),
            ("nursery", "offspring-placed", "the offspring placed"),
            ("move-to", "selected-to-fight", "selected again"),
            ("kill-button", "kill-asks", "Kill asks for a victim"),
            ("victim", "victim-dead", "the victim killed")]

    def whole_game_plays_as_on_the_desktop(self):
        for click, step, what in self.PLAY:
            self.click_game(click)
            pictures = sorted(n for n in os.listdir(self.expected) if n.startswith(step + "-"))
            if not pictures:
                raise Failure(f"no desktop frames for {step}")
            difference = self.wait_for_frame(pictures, step, tolerance=True)
            print(f"    {what}: {difference}")

    def right_click_opens_no_menu_and_touch_never_scrolls(self):
        self.browser.evaluate("""
            window.veltrisaMenus = [];
            document.addEventListener('contextmenu', e => veltrisaMenus.push(e.defaultPrevented));""")
        x, y = self.clicks["title"]
        self.browser.click(self.canvas_origin[0] + x, self.canvas_origin[1] + y, button="right")
        menus = self.browser.wait_for("veltrisaMenus.length > 0 ? veltrisaMenus : null", timeout=5,
                                      what="the right-click's menu event")
        if menus != [True]:
            raise Failure(f"a right-click on the game was left to open the browser's menu: {menus}")
        touch_action = self.browser.evaluate("getComputedStyle(document.getElementById('canvas')).touchAction")
        if touch_action != "none":
            raise Failure(f"the canvas lets a finger scroll or zoom the page (touch-action: {touch_action})")
        print("    the right-click's menu is prevented; touch-action: none")

    def focus_the_page_by_a_real_click(self):
        """A real click on the page beside the game (not on it), as a player
        gives a window the keyboard; returns the X server to press keys on."""
        x, y = self.canvas_origin[0] / 2, self.canvas_origin[1] + self.height / 2  # left of the game
        if not self.browser.evaluate(f"document.elementFromPoint({x}, {y}) !== document.getElementById('canvas')"):
            raise Failure(f"no page beside the game to click at {x}, {y}")
        left, top = self.browser.page_origin_on_screen()
        self.browser.display.click(left + x, top + y)
        self.browser.wait_for("document.hasFocus()", timeout=10, what="the page to have the keyboard")
        return self.browser.display

    def f5_makes_a_new_world_and_never_reloads(self):
        if self.engine == "webkit":
            # MiniBrowser reloads on a real F5 before the page sees the key.
            press = self.browser.key
            print("    WebKit's MiniBrowser takes a real F5 itself and reloads the page: here the keys are the "
                  "driver's, which reach the game without passing the browser's shortcuts")
        elif self.browser.synthetic_keys_reach_the_browser:
            press = self.browser.key
        else:
            screen = self.focus_the_page_by_a_real_click()

            def press(key, modifiers):
                screen.key("+".join([{"Control": "ctrl", "Shift": "shift"}[m] for m in modifiers] + [key]))
            print("    real keys on the browser's X server, after a real click gave the page the keyboard")
        self.browser.evaluate("window.veltrisaStillThisPage = true")
        ways = [("F5", ()), ("Ctrl+F5", ("Control",)), ("Shift+F5", ("Shift",))]
        for n, (name, modifiers) in enumerate(ways, start=1):
            before = self.frames_run()
            press("F5", modifiers)
            difference = self.wait_for_frame([f"new-world-{n}.png"], f"new-world-{n}", tolerance=True)
            if not self.browser.evaluate("window.veltrisaStillThisPage === true"):
                raise Failure(f"{name} reloaded the page")
            if self.frames_run() <= before:
                raise Failure(f"the game's frames stopped after {name}")
            print(f"    {name}: world {n + 2} of the seed, page kept; {difference}")

    def lost_context_draws_the_same_frame_once_restored(self):
        # Each step once the page has heard of the last (within 20 s): the
        # loss, whose event the page must have answered before the context
        # can be asked back, then the context given back.
        restored = self.browser.evaluate("""
            (async () => {
                const canvas = document.getElementById('canvas'), gl = canvas.getContext('webgl2');
                const loss = gl.getExtension('WEBGL_lose_context');
                const heard = kind => Promise.race([
                    new Promise(r => canvas.addEventListener(kind, () => setTimeout(() => r(true)), {once: true})),
                    new Promise(r => setTimeout(() => r(false), 20000))]);
                const lostHeard = heard('webglcontextlost');
                loss.loseContext();
                const lost = await lostHeard && gl.isContextLost();
                const restoredHeard = heard('webglcontextrestored');
                loss.restoreContext();
                return lost && await restoredHeard && !gl.isContextLost();
            })()""")
        if not restored:
            raise Failure("the context was not lost and given back")
        difference = self.wait_for_frame(["new-world-3.png"], "restored", tolerance=True)
        print(f"    after the context came back: {difference}")

    def page_logs_no_errors(self):
        errors = self.browser.console_errors()
        if errors:
            raise Failure(f"the page's console has {len(errors)} errors: " + " | ".join(errors[:5]))
        print("    no console errors")

    def frames_per_second(self):
        """The game's frames and the browser's animation frames over four
        seconds of wall time: printed as figures, not held to a number
        (the machine may be busy); frames must come."""
        figures = self.browser.frame_rates()
        if figures["game"] <= 0:
            raise Failure(f"the game ran no frame in {figures['seconds']:.1f} s")
        print(f"    {self.browser.name}: {figures['game']:.1f} game frames and {figures['animation']:.1f} animation "
              f"frames a second over {figures['seconds']:.1f} s")

    def canvas_shown(self, width, height, ratio, least_scale):
        """Where the canvas is shown in a page of that size and ratio, and
        what is wrong with it, if anything."""
        shown = self.browser.wait_for(
            "(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
            f" return r.width <= {width} && r.height <= {height} ? [r.left, r.top, r.width, r.height] : null; }})()",
            timeout=5, what=f"the canvas to fit {width}x{height}")
        device_width, device_height = shown[2] * ratio, shown[3] * ratio
        scale = device_width / self.width
        if least_scale >= 1:
            # The page lays out in 1/64 of a CSS pixel: near enough is a
            # twentieth of a device pixel over the whole canvas.
            whole = (abs(device_width - self.width * round(scale)) < 0.05 and
                     abs(device_height - self.height * round(scale)) < 0.05)
            if not whole or round(scale) < least_scale:
                return shown, (f"{width}x{height} at devicePixelRatio {ratio}: the canvas covers "
                               f"{device_width}x{device_height} device pixels, not a whole multiple of the game's "
                               f"(at least {least_scale}x)")
            for corner in shown[:2]:
                if abs(corner * ratio - round(corner * ratio)) > 0.05:
                    return shown, (f"{width}x{height} at {ratio}: the canvas starts between device pixels, "
                                   f"at {shown[0]}, {shown[1]}")
        elif scale >= 1 or abs(device_width / device_height - self.width / self.height) > 0.01:
            return shown, f"{width}x{height}: a page smaller than the game shows it {shown[2]}x{shown[3]}"
        return shown, None

    def canvas_covers_whole_device_pixels(self):
        for width, height, ratio, least_scale in [(1000, 700, 1.0, 1), (1000, 700, 1.5, 1), (1000, 700, 2.0, 2),
                                                   (2000, 1300, 1.0, 2), (1280, 1100, 1.0, 1), (1280, 1100, 1.25, 1),
                                                   (420, 300, 1.0, 0), (420, 300, 3.0, 1)]:
            try:
                self.browser.set_viewport(width, height, ratio)
            except driver.DriverError as cannot:
                raise CannotHere(f"{cannot}: the canvas's size at each devicePixelRatio is checked in the other "
                                 "engines")
            # The page's own resize and ratio handlers run when the browser
            # gets to them, once it has the new size: on a busy machine that
            # can be a while, and in some engines a frame or two more.
            self.browser.wait_for(f"innerWidth === {width} && innerHeight === {height} &&"
                                  f" devicePixelRatio === {ratio}", timeout=10, what=f"the page at {width}x{height}")
            deadline = time.monotonic() + 10
            while True:
                self.browser.wait_two_frames()
                shown, fault = self.canvas_shown(width, height, ratio, least_scale)
                if fault is None:
                    break
                if time.monotonic() > deadline:
                    raise Failure(fault)
            device_width, device_height = shown[2] * ratio, shown[3] * ratio
            print(f"    {width}x{height} at devicePixelRatio {ratio}: {device_width:g}x{device_height:g} device pixels")
        self.browser.set_viewport(1000, 700, 1.0)

    def chord_leaves_no_button_held_and_a_cancelled_press_never_acts(self):
        if self.engine != "chromium":
            raise CannotHere("the chord is sent through Chromium's protocol, which sets each event's buttons; the "
                             "mapping's every chord order is in the node tests")
        # Left down, right down, left up, right up: the page sends the middle
        # two as moves, whose `buttons` say the left went up.
        self.open_game(f"{self.url}?seed={self.seed}")
        self.browser.evaluate("document.addEventListener('pointerdown', e => window.veltrisaMouse = e.pointerId,"
                              " {capture: true, once: true}), true")
        x, y = self.clicks["title"]
        at = dict(x=self.canvas_origin[0] + x + 0.5, y=self.canvas_origin[1] + y + 0.5, clickCount=1)
        for kind, button, buttons in [("mousePressed", "left", 1), ("mousePressed", "right", 3),
                                      ("mouseReleased", "left", 2), ("mouseReleased", "right", 0)]:
            self.browser.send("Input.dispatchMouseEvent", type=kind, button=button, buttons=buttons, **at)
        self.wait_for_frame(["crown-prompt.png"], "chord", tolerance=True)
        # A press on the creature and its cancel in one frame (one task of
        # the page's): nothing is crowned.
        x, y = self.clicks["creature"]
        self.browser.evaluate(f"""(() => {{
            const canvas = document.getElementById('canvas'), shown = canvas.getBoundingClientRect();
            const at = {{pointerId: veltrisaMouse, isPrimary: true, bubbles: true, cancelable: true,
                         clientX: shown.left + {x + 0.5}, clientY: shown.top + {y + 0.5}}};
            canvas.dispatchEvent(new PointerEvent('pointerdown', {{...at, button: 0, buttons: 1}}));
            canvas.dispatchEvent(new PointerEvent('pointercancel', {{...at, button: -1, buttons: 0}}));
            return true;
        }})()""")
        self.wait_for_frames(2, "the game's frames after the press and its cancel")
        self.wait_for_frame(["crown-prompt.png"], "cancelled-press", tolerance=True)
        # One click crowns the creature, a second selects it.
        self.click_game("creature")
        self.click_game("creature")
        panels = sorted(n for n in os.listdir(self.expected) if n.startswith("panel-"))
        difference = self.wait_for_frame(panels, "chord-then-click", tolerance=True)
        print(f"    the click after the chord crowned the creature; its panel: {difference}")

    def a_press_is_one_only_on_the_game_and_after_a_lost_release(self):
        if self.engine != "chromium":
            raise CannotHere("the mouse is held across the page through Chromium's protocol; what the page's pointer "
                             "makes of every such sequence is in the node tests")
        self.open_game(f"{self.url}?seed={self.seed}")
        self.click_game("title")
        self.wait_for_frame(["crown-prompt.png"], "drag-in-prompt", tolerance=True)
        x, y = self.clicks["creature"]
        creature = dict(x=self.canvas_origin[0] + x + 0.5, y=self.canvas_origin[1] + y + 0.5, clickCount=1)
        control = self.browser.evaluate("(() => { const r = document.getElementById('new-world')"
                                        ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        # The button pressed on the new-world control and held onto the
        # creature: no press of the game's, nothing crowned.
        at_control = dict(x=control[0], y=control[1], clickCount=1)

        def drag():
            for kind, at, button, buttons in [("mouseMoved", at_control, "none", 0),
                                              ("mousePressed", at_control, "left", 1),
                                              ("mouseMoved", creature, "left", 1),
                                              ("mouseReleased", creature, "left", 0)]:
                self.browser.send("Input.dispatchMouseEvent", type=kind, button=button, buttons=buttons, **at)
        self.sent_to_the_page(drag, 1, "the drag")
        self.wait_for_frame(["crown-prompt.png"], "dragged-in", tolerance=True)
        # A press that crowns the creature, its release lost as the page
        # loses the focus; then a finger's tap with no move before it
        # selects the creature.
        self.sent_to_the_page(lambda: self.browser.send("Input.dispatchMouseEvent", type="mousePressed",
                                                        button="left", buttons=1, **creature), 1, "the press")
        self.browser.evaluate("window.dispatchEvent(new FocusEvent('blur')), true")
        self.wait_for_frames(2, "the game's frames after the page lost the focus")
        self.tap_game("creature")
        panels = sorted(n for n in os.listdir(self.expected) if n.startswith("panel-"))
        difference = self.wait_for_frame(panels, "tap-after-lost-release", tolerance=True)
        self.browser.send("Input.dispatchMouseEvent", type="mouseReleased", button="left", buttons=0, **creature)
        print(f"    dragged in from the control: nothing crowned; a tap after a lost release selected: {difference}")

    def game_keeps_60_frames_a_second_on_a_faster_screen(self):
        if self.engine != "chromium":
            raise CannotHere("only Chromium's animation frames are set free here; every engine's frames a second "
                             "are printed above")
        with driver.start(self.engine, unlimited_frame_rate=True) as browser:
            browser.navigate(f"{self.url}?seed={self.seed}")
            browser.wait_for(f"({driver.FRAMES_RUN}) > 2", timeout=90, what="the game's first frames")
            # A stall is a gap longer than two of the game's frames: the
            # game lets the frames of a stall go, and runs the others.
            seen = browser.frame_rates(steady_gap=2 / self.game_rate)
        game, animation, elapsed, steady = seen["game"], seen["animation"], seen["seconds"], seen["steady"]
        # The game's own rate, give or take the jitter of the frames that
        # fall at either end of the count; and where the screen gives it
        # frames, not far below it either: 50 a second where they came
        # steadily, less only by the share of the time a busy machine
        # stalled them.
        most = self.game_rate + 2
        least = self.game_rate * 5 / 6 * steady
        if not least <= game <= most:
            raise Failure(f"{game:.1f} game frames a second over {elapsed:.2f} s with {animation:.0f} animation "
                          f"frames a second ({steady:.0%} of the time steady): the game's own {self.game_rate} "
                          f"needs from {least:.0f} to {most}")
        faster = "" if animation > most else " (this browser's animation frames were no faster than the game)"
        print(f"    {game:.1f} game frames a second over {elapsed:.1f} s, at {animation:.0f} animation frames a "
              f"second ({steady:.0%} of the time steady){faster}; from {least:.0f} to {most} pass")

    def missing_picture_is_named_and_the_game_plays_on(self):
        picture = sites.PICTURE
        messages = "document.getElementById('messages').innerText"
        for what, site, sentences in [
                ("missing", "no-picture", [f"cannot find {picture}"]),
                ("never answering", "hold-picture", [f"images/{picture} did not answer", f"cannot find {picture}"])]:
            self.browser.navigate(f"{self.sites.url(site)}?seed={self.seed}")
            wanted = " && ".join(f"{messages}.includes({sentence!r})" for sentence in sentences)
            said = self.browser.wait_for(f"{wanted} ? {messages} : ''", timeout=sites.WAIT_FOR_WORD,
                                         what=f"the page naming {picture} {what}")
            took = self.browser.evaluate("performance.now()") / 1000
            self.browser.wait_for("!document.getElementById('canvas').hidden", timeout=sites.WAIT_FOR_WORD,
                                  what=f"the game shown beside the message with {picture} {what}")
            box = self.browser.evaluate("(() => { const r = document.getElementById('canvas')"
                                        ".getBoundingClientRect(); return [r.left, r.top]; })()")
            self.canvas_origin = (box[0], box[1])
            # The game plays on: the title click changes the frame.
            title = self.canvas()
            self.click_game("title")
            self.wait_for_frames(30, "the game's frames after the title click")
            if self.canvas().pixels == title.pixels:
                raise Failure(f"with {picture} {what} the title click changed nothing")
            print(f"    {picture} {what}, named in {took:.1f} s, and the game plays on: "
                  + " / ".join(line for line in said.splitlines() if line.strip()))

    def checks(self):
        """This leg's checks in order: browser_test's own, then each module's
        (or a line saying why a module's cannot run here)."""
        checks = [self.title_is_the_desktops_pixel_for_pixel, self.crown_prompt_and_panel_are_the_desktops,
                  self.whole_game_plays_as_on_the_desktop, self.frames_per_second,
                  self.right_click_opens_no_menu_and_touch_never_scrolls, self.f5_makes_a_new_world_and_never_reloads,
                  self.lost_context_draws_the_same_frame_once_restored, self.page_logs_no_errors,
                  self.canvas_covers_whole_device_pixels,
                  self.chord_leaves_no_button_held_and_a_cancelled_press_never_acts,
                  self.a_press_is_one_only_on_the_game_and_after_a_lost_release,
                  self.game_keeps_60_frames_a_second_on_a_faster_screen,
                  self.missing_picture_is_named_and_the_game_plays_on]
        for name in CHECK_MODULES:
            module = importlib.import_module(name)
            if self.engine in getattr(module, "ENGINES", driver.ENGINES):
                checks += [functools.update_wrapper(functools.partial(check, self), check) for check in module.CHECKS]
            else:
                print(f"[ NOT HERE ] {self.engine}.{name}: {module.NOT_HERE}", flush=True)
        return checks

    def run(self):
        passed = failed = 0
        started = time.monotonic()
        checks = self.checks()
        self.pictures = PictureServer(self.expected)
        try:
            self.browser = driver.start(self.engine)
        except Exception as error:
            print(f"[  FAILED  ] {self.engine}: the browser did not start: {error}", flush=True)
            self.pictures.close()
            return False
        try:
            print(f"{self.browser.name}: started in {time.monotonic() - started:.1f} s", flush=True)
            for check in checks:
                name = f"{self.engine}.{check.__name__}"
                started_check = time.monotonic()
                try:
                    check()
                    passed += 1
                    print(f"[  PASSED  ] {name} ({time.monotonic() - started_check:.1f} s)", flush=True)
                except CannotHere as reason:
                    print(f"[ NOT HERE ] {name}: {reason}", flush=True)
                except Exception as error:  # every failure is reported, and the later checks still run
                    failed += 1
                    print(f"[  FAILED  ] {name}: {error}", flush=True)
                    if not isinstance(error, (AssertionError, driver.DriverError)):
                        traceback.print_exc(file=sys.stdout)
                    try:
                        self.browser.screenshot(os.path.join(self.output, check.__name__ + "-page.png"))
                    except Exception as screenshot_failed:  # the browser may be gone
                        print(f"    (no screenshot: {screenshot_failed})")
        finally:
            self.browser.close()
            self.pictures.close()
        print(f"{self.engine}: {passed} passed, {failed} failed, {time.monotonic() - started:.0f} s", flush=True)
        return failed == 0


def run_leg(engine, zip_path, expected, seed, output):
    folder = os.path.join(output, engine)
    os.makedirs(folder, exist_ok=True)
    served = sites.Sites(zip_path)
    try:
        return Leg(engine, served, expected, seed, folder).run()
    finally:
        served.close()


def run_at_once(engines, arguments):
    """Each engine's leg in a process of its own, as many at once as
    VELTRISA_BROWSER_JOBS says (all by default), every line of each headed
    by its engine's name; true when all passed."""
    jobs = max(1, int(os.environ.get("VELTRISA_BROWSER_JOBS", len(engines))))
    slots = threading.Semaphore(jobs)
    printing = threading.Lock()
    passed = {}
    width = max(len(engine) for engine in engines)

    def leg(engine):
        with slots:
            started = time.monotonic()
            child = subprocess.Popen([sys.executable, os.path.abspath(__file__), *arguments, engine],
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                     env={**os.environ, "PYTHONUNBUFFERED": "1"})
            try:
                for line in child.stdout:
                    with printing:
                        print(f"{engine:{width}} | {line}", end="", flush=True)
                passed[engine] = child.wait() == 0
            finally:
                driver.stop(child)
            with printing:
                print(f"{engine:{width}} | ended after {time.monotonic() - started:.0f} s", flush=True)

    threads = [threading.Thread(target=leg, args=(engine,)) for engine in engines]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for engine in engines:
        print(f"{engine}: {'passed' if passed.get(engine) else 'FAILED'}")
    return all(passed.get(engine) for engine in engines)


def main(arguments):
    if len(arguments) < 4 or any(engine not in driver.ENGINES for engine in arguments[4:]):
        print(__doc__, file=sys.stderr)
        return 2
    engines = arguments[4:] or driver.ENGINES
    if len(engines) > 1:
        return 0 if run_at_once(engines, arguments[:4]) else 1
    # Ended from outside (the leg's runner, or Ctrl+C there), the leg still
    # closes its browser, driver and X server.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    return 0 if run_leg(engines[0], *arguments[:4]) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
