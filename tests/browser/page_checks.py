"""The page around the game, in headless Chromium:

  - the new-world control beside the game does what F5 does: nothing on the
    title, the seed's next world after it, and the page is never reloaded;
  - on a phone (device metrics and touch emulated): held upright the page
    asks to turn it and shows the game below; held sideways the game is at
    least two device pixels to a game pixel (533 CSS px wide at ratio 3), a
    tap starts it, crowns a creature and makes a new world through the
    control; below one device pixel to a game pixel the picture is smoothed,
    at or above it stays sharp;
  - every failed start ends in a sentence in the page (the time it took
    printed), and never shows the canvas: the program's files missing or
    never answering, a browser without WebGL 2 (by its flags), a program
    that ends before its first frame, the page opened from the disk (it
    says how to serve it);
  - a start that goes wrong without stopping the game ends in the game
    itself: the WebGL context lost while loading and given back (the title,
    pixel for pixel). (A picture missing or never answering is browser_test's,
    in every engine.)

The broken copies of the web zip are sites.py's. Each check is a function
of the browser leg (browser_test.Leg), which runs them after its own, in
the leg's browser where they can share it (Session).
"""

import os

import devtools
import sites

ENGINES = ("chromium",)
NOT_HERE = ("the page's own checks drive Chromium's device metrics, touch and scripts run before the page's; "
            "they run in the Chromium leg")

WAIT_FOR_WORD = sites.WAIT_FOR_WORD


class Failure(AssertionError):
    pass


def page_text(element):
    return f"(document.getElementById('{element}').hidden ? '' : document.getElementById('{element}').innerText)"


class Session:
    """A page for one check: the leg's own browser, with a script run
    before the page's own where one is given and the page's size and touch
    put back after; or, for a check that needs other flags or a fresh
    profile, a browser of its own, lent to the leg meanwhile so that the
    leg's frame comparison watches it."""

    def __init__(self, leg, flags=(), before_load=None, fresh=False):
        self.leg = leg
        self.own = bool(flags) or fresh
        self.browser = devtools.Browser(extra_flags=flags) if self.own else leg.browser
        self.script = None
        if before_load:
            try:
                self.script = self.browser.send("Page.addScriptToEvaluateOnNewDocument",
                                                source=before_load)["identifier"]
            except BaseException:
                self.close()
                raise

    def __enter__(self):
        self.kept = self.leg.browser
        self.leg.browser = self.browser
        return self

    def __exit__(self, kind, *_):
        try:
            if kind is not None:
                self.browser.screenshot(os.path.join(self.leg.output, "page-check-failed.png"))
        except Exception as failed:  # the check's own failure is the one to report
            print(f"    (no screenshot: {failed})")
        finally:
            self.leg.browser = self.kept
            self.close()

    def close(self):
        if self.own:
            self.browser.close()
            return
        # The leg's browser as the session found it, on an empty page.
        if self.script is not None:
            self.browser.send("Page.removeScriptToEvaluateOnNewDocument", identifier=self.script)
        self.browser.send("Emulation.clearDeviceMetricsOverride")
        self.browser.send("Emulation.setTouchEmulationEnabled", enabled=False)
        self.browser.navigate("about:blank")

    def open(self, url):
        self.browser.navigate(url)

    def seconds(self):
        """The page's own clock: seconds since it was opened."""
        return self.browser.evaluate("performance.now()") / 1000

    def canvas_box(self):
        return self.browser.evaluate(
            "(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height]; })()")

    def control_box(self):
        return self.browser.evaluate(
            "(() => { const r = document.getElementById('new-world').getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height]; })()")

    def wait_shown(self):
        self.browser.wait_for("!document.getElementById('canvas').hidden", timeout=90, what="the game shown")
        self.browser.wait_two_frames()  # the page's layout settles
        box = self.canvas_box()
        self.leg.canvas_origin = (box[0], box[1])
        return box

    def game_point(self, name, box):
        """Where a click point of the game lies on the page, however large
        the game is shown."""
        x, y = self.leg.clicks[name]
        width, height = self.browser.evaluate("[document.getElementById('canvas').width,"
                                              " document.getElementById('canvas').height]")
        return box[0] + (x + 0.5) * box[2] / width, box[1] + (y + 0.5) * box[3] / height

    def press_control(self, touch=False):
        box = self.control_box()
        x, y = box[0] + box[2] / 2, box[1] + box[3] / 2
        if touch:
            self.browser.tap(x, y)
        else:
            self.browser.click(x, y)


