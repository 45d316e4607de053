"""What every browser driver of the tests offers, whatever engine is under
it, and what a module of browser checks builds on.

A driver is one browser with one page (`start(engine)` starts one by the
name the tests give it: chromium, firefox or webkit), closed by `close()`
or `with`: open a page (`navigate`), evaluate JavaScript in it (`evaluate`,
a promise awaited, the value as JSON gives it), click or tap at page
coordinates (`click`, `tap`, `pointer`), press a key (`key`), take a
screenshot, list the page's console errors, set the page's size and
devicePixelRatio, wait for an expression to hold (`wait_for`), and count
the game's and the browser's frames a second (`frame_rates`). Chromium
(devtools.py), Firefox (bidi.py) and WebKitGTK (webdriver.py) each
implement the few calls marked below; Chromium's driver also sends any
call of its DevTools protocol (`send`).

A module of checks (page_checks.py and app_checks.py are two) lists them in CHECKS and says
in ENGINES which engines they run in (all by default), and in NOT_HERE why
not the others; browser_test.py's CHECK_MODULES names the modules. Each
check is a function of the engine's leg of the test (browser_test.Leg),
whose browser it drives: `leg.browser` (this interface), `leg.url` (the
game's page, served on 127.0.0.1), `leg.sites` (that server's broken
copies of the game, sites.py), `leg.seed`, `leg.output` (the folder for
screenshots), `leg.open_game`, `leg.click_game` and `leg.tap_game` at the
desktop's named click points, `leg.frames_run`, `leg.wait_for_frames`, and
`leg.wait_for_frame`, which watches the canvas until it shows one of the
desktop's pictures. A check raises AssertionError (or DriverError) for a
fault, and CannotHere (below) where the engine cannot make it, saying
what covers it instead. The checks of a leg share its browser: one that
needs the page's scripts run before its own, other flags or a fresh
profile takes a page_checks.Session (Chromium), which lends it the leg's
browser or starts one of its own and puts things back after.

Every browser, driver and X server the tests start is ended however its
start goes (`stop`), and every pipe from one is read to its end
(`OutputWatch`), so that none outlives the leg or stalls on a full pipe."""

import collections
import json
import os
import queue
import re
import signal
import subprocess
import threading
import time


class DriverError(RuntimeError):
    pass


class CannotHere(Exception):
    """The engine cannot make this check here: the one line says why and
    what covers it instead."""


# The game's frames so far, 0 until its program is running. Its functions
# are called only once the runtime says it has started: newer Emscriptens
# bind each on its first call, and a call made before the program is
# instantiated would leave it unbound for good.
FRAMES_RUN = ("typeof Module !== 'undefined' && Module.calledRun ?"
              " Module._veltrisa_web_frame_count() : 0")

# The game's frames and the browser's animation frames a second, counted
# in the page over some seconds of its own clock, and the share of those
# seconds the animation frames came no further apart than a given gap (the
# rest is stalls: a busy machine's, which a game may let go).
FRAME_RATES = """
new Promise(resolve => {
    const frames = () => (%s);
    const first = frames(), from = performance.now();
    let animation = 0, last = null, steady = 0;
    const count = at => {
        if (last !== null && at - last <= %%(gap)g) steady += at - last;
        last = at;
        const seconds = (performance.now() - from) / 1000;
        if (seconds < %%(seconds)g) {
            animation++;
            requestAnimationFrame(count);
        } else {
            resolve({game: (frames() - first) / seconds, animation: animation / seconds, seconds: seconds,
                     steady: steady / 1000 / seconds});
        }
    };
    requestAnimationFrame(count);
})
""" % FRAMES_RUN

# Evaluates the source as the page's own global code (a list of statements
# gives its last value, as a console would), awaits a promise, and hands
# the value back as JSON text: every driver then reads values alike.
# Errors come back as {"veltrisaError": text}.
AS_JSON = """(async source => {
    try {
        const value = await (0, eval)(source);
        return value === undefined ? 'null' : JSON.stringify(value);
    } catch (error) {
        return JSON.stringify({veltrisaError: String(error) + (error && error.stack ? ' at ' + error.stack : '')});
    }
})(%s)"""

# Kept in the page by drivers that cannot hear its console themselves.
CONSOLE_WATCH = """
if (!window.veltrisaConsoleErrors) {
    window.veltrisaConsoleErrors = [];
    const original = console.error.bind(console);
    console.error = (...parts) => { veltrisaConsoleErrors.push(parts.map(String).join(' ')); original(...parts); };
    window.addEventListener('error', e => veltrisaConsoleErrors.push(String(e.message)));
    window.addEventListener('unhandledrejection', e => veltrisaConsoleErrors.push(String(e.reason)));
}
true"""


def stop(process, group=False):
    """Ends a browser, driver or X server the test started: asked first, then
    made to, so that none outlives the leg. With `group`, the processes it
    started (a browser's helpers, in the group of its own it was started
    in: start_new_session) are waited for too: one still writing into the
    browser's profile would leave it behind."""
    if process is None:
        return
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    deadline = time.monotonic() + 10
    while group and group_alive(process.pid):
        if time.monotonic() > deadline:
            os.killpg(process.pid, signal.SIGKILL)
            deadline = time.monotonic() + 10
        time.sleep(0.05)


def group_alive(group):
    try:
        os.killpg(group, 0)
        return True
    except ProcessLookupError:
        return False


