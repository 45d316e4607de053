"""WebKitGTK driven over classic W3C WebDriver (HTTP, WebKitWebDriver),
in its MiniBrowser shell started for automation on a virtual X server of
its own. The driver offers no BiDi: the page's console errors are kept by
a wrapper put into the page once it has loaded."""

import base64
import json
import os
import socket
import subprocess
import time
import urllib.error
import urllib.request

from driver import CONSOLE_WATCH, Driver, DriverError, OutputWatch, as_json, from_json, stop
from xserver import VirtualScreen

WEBDRIVER = os.environ.get("VELTRISA_WEBKIT_WEBDRIVER", "/usr/bin/WebKitWebDriver")
MINIBROWSER = os.environ.get("VELTRISA_MINIBROWSER", "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser")

# WebDriver's names for the keys that type no character (the others are
# their own character).
KEYS = {"F5": "\ue035", "Control": "\ue009", "Shift": "\ue008", "Tab": "\ue004", "Enter": "\ue007",
        "Escape": "\ue00c", "ArrowLeft": "\ue012", "ArrowUp": "\ue013", "ArrowRight": "\ue014",
        "ArrowDown": "\ue015", "Space": " ", "Numpad8": "\ue022"}
BUTTONS = {"left": 0, "middle": 1, "right": 2}
SCRIPT_SECONDS = 180


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class WebKit(Driver):
    name = "WebKitGTK"
    # Its "touch" pointer comes to the page as a mouse's press with no release.
    touches = False

    def __init__(self, unlimited_frame_rate=False, width=1000, height=700):
        self.session = None
        self.process = None
        self.display = None
        try:
            self.display = VirtualScreen()
            port = free_port()
            self.base = f"http://127.0.0.1:{port}"
            self.process = subprocess.Popen([WEBDRIVER, f"--port={port}", "--host=127.0.0.1"],
                                            env=self.display.environment(), stdout=subprocess.PIPE,
                                            stderr=subprocess.STDOUT, text=True)
            output = OutputWatch(self.process.stdout)
            deadline = time.monotonic() + 30
            while True:
                try:
                    self.request("GET", "/status")
                    break
                except (OSError, DriverError):
                    if time.monotonic() > deadline or self.process.poll() is not None:
                        raise DriverError("WebKitWebDriver did not start:\n" + output.tail())
                    time.sleep(0.1)
            self.session = self.request("POST", "/session", {"capabilities": {"alwaysMatch": {
                "webkitgtk:browserOptions": {"binary": MINIBROWSER, "args": ["--automation"]}}}})["sessionId"]
            self.command("POST", "/timeouts", {"script": SCRIPT_SECONDS * 1000, "pageLoad": 120000})
            self.command("POST", "/window/rect", {"x": 0, "y": 0, "width": width, "height": height})
        except BaseException:
            self.close()
            raise

    def request(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        call = urllib.request.Request(self.base + path, data=data, method=method,
                                      headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(call, timeout=SCRIPT_SECONDS + 30) as answer:
                return json.load(answer).get("value")
        except urllib.error.HTTPError as failed:
            try:
                value = json.load(failed).get("value", {})
            except ValueError:
                value = {}
            raise DriverError(f"{method} {path}: {value.get('error', failed.code)}: {value.get('message', '')}")

    def command(self, method, path, body=None):
        return self.request(method, f"/session/{self.session}{path}", body)

    def close(self):
        try:
            if self.session:
                try:
                    self.request("DELETE", f"/session/{self.session}")
                except (OSError, DriverError):
                    pass
        finally:
            try:
                stop(self.process)
            finally:
                if self.display:
                    self.display.close()

    def navigate(self, url):
        self.command("POST", "/url", {"url": url})
        self.evaluate(CONSOLE_WATCH)

    def evaluate(self, expression):
        script = "const done = arguments[arguments.length - 1]; (%s).then(done);" % as_json(expression)
        return from_json(self.command("POST", "/execute/async", {"script": script, "args": []}), expression)

    def pointer(self, x, y, button="left", kind="mouse"):
        if kind == "touch":
            raise DriverError("WebKitGTK's driver has no finger")
        number = BUTTONS[button]
        self.command("POST", "/actions", {"actions": [{
            "type": "pointer", "id": kind, "parameters": {"pointerType": kind},
            "actions": [{"type": "pointerMove", "x": int(x), "y": int(y), "origin": "viewport"},
                        {"type": "pointerDown", "button": number}, {"type": "pointerUp", "button": number}]}]})
        self.command("DELETE", "/actions")

    def key(self, key, modifiers=()):
        values = [KEYS[name] for name in modifiers] + [KEYS.get(key, key)]
        actions = [{"type": "keyDown", "value": v} for v in values]
        actions += [{"type": "keyUp", "value": v} for v in reversed(values)]
        self.command("POST", "/actions", {"actions": [{"type": "key", "id": "keyboard", "actions": actions}]})
        self.command("DELETE", "/actions")

    def screenshot(self, path):
        with open(path, "wb") as out:
            out.write(base64.b64decode(self.command("GET", "/screenshot")))

    def console_errors(self):
        return self.evaluate("window.veltrisaConsoleErrors || []")

    def page_origin_on_screen(self):
        """Where the page's top left corner is on the X screen (the shell's
        bar above it), in its pixels."""
        return self.evaluate("[(screenX + outerWidth - innerWidth) * devicePixelRatio,"
                             " (screenY + outerHeight - innerHeight) * devicePixelRatio]")