def still_the_same_page(browser):
    return browser.evaluate("window.veltrisaStillThisPage === true")


# ---- the new-world control -------------------------------------------------


def new_world_control_does_what_f5_does(leg):
    with Session(leg) as session:
        browser = session.browser
        session.open(f"{leg.url}?seed={leg.seed}")
        session.wait_shown()
        leg.wait_for_frame(["title.png"], "control-title", tolerance=False)
        width, height = session.control_box()[2:]
        if width < 44 or height < 44:
            raise Failure(f"the new-world control is {width}x{height} CSS px, too small for a finger")
        browser.evaluate("window.veltrisaStillThisPage = true")
        # On the title it does nothing, as F5 does nothing there: the title
        # stays while the frames go on.
        before = leg.frames_run()
        session.press_control()
        browser.wait_for(f"({devtools.FRAMES_RUN}) > {before + 10}", timeout=20, what="frames after the control")
        leg.wait_for_frame(["title.png"], "control-on-title", tolerance=False)
        leg.click_game("title")
        leg.wait_for_frame(["crown-prompt.png"], "control-crown-prompt", tolerance=True)
        session.press_control()
        difference = leg.wait_for_frame(["new-world-1.png"], "control-new-world", tolerance=True)
        if not still_the_same_page(browser):
            raise Failure("the new-world control reloaded the page")
        print(f"    the control ({width:g}x{height:g} CSS px) does nothing on the title, then makes F5's first "
              f"world: {difference}")
        browser.screenshot(os.path.join(leg.output, "page-desktop.png"))


# ---- phones ---------------------------------------------------------------


def hold_phone(browser, width, height):
    browser.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=3,
                 mobile=True, screenOrientation={"type": "portraitPrimary" if height > width else "landscapePrimary",
                                                 "angle": 0 if height > width else 90})
    browser.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)


def phone_upright_asks_to_turn_and_shows_the_game_below(leg):
    with Session(leg) as session:
        browser = session.browser
        hold_phone(browser, 390, 844)
        session.open(f"{leg.url}?seed={leg.seed}")
        box = session.wait_shown()
        turn = browser.evaluate(page_text("turn"))
        if "sideways" not in turn:
            raise Failure(f"held upright the page does not ask to turn the phone (it says: {turn!r})")
        below = browser.evaluate("document.getElementById('turn').getBoundingClientRect().bottom")
        if box[1] < below or box[1] + box[3] > 844:
            raise Failure(f"the game ({box}) is not shown below the request to turn the phone (ending at {below})")
        leg.wait_for_frame(["title.png"], "upright-title", tolerance=False)
        browser.screenshot(os.path.join(leg.output, "page-390x844.png"))
        print(f"    390x844 at 3: \"{turn.strip()}\", the game {box[2]:g}x{box[3]:g} CSS px below it")


