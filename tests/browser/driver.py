"""What every browser driver of the tests offers, whatever engine is under
it: open a page, evaluate JavaScript in it, click or tap at page
coordinates, press a key, take a screenshot, list the page's console
errors. Chromium (devtools.py), Firefox (bidi.py) and WebKitGTK
(webdriver.py) each implement the few calls marked below; `start(name)`
starts one by the name the tests give it."""

import json
import subprocess
import threading
import time


class DriverError(RuntimeError):
    pass


# The game's frames so far, 0 until its program is running. Its functions
# are called only once the runtime says it has started: newer Emscriptens
# bind each on its first call, and a call made before the program is
# instantiated would leave it unbound for good.
FRAMES_RUN = ("typeof Module !== 'undefined' && Module.calledRun ?"
              " Module._veltrisa_web_frame_count() : 0")

# The game's frames and the browser's animation frames a second, counted
# in the page over some seconds of its own clock.
FRAME_RATES = """
new Promise(resolve => {
    const frames = () => (%s);
    const first = frames(), from = performance.now();
    let animation = 0;
    const count = () => {
        const seconds = (performance.now() - from) / 1000;
        if (seconds < %%g) {
            animation++;
            requestAnimationFrame(count);
        } else {
            resolve({game: (frames() - first) / seconds, animation: animation / seconds, seconds: seconds});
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


def stop(process):
    """Ends a browser, driver or X server the test started: asked first, then
    made to, so that none outlives the leg."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def drain(stream):
    """Reads a browser's messages to nowhere from here on: a pipe left full
    would stop the browser."""
    threading.Thread(target=lambda: [None for _ in stream], daemon=True).start()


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
        """A key's press and release: key "F5", modifiers "Control", "Shift"."""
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

    def frame_rates(self, seconds=4.0):
        """{"game": game frames a second, "animation": animation frames a
        second, "seconds": over how long}, counted in the page."""
        return self.evaluate(FRAME_RATES % seconds)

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


def start(engine, unlimited_frame_rate=False):
    """A browser of the engine named, at the screen's frame rate or, when
    asked, with the browser's own limit on it off where it has one."""
    if engine == "chromium":
        import devtools
        return devtools.Browser(extra_flags=devtools.UNLIMITED_FLAGS if unlimited_frame_rate else ())
    if engine == "firefox":
        import bidi
        return bidi.Firefox(unlimited_frame_rate=unlimited_frame_rate)
    if engine == "webkit":
        import webdriver
        return webdriver.WebKit()
    raise ValueError(f"no browser engine {engine!r}; there are {', '.join(ENGINES)}")
