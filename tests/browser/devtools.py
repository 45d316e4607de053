"""A headless Chromium driven over the DevTools protocol: just enough of it
for the browser tests and the figures script to open the game's page, click,
press keys and read the canvas back."""

import base64
import json
import os
import re
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket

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


# The game's frames so far, 0 until its program is running. Its functions
# are called only once the runtime says it has started: newer Emscriptens
# bind each on its first call, and a call made before the program is
# instantiated would leave it unbound for good.
FRAMES_RUN = ("typeof Module !== 'undefined' && Module.calledRun ?"
              " Module._veltrisa_web_frame_count() : 0")


class DevToolsError(RuntimeError):
    pass


class Browser:
    """One headless Chromium with one page; closed with `close()` or `with`."""

    def __init__(self, extra_flags=()):
        self.profile = tempfile.mkdtemp(prefix="veltrisa-chromium-")
        self.process = subprocess.Popen(
            [CHROMIUM, *CHROMIUM_FLAGS, *extra_flags, "--user-data-dir=" + self.profile,
             "--remote-debugging-port=0", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        port = self._devtools_port()
        page = None
        deadline = time.monotonic() + 20
        while page is None and time.monotonic() < deadline:
            with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=5) as answer:
                pages = [t for t in json.load(answer) if t.get("type") == "page"]
            page = pages[0] if pages else None
            if page is None:
                time.sleep(0.1)
        if page is None:
            raise DevToolsError("Chromium opened no page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=120,
                                                  suppress_origin=True)
        self.next_id = 0
        self.events = []
        self.send("Page.enable")
        self.send("Runtime.enable")

    def _devtools_port(self):
        deadline = time.monotonic() + 30
        lines = []
        while time.monotonic() < deadline:
            line = self.process.stderr.readline()
            if not line:
                break
            lines.append(line)
            found = re.search(r"DevTools listening on ws://[^:]+:(\d+)/", line)
            if found:
                return int(found.group(1))
        self.close()
        raise DevToolsError("Chromium did not start its DevTools server:\n" + "".join(lines))

    def close(self):
        try:
            if getattr(self, "socket", None):
                self.socket.close()
        finally:
            if self.process.poll() is None:
                self.process.terminate()
                try:
                    self.process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    self.process.kill()
                    self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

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
        self.send("Page.navigate", url=url)

    def wait_for(self, expression, timeout=20.0, what=None):
        """Polls the expression until it is true; its last value otherwise raises."""
        deadline = time.monotonic() + timeout
        value = None
        error = None
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
                error = None
            except DevToolsError as failed:  # the page may be between two documents
                value, error = None, failed
            if value:
                return value
            time.sleep(0.05)
        raise DevToolsError(f"timed out waiting for {what or expression}" + (f" ({error})" if error else ""))

    def mouse(self, kind, x, y, button="left", buttons=1):
        self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                  buttons=buttons if kind != "mouseReleased" else 0, clickCount=1)

    def click(self, x, y):
        self.mouse("mouseMoved", x, y, button="none", buttons=0)
        self.mouse("mousePressed", x, y)
        self.mouse("mouseReleased", x, y)

    def tap(self, x, y):
        """A finger's touch and lift at one point."""
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def key(self, key, code, key_code, modifiers=0):
        """A key down and up; modifiers as DevTools counts them (2 Ctrl, 8 Shift)."""
        for kind in ("rawKeyDown", "keyUp"):
            self.send("Input.dispatchKeyEvent", type=kind, key=key, code=code, modifiers=modifiers,
                      windowsVirtualKeyCode=key_code, nativeVirtualKeyCode=key_code)

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))