class OutputWatch:
    """Reads a browser's (or server's) output to its end from here on, a
    line at a time, so that a full pipe never stops it; waits a limited
    time for a line that says it is ready, and keeps the last lines to
    show when it never comes."""

    def __init__(self, stream, keep=20):
        self.lines = queue.Queue()
        self.last = collections.deque(maxlen=keep)
        # Lines are queued for wait_for until it has had its answer.
        self.waiting = True
        threading.Thread(target=self._read, args=(stream,), daemon=True).start()

    def _read(self, stream):
        try:
            for line in stream:
                self.last.append(line)
                if self.waiting:
                    self.lines.put(line)
        except (OSError, ValueError):  # closed under it: the process is gone
            pass
        self.lines.put(None)

    def wait_for(self, pattern, seconds):
        """The match of the first line from here on that matches, or None
        when the output ends or the time is up without one."""
        deadline = time.monotonic() + seconds
        try:
            while True:
                try:
                    line = self.lines.get(timeout=max(0.0, deadline - time.monotonic()))
                except queue.Empty:
                    return None
                if line is None:
                    return None
                found = re.search(pattern, line)
                if found:
                    return found
        finally:
            self.waiting = False

    def tail(self):
        return "".join(self.last)


def as_json(expression):
    return AS_JSON % json.dumps(expression)


def from_json(text, expression):
    value = json.loads(text) if text is not None else None
    if isinstance(value, dict) and "veltrisaError" in value:
        raise DriverError(f"{expression[:60]}...: {value['veltrisaError']}")
    return value


class Driver:
    """One browser with one page; closed with `close()` or `with`."""

    name = "a browser"
    # Whether a key sent by the driver goes through the browser's own
    # shortcuts, as a player's key would (only Chromium's protocol does).
    synthetic_keys_reach_the_browser = False
    # Whether the driver can touch the page with a finger.
    touches = True
    # The X server the browser shows on, for a real key or click (XTest),
    # or None for a headless browser.
    display = None
    # How the driver takes the browser's limit on the animation frames off
    # (start(..., unlimited_frame_rate=True)), in words; None where it cannot.
    frame_rate_limit_off = None

    # ---- each driver's own --------------------------------------------
    def navigate(self, url):
        raise NotImplementedError

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page; a promise is awaited."""
        raise NotImplementedError

    def pointer(self, x, y, button="left", kind="mouse"):
        """A press and release at page coordinates; kind "touch" is a finger."""
        raise NotImplementedError

    def key(self, key, modifiers=()):
        """A key's press and release: key "F5", "Tab", "Enter", "Escape",
        "Space", "ArrowUp" (and the other arrows), "Numpad8", "1" to "5" or
        "n"; modifiers "Control", "Shift"."""
        raise NotImplementedError

    def screenshot(self, path):
        raise NotImplementedError

    def console_errors(self):
        """The page's console errors and uncaught errors since it opened."""
        raise NotImplementedError

    def set_viewport(self, width, height, ratio):
        """The page's size in CSS pixels and its devicePixelRatio; a driver
        that cannot set them raises DriverError."""
        raise DriverError(f"{self.name} cannot set the page's size and devicePixelRatio here")

    def close(self):
        raise NotImplementedError

    # ---- the same for all ---------------------------------------------
    def click(self, x, y, button="left"):
        self.pointer(x, y, button)

    def tap(self, x, y):
        """A finger's touch and lift at one point."""
        self.pointer(x, y, kind="touch")

    def frame_rates(self, seconds=4.0, steady_gap=1.0):
        """{"game": game frames a second, "animation": animation frames a
        second, "seconds": over how long, "steady": the share of that time
        the animation frames came at most `steady_gap` seconds apart},
        counted in the page."""
        return self.evaluate(FRAME_RATES % {"seconds": seconds, "gap": steady_gap * 1000})

    def wait_two_frames(self):
        """Returns once the page has had two more animation frames: what it
        does at its next frame (its resize handlers among it) is done."""
        self.evaluate("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(() => r(true))))")

    def wait_for(self, expression, timeout=20.0, what=None):
        """Polls the expression until it is true; its last value otherwise raises."""
        deadline = time.monotonic() + timeout
        value = None
        error = None
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
                error = None
            except DriverError as failed:  # the page may be between two documents
                value, error = None, failed
            if value:
                return value
            time.sleep(0.05)
        raise DriverError(f"timed out waiting for {what or expression}" + (f" ({error})" if error else ""))

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


ENGINES = ("chromium", "firefox", "webkit")


def driver_class(engine):
    if engine == "chromium":
        import devtools
        return devtools.Browser
    if engine == "firefox":
        import bidi
        return bidi.Firefox
    if engine == "webkit":
        import webdriver
        return webdriver.WebKit
    raise ValueError(f"no browser engine {engine!r}; there are {', '.join(ENGINES)}")


def start(engine, unlimited_frame_rate=False):
    """A browser of the engine named, at the screen's frame rate or, when
    asked, with the browser's own limit on it off (DriverError where the
    engine has none)."""
    kind = driver_class(engine)
    if unlimited_frame_rate and kind.frame_rate_limit_off is None:
        raise DriverError(f"{kind.name} has no setting that takes its limit on the animation frames off")
    return kind(unlimited_frame_rate=unlimited_frame_rate)