def phone_sideways_plays_with_taps(leg):
    with Session(leg) as session:
        browser = session.browser
        hold_phone(browser, 844, 390)
        session.open(f"{leg.url}?seed={leg.seed}")
        box = session.wait_shown()
        if box[2] < 533:
            raise Failure(f"held sideways the game is shown {box[2]:g} CSS px wide, less than 533")
        if browser.evaluate(page_text("turn")):
            raise Failure("held sideways the page still asks to turn the phone")
        control = session.control_box()
        if min(control[2:]) < 44 or control[1] + control[3] > 390 or control[0] + control[2] > 844:
            raise Failure(f"the new-world control {control} is not a finger's size within the page")
        overlap = not (control[0] >= box[0] + box[2] or control[1] >= box[1] + box[3] or
                       control[0] + control[2] <= box[0] or control[1] + control[3] <= box[1])
        if overlap:
            raise Failure(f"the new-world control {control} covers the game {box}")
        browser.evaluate("window.veltrisaStillThisPage = true")
        leg.wait_for_frame(["title.png"], "sideways-title", tolerance=False)
        for name in ("title", "creature", "creature"):
            leg.in_a_frame_of_its_own(browser.tap, *session.game_point(name, box))
            if name == "title":
                leg.wait_for_frame(["crown-prompt.png"], "sideways-started", tolerance=True)
        panels = sorted(n for n in os.listdir(leg.expected) if n.startswith("panel-"))
        leg.wait_for_frame(panels, "sideways-crowned", tolerance=True)
        browser.screenshot(os.path.join(leg.output, "page-844x390.png"))
        session.press_control(touch=True)
        difference = leg.wait_for_frame(["new-world-1.png"], "sideways-new-world", tolerance=True)
        if not still_the_same_page(browser):
            raise Failure("a tap on the new-world control reloaded the page")
        heading = "shown" if browser.evaluate("!document.getElementById('heading').hidden") else "hidden"
        print(f"    844x390 at 3: the game {box[2]:g}x{box[3]:g} CSS px (heading {heading}); taps started it, "
              f"crowned a creature and made a new world: {difference}")


def picture_is_smoothed_only_below_one_device_pixel(leg):
    with Session(leg) as session:
        browser = session.browser
        session.open(f"{leg.url}?seed={leg.seed}")
        session.wait_shown()
        for width, height, ratio, smooth in [(420, 300, 1.0, True), (390, 844, 1.0, True), (844, 390, 3.0, False),
                                             (390, 844, 3.0, False), (1000, 700, 1.0, False)]:
            browser.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=ratio,
                         mobile=False)
            browser.wait_for(f"innerWidth === {width} && innerHeight === {height} && devicePixelRatio === {ratio}",
                             timeout=10, what=f"the page at {width}x{height}")
            # The page's own resize and ratio handlers run at the next frames.
            browser.wait_two_frames()
            box = session.canvas_box()
            rendering = browser.evaluate("getComputedStyle(document.getElementById('canvas')).imageRendering")
            device_pixels = box[2] * ratio / browser.evaluate("document.getElementById('canvas').width")
            # The page lays out in 1/64 of a CSS pixel.
            if (rendering != "pixelated") != smooth or (device_pixels < 0.99) != smooth:
                raise Failure(f"{width}x{height} at {ratio}: {device_pixels:.2f} device pixels to a game pixel "
                              f"drawn with image-rendering {rendering}")
            print(f"    {width}x{height} at {ratio}: {device_pixels:.2f} device pixels to a game pixel, {rendering}")


# ---- failed starts --------------------------------------------------------

# A browser with WebGL turned off, as a player's can be.
NO_WEBGL_FLAGS = ["--disable-webgl", "--disable-webgl2"]

# The browser refuses the game's shaders: the program ends before its first
# frame, as on any start whose window cannot be made.
SHADERS_REFUSED = """
(() => {
    const asked = WebGL2RenderingContext.prototype.getProgramParameter;
    WebGL2RenderingContext.prototype.getProgramParameter = function (program, what) {
        return what === this.LINK_STATUS ? false : asked.call(this, program, what);
    };
})();
"""


