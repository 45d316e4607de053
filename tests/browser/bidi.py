"""Firefox ESR driven over WebDriver BiDi, which it speaks itself (no
geckodriver), shown on a virtual X server of its own: headless, Firefox
offers no WebGL here, while on Xvfb it gets WebGL 2 from Mesa."""

import base64
import json
import os
import shutil
import subprocess
import tempfile

import websocket

from driver import Driver, DriverError, OutputWatch, as_json, from_json, stop
from xserver import VirtualScreen

FIREFOX = os.environ.get("VELTRISA_FIREFOX", "/usr/bin/firefox-esr")

# A fresh profile that keeps Firefox on the loopback: nothing updated,
# reported or studied, no captive-portal, connectivity or safe-browsing
# checks, no DNS over HTTPS, remote settings asked of a closed local port,
# and every other host sent to a proxy on that port (no direct try after
# it fails), so that no outside name is even looked up.
PROFILE_PREFERENCES = {
    "app.update.disabledForTesting": True,
    "app.update.auto": False,
    "app.normandy.enabled": False,
    "app.shield.optoutstudies.enabled": False,
    "browser.aboutwelcome.enabled": False,
    "browser.newtabpage.enabled": False,
    "browser.ping-centre.telemetry": False,
    "browser.safebrowsing.blockedURIs.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.safebrowsing.provider.mozilla.updateURL": "",
    "browser.search.update": False,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.page": 0,
    "datareporting.healthreport.uploadEnabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "extensions.getAddons.cache.enabled": False,
    "extensions.systemAddon.update.enabled": False,
    "extensions.update.enabled": False,
    "media.gmp-manager.updateEnabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "network.dns.disablePrefetch": True,
    "network.dns.native-is-localhost": True,
    "network.http.speculative-parallel-limit": 0,
    "network.prefetch-next": False,
    "network.trr.mode": 5,
    "network.proxy.type": 1,
    "network.proxy.http": "127.0.0.1",
    "network.proxy.http_port": 9,
    "network.proxy.ssl": "127.0.0.1",
    "network.proxy.ssl_port": 9,
    "network.proxy.socks": "127.0.0.1",
    "network.proxy.socks_port": 9,
    "network.proxy.socks_remote_dns": True,
    "network.proxy.no_proxies_on": "127.0.0.1",
    "network.proxy.failover_direct": False,
    "services.settings.server": "http://127.0.0.1:9/",
    "toolkit.telemetry.enabled": False,
    "toolkit.telemetry.unified": False,
    "toolkit.telemetry.server": "",
}

# With this the page's animation frames come as fast as they can be drawn,
# not at the screen's rate.
UNLIMITED_PREFERENCES = {"layout.frame_rate": 0}

# WebDriver's names for the keys that type no character (the others are
# their own character).
KEYS = {"F5": "\ue035", "Control": "\ue009", "Shift": "\ue008", "Tab": "\ue004", "Enter": "\ue007",
        "Escape": "\ue00c", "ArrowLeft": "\ue012", "ArrowUp": "\ue013", "ArrowRight": "\ue014",
        "ArrowDown": "\ue015", "Space": " ", "Numpad8": "\ue022"}
BUTTONS = {"left": 0, "middle": 1, "right": 2}


