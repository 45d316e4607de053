"""A headless Chromium driven over the DevTools protocol: just enough of it
for the browser tests and the figures script to open the game's page, click,
press keys and read the canvas back."""

import base64
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket

from driver import FRAMES_RUN, Driver, DriverError, OutputWatch, stop  # noqa: F401 (FRAMES_RUN named here as before)

CHROMIUM = os.environ.get("VELTRISA_CHROMIUM", "/usr/bin/chromium")

# Headless, with WebGL 2 on SwiftShader (pixel-exact on read-back), and
# nothing that would reach the network or a profile of its own.
CHROMIUM_FLAGS = [
    "--headless=new",
    "--no-sandbox",
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-default-apps",
    "--disable-extensions",
    "--no-first-run",
    "--no-default-browser-check",
    "--mute-audio",
    "--window-size=1000,700",
]

# Animation frames as fast as they can be drawn, not at the screen's rate.
UNLIMITED_FLAGS = ["--disable-gpu-vsync", "--disable-frame-rate-limit"]

DevToolsError = DriverError

MODIFIERS = {"Control": 2, "Shift": 8}
# Each key as a keyboard sends it: what it means, where it sits, its
# Windows key code, and the text a key that types one types.
KEYS = {"F5": ("F5", "F5", 116, None), "Tab": ("Tab", "Tab", 9, None), "Enter": ("Enter", "Enter", 13, "\r"),
        "Escape": ("Escape", "Escape", 27, None), "ArrowLeft": ("ArrowLeft", "ArrowLeft", 37, None),
        "ArrowUp": ("ArrowUp", "ArrowUp", 38, None), "ArrowRight": ("ArrowRight", "ArrowRight", 39, None),
        "ArrowDown": ("ArrowDown", "ArrowDown", 40, None), "n": ("n", "KeyN", 78, "n"),
        "Space": (" ", "Space", 32, " "), "Numpad8": ("8", "Numpad8", 104, "8"),
        **{digit: (digit, "Digit" + digit, ord(digit), digit) for digit in "12345"}}


class Browser(Driver):
    """One headless Chromium with one page; closed with `close()` or `with`."""

    name = "Chromium"
    synthetic_keys_reach_the_browser = True
    frame_rate_limit_off = " ".join(UNLIMITED_FLAGS)

    def __init__(self, extra_flags=(), unlimited_frame_rate=False):
        self.socket = None
        self.process = None
        self.profile = tempfile.mkdtemp(prefix="veltrisa-chromium-")
        try:
            self.process = subprocess.Popen(
                [CHROMIUM, *CHROMIUM_FLAGS, *(UNLIMITED_FLAGS if unlimited_frame_rate else ()), *extra_flags,
                 "--user-data-dir=" + self.profile, "--remote-debugging-port=0", "about:blank"],
                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, start_new_session=True)
            output = OutputWatch(self.process.stderr)
            listening = output.wait_for(r"DevTools listening on ws://[^:]+:(\d+)/", 30)
            if not listening:
                raise DevToolsError("Chromium did not start its DevTools server:\n" + output.tail())
            page = self._first_page(int(listening.group(1)))
            self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=120,
                                                      suppress_origin=True)
            self.next_id = 0
            self.events = []
            self.send("Page.enable")
            self.send("Runtime.enable")
        except BaseException:
            self.close()
            raise

    @staticmethod
    def _first_page(port):
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=5) as answer:
                pages = [t for t in json.load(answer) if t.get("type") == "page"]
            if pages:
                return pages[0]
            time.sleep(0.1)
        raise DevToolsError("Chromium opened no page")

    def close(self):
        try:
            if self.socket:
                self.socket.close()
        finally:
            stop(self.process, group=True)
            shutil.rmtree(self.profile, ignore_errors=True)

    def send(self, method, **params):
        self.next_id += 1
        call = self.next_id
        self.socket.send(json.dumps({"id": call, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == call:
                if "error" in message:
                    raise DevToolsError(f"{method}: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page; a promise is awaited."""
        result = self.send("Runtime.evaluate", expression=expression, awaitPromise=True, returnByValue=True)
        if "exceptionDetails" in result:
            raise DevToolsError(f"{expression[:60]}...: {result['exceptionDetails']}")
        return result["result"].get("value")

    def navigate(self, url):
        self.events = []
        self.send("Page.navigate", url=url)

    def mouse(self, kind, x, y, button="left", buttons=1):
        self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                  buttons=buttons if kind != "mouseReleased" else 0, clickCount=1)

    def pointer(self, x, y, button="left", kind="mouse"):
        if kind == "touch":
            self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
            self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
            return
        held = {"left": 1, "right": 2, "middle": 4}[button]
        self.mouse("mouseMoved", x, y, button="none", buttons=0)
        self.mouse("mousePressed", x, y, button=button, buttons=held)
        self.mouse("mouseReleased", x, y, button=button)

    def key(self, key, modifiers=()):
        meaning, code, number, text = KEYS[key]
        for kind in ("keyDown" if text else "rawKeyDown", "keyUp"):
            self.send("Input.dispatchKeyEvent", type=kind, key=meaning, code=code,
                      modifiers=sum(MODIFIERS[m] for m in modifiers),
                      windowsVirtualKeyCode=number, nativeVirtualKeyCode=number,
                      **({"text": text} if text and kind == "keyDown" else {}))

    def console_errors(self):
        self.evaluate("0")  # the events sent so far are read
        errors = []
        for event in self.events:
            if event["method"] == "Runtime.consoleAPICalled" and event["params"]["type"] == "error":
                errors.append(" ".join(str(a.get("value", a.get("description", ""))) for a in event["params"]["args"]))
            elif event["method"] == "Runtime.exceptionThrown":
                details = event["params"]["exceptionDetails"]
                errors.append(details.get("exception", {}).get("description", details.get("text", "")))
        return errors

    def set_viewport(self, width, height, ratio):
        # Chromium's emulation changes the ratio alone without the change
        # event a page's media query on it gets from a real zoom or screen
        # (Firefox's sends it): here the ratio comes as a zoom brings it,
        # with the page's size changed for a frame, which the page hears of.
        if self.evaluate(f"innerWidth === {width} && innerHeight === {height} && devicePixelRatio !== {ratio}"):
            self.send("Emulation.setDeviceMetricsOverride", width=width + 1, height=height, deviceScaleFactor=ratio,
                      mobile=False)
            self.evaluate("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=ratio,
                  mobile=False)

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))