def failed_starts_are_said_in_the_page(leg):
    broken = leg.sites
    cases = [("veltrisa.wasm missing", broken.url("no-wasm"), {}, "veltrisa.wasm could not be loaded"),
             ("veltrisa.js missing", broken.url("no-js"), {}, "veltrisa.js could not be loaded"),
             ("veltrisa.wasm never answers", broken.url("hold-wasm"), {}, "veltrisa.wasm did not answer"),
             ("veltrisa.js never answers", broken.url("hold-js"), {}, "veltrisa.js did not answer"),
             ("no WebGL 2", leg.url, {"flags": NO_WEBGL_FLAGS}, "needs WebGL 2"),
             ("the shaders refused", leg.url, {"before_load": SHADERS_REFUSED}, "could not start"),
             ("opened from the disk", "file://" + os.path.join(broken.folder, broken.WHOLE, "index.html"), {},
              "run python3 -m http.server in its folder")]
    failures = []
    for what, url, how, sentence in cases:
        with Session(leg, **how) as session:
            session.open(url)
            try:
                said = session.browser.wait_for(f"{page_text('progress')}.includes({sentence!r}) ?"
                                                f" {page_text('progress')} : ''", timeout=WAIT_FOR_WORD,
                                                what=f"a sentence with {sentence!r}")
            except devtools.DevToolsError:
                failures.append(f"{what}: no {sentence!r} in the page after {WAIT_FOR_WORD:g} s "
                                f"(it shows {session.browser.evaluate(page_text('progress'))!r})")
                continue
            took = session.seconds()
            if not session.browser.evaluate("document.getElementById('canvas').hidden"):
                failures.append(f"{what}: the canvas is shown beside the failure")
                continue
            lines = session.browser.evaluate(page_text("messages")).strip()
            # Where the page's own start went: its WebGL context holds
            # the page up for as long as the browser takes to make it.
            context = session.browser.evaluate(
                "(performance.getEntriesByName('veltrisa: WebGL context')[0] || {startTime: -1000}).startTime")
            print(f"    {what}, in {took:.1f} s (the WebGL context at {context / 1000:.1f} s): "
                  f"\"{said.strip()}\"" + (f" / {lines}" if lines else ""))
    if failures:
        raise Failure("; ".join(failures))


# ---- starts the game survives ---------------------------------------------

# The context the page makes is lost at once, before the game has used it,
# or just after the game sent its shaders; either way the browser gives it
# back a second later.
LOSE_WHEN_MADE = """
(() => {
    const made = HTMLCanvasElement.prototype.getContext;
    let lost = false;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        const context = made.call(this, kind, ...rest);
        if (kind === 'webgl2' && context && !lost) {
            lost = true;
            const loss = context.getExtension('WEBGL_lose_context');
            loss.loseContext();
            setTimeout(() => loss.restoreContext(), 1000);
        }
        return context;
    };
})();
"""

LOSE_AFTER_SHADERS = """
(() => {
    const link = WebGL2RenderingContext.prototype.linkProgram;
    let lost = false;
    WebGL2RenderingContext.prototype.linkProgram = function (program) {
        link.call(this, program);
        if (!lost) {
            lost = true;
            const loss = this.getExtension('WEBGL_lose_context');
            loss.loseContext();
            setTimeout(() => loss.restoreContext(), 1000);
        }
    };
})();
"""


def lost_context_while_loading_comes_back_to_the_title(leg):
    for what, script in [("when the page makes it", LOSE_WHEN_MADE), ("after the game sent its shaders",
                                                                       LOSE_AFTER_SHADERS)]:
        with Session(leg, before_load=script) as session:
            session.open(f"{leg.url}?seed={leg.seed}")
            session.browser.wait_for("!document.getElementById('canvas').hidden", timeout=WAIT_FOR_WORD,
                                     what=f"the game shown after its context was lost {what}")
            took = session.seconds()
            difference = leg.wait_for_frame(["title.png"], "lost-while-loading", tolerance=False)
            if not session.browser.evaluate("document.getElementById('lost').hidden"):
                raise Failure("the page still says the context is lost")
            print(f"    context lost {what}: the title in {took:.1f} s, {difference}")


CHECKS = [new_world_control_does_what_f5_does, phone_upright_asks_to_turn_and_shows_the_game_below,
          phone_sideways_plays_with_taps, picture_is_smoothed_only_below_one_device_pixel,
          failed_starts_are_said_in_the_page, lost_context_while_loading_comes_back_to_the_title]