class Firefox(Driver):
    name = "Firefox ESR"
    frame_rate_limit_off = ", ".join(f"{name} {value}" for name, value in UNLIMITED_PREFERENCES.items())

    def __init__(self, unlimited_frame_rate=False, width=1000, height=700):
        self.socket = None
        self.process = None
        self.display = None
        self.profile = tempfile.mkdtemp(prefix="veltrisa-firefox-")
        try:
            self.display = VirtualScreen()
            preferences = {**PROFILE_PREFERENCES, **(UNLIMITED_PREFERENCES if unlimited_frame_rate else {})}
            with open(os.path.join(self.profile, "user.js"), "w") as f:
                for name, value in preferences.items():
                    f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
            # The window is made taller than the page by its bars, so that all
            # of the page is on the screen, where a real click can reach it.
            self.process = subprocess.Popen(
                [FIREFOX, "--remote-debugging-port=0", "--remote-allow-hosts=127.0.0.1", "--profile", self.profile,
                 "--no-remote", "--new-instance", "--width", str(width), "--height", str(height + 200),
                 "about:blank"],
                env={**self.display.environment(), "MOZ_REMOTE_SETTINGS_DEVTOOLS": "1"},
                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, start_new_session=True)
            output = OutputWatch(self.process.stderr)
            listening = output.wait_for(r"WebDriver BiDi listening on ws://[^:\s]+:(\d+)", 60)
            if not listening:
                raise DriverError("Firefox did not start its WebDriver BiDi server:\n" + output.tail())
            # It names itself localhost, but answers only to the host allowed.
            self.socket = websocket.create_connection(f"ws://127.0.0.1:{listening.group(1)}/session", timeout=120,
                                                      suppress_origin=True)
            self.next_id = 0
            self.errors = []
            self.send("session.new", capabilities={})
            self.send("session.subscribe", events=["log.entryAdded"])
            self.context = self.send("browsingContext.getTree")["contexts"][0]["context"]
            self.send("browsingContext.setViewport", context=self.context,
                      viewport={"width": width, "height": height})
        except BaseException:
            self.close()
            raise

    def close(self):
        try:
            if self.socket:
                try:
                    self.send("browser.close")
                except Exception:  # it may be gone already
                    pass
                self.socket.close()
        finally:
            try:
                stop(self.process, group=True)
            finally:
                if self.display:
                    self.display.close()
                shutil.rmtree(self.profile, ignore_errors=True)

    def send(self, method, **params):
        self.next_id += 1
        call = self.next_id
        self.socket.send(json.dumps({"id": call, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == call:
                if message.get("type") == "error":
                    raise DriverError(f"{method}: {message.get('error')}: {message.get('message')}")
                return message.get("result", {})
            if message.get("method") == "log.entryAdded" and message["params"].get("level") == "error":
                self.errors.append(message["params"].get("text", ""))

    def navigate(self, url):
        self.errors = []
        self.send("browsingContext.navigate", context=self.context, url=url, wait="interactive")

    def evaluate(self, expression):
        result = self.send("script.evaluate", expression=as_json(expression), target={"context": self.context},
                           awaitPromise=True, resultOwnership="none")
        if result.get("type") != "success":
            raise DriverError(f"{expression[:60]}...: {result.get('exceptionDetails', result)}")
        return from_json(result["result"].get("value"), expression)

    def pointer(self, x, y, button="left", kind="mouse"):
        number = BUTTONS[button]
        self.send("input.performActions", context=self.context, actions=[{
            "type": "pointer", "id": kind, "parameters": {"pointerType": kind},
            "actions": [{"type": "pointerMove", "x": int(x), "y": int(y), "origin": "viewport"},
                        {"type": "pointerDown", "button": number}, {"type": "pointerUp", "button": number}]}])
        self.send("input.releaseActions", context=self.context)

    def key(self, key, modifiers=()):
        values = [KEYS[name] for name in modifiers] + [KEYS.get(key, key)]
        actions = [{"type": "keyDown", "value": v} for v in values]
        actions += [{"type": "keyUp", "value": v} for v in reversed(values)]
        self.send("input.performActions", context=self.context,
                  actions=[{"type": "key", "id": "keyboard", "actions": actions}])

    def screenshot(self, path):
        data = self.send("browsingContext.captureScreenshot", context=self.context)["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def console_errors(self):
        self.send("browsingContext.getTree", maxDepth=0)  # the events sent so far are read
        return list(self.errors)

    def set_viewport(self, width, height, ratio):
        self.send("browsingContext.setViewport", context=self.context, viewport={"width": width, "height": height},
                  devicePixelRatio=ratio)

    def page_origin_on_screen(self):
        """Where the page's top left corner is on the X screen, in its pixels."""
        return self.evaluate("[window.mozInnerScreenX * devicePixelRatio, window.mozInnerScreenY * devicePixelRatio]")
