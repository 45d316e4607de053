"""The game without a pointer, in every engine, against what the desktop game
says for the same seed and the same keys (veltrisa_browser_frames writes
keys.json: each step's keys, then the game's words after them):

  - a whole game by keys alone: the title, a crown, a creature selected,
    moved, mated with its offspring placed, a neighbour killed, the crown
    given again from the panel, the panel closed with Escape and a new
    world with N; after each step the page's text twin says what the
    desktop's game says (the status line, the cursor tile's name or the
    panel's focused button, the panel's buttons and traits), and the step's
    sentence is said once in a live region. In Chromium the accessibility
    tree a screen reader reads is read back after each step too: the
    status node's text, the focused cell's or button's name and role, the
    panel's buttons, and the sentence; and the page breaks no rule of WCAG
    2.2's levels A and AA nor of the best practices as axe-core checks
    them, on the island and with the panel open;
  - the same game by a controller of the standard mapping, through a
    stand-in for navigator.getGamepads: plugged in once the page plays, the
    D-pad and the left stick moving the cursor and the panel's focus, A
    pressing, the shoulder buttons moving the focus, B closing the panel
    and Select making the new world; pulled out with a direction held, the
    cursor stops;
  - the keys are the game's only while it has the focus: Tab reaches it
    (one stop, the focus shown around the game) and leaves it for the
    page's controls, and there the game takes no key; Shift+Tab comes back.

A module of browser_test.py's CHECK_MODULES: each check a function of the
engine's leg (browser_test.Leg), in the leg's browser.
"""

import json
import os

import driver


class Failure(AssertionError):
    pass


# How long a step's keys may take to show in the page's words: a busy
# machine can make an engine slow.
STEP_SECONDS = 30

# What the page's text twin says, and every sentence said since the page
# was watched (each text a live region was given, in order).
WATCH_SAID = """
window.veltrisaSaid = [];
for (const id of ['said-1', 'said-2']) {
    new MutationObserver(records => {
        for (const record of records) {
            for (const node of record.addedNodes) if (node.textContent) veltrisaSaid.push(node.textContent);
        }
    }).observe(document.getElementById(id), {childList: true});
}
true"""

TWIN = """(() => {
    const panel = document.getElementById('panel'), buttons = [...panel.querySelectorAll('button')];
    const cell = document.querySelector('#board [tabindex="0"]');
    const active = document.activeElement;
    return {status: document.getElementById('status-line').textContent, cell: cell ? cell.textContent : null,
            panel: !panel.hidden, focus: buttons.findIndex(b => b.tabIndex === 0),
            buttons: buttons.map(b => b.textContent), traits: document.getElementById('traits').textContent,
            said: veltrisaSaid.length, sentence: veltrisaSaid.length ? veltrisaSaid[veltrisaSaid.length - 1] : '',
            onGame: document.getElementById('game').contains(active) && active.id !== 'canvas',
            shown: document.getElementById('game').classList.contains('focused')};
})()"""


def key_game(leg):
    with open(os.path.join(leg.expected, "keys.json")) as f:
        return json.load(f)["steps"]


def what_differs(step, twin, said_before):
    """The parts of the twin that are not what the desktop's game says after
    the step, in words; empty when all are."""
    wrong = []
    if twin["status"] != step["status"]:
        wrong.append(f"status {twin['status']!r}, not {step['status']!r}")
    if twin["panel"] != step["panel"]:
        wrong.append(f"the panel {'shown' if twin['panel'] else 'hidden'}")
    elif step["panel"]:
        if twin["focus"] != step["focus"]:
            wrong.append(f"the focus on button {twin['focus']}, not {step['focus']}")
        if twin["buttons"] != step["buttons"] or twin["traits"] != step["traits"]:
            wrong.append(f"the panel says {twin['buttons']} {twin['traits']!r}, not {step['buttons']} "
                         f"{step['traits']!r}")
    elif twin["cell"] != step["cell"]:
        wrong.append(f"the cursor's cell {twin['cell']!r}, not {step['cell']!r}")
    said = twin["said"] - said_before
    if said != step["said"] or (said and twin["sentence"] != step["sentence"]):
        wrong.append(f"{said} sentences said, the last {twin['sentence']!r}; the desktop's game said "
                     f"{step['said']}, the last {step['sentence']!r}")
    if not twin["onGame"]:
        wrong.append("the focus is not on the game's twin")
    return wrong


def play(leg, press, name, after_step=None):
    """The game of keys.json, each step's keys given to `press` (a key name
    of the page), checked against the desktop's words after each step."""
    browser = leg.browser
    steps = key_game(leg)
    browser.evaluate(WATCH_SAID)
    for step in steps:
        said_before = browser.evaluate("veltrisaSaid.length")
        for key in step["keys"]:
            press(key)
        leg.wait_for_frames(2, f"the frames after {step['name']}")
        # The words come with the frames after the keys: watched until
        # they are the desktop's, or the time is up.
        for _ in range(int(STEP_SECONDS / 0.1)):
            twin = browser.evaluate(TWIN)
            if not what_differs(step, twin, said_before):
                break
            browser.evaluate("new Promise(r => setTimeout(() => r(true), 100))")
        wrong = what_differs(step, twin, said_before)
        if wrong:
            raise Failure(f"{name}, after {step['name']} ({' '.join(step['keys']) or 'no key'}): " + "; ".join(wrong))
        if after_step:
            after_step(step)
        if step["name"] == "start":
            leg.wait_for_frames(leg.game_rate * 2, "the island risen")
    return steps


def open_fresh(leg):
    if leg.engine == "chromium":
        # A headless page never has the window's focus: its focus events
        # wait for it, and its tree marks no element focused. Here it is
        # a focused window's, as a player's is (until focused_no_more).
        leg.browser.send("Emulation.setFocusEmulationEnabled", enabled=True)
    leg.open_game(f"{leg.url}?seed={leg.seed}")
    leg.browser.wait_for("document.activeElement && document.activeElement.id === 'canvas'", timeout=10,
                         what="the game to have the keyboard as it starts")


def focused_no_more(leg):
    if leg.engine == "chromium":
        leg.browser.send("Emulation.setFocusEmulationEnabled", enabled=False)


def played(check):
    """A check that plays a page of its own, the window's focus put back
    after it."""
    def play_then_put_back(leg):
        try:
            check(leg)
        finally:
            focused_no_more(leg)
    play_then_put_back.__name__ = check.__name__
    play_then_put_back.__doc__ = check.__doc__
    return play_then_put_back


# ---- the accessibility tree, in Chromium ----------------------------------


class AccessibilityTree:
    """The page as Chromium's accessibility tree has it, as a screen reader
    reads it (DevTools' Accessibility domain)."""

    def __init__(self, browser):
        self.browser = browser
        browser.send("Accessibility.enable")
        root = browser.send("DOM.getDocument", depth=0)["root"]["nodeId"]
        self.dom = {}
        for element in ("status-line", "said-1", "said-2", "board", "panel"):
            node = browser.send("DOM.querySelector", nodeId=root, selector=f"#{element}")["nodeId"]
            self.dom[element] = browser.send("DOM.describeNode", nodeId=node)["node"]["backendNodeId"]

    def close(self):
        self.browser.send("Accessibility.disable")

    def read(self):
        nodes = self.browser.send("Accessibility.getFullAXTree")["nodes"]
        self.nodes = {node["nodeId"]: node for node in nodes}
        self.by_dom = {node.get("backendDOMNodeId"): node for node in nodes if not node.get("ignored")}
        return self

    @staticmethod
    def value(node, field):
        return (node.get(field) or {}).get("value")

    @staticmethod
    def property(node, name):
        for found in node.get("properties", []):
            if found["name"] == name:
                return found["value"].get("value")
        return None

    def text(self, node):
        """The text a node holds, as its static texts say it."""
        if node is None:
            return None
        if self.value(node, "role") == "StaticText":
            return self.value(node, "name") or ""
        return "".join(self.text(self.nodes[child]) or "" for child in node.get("childIds", [])
                       if child in self.nodes)

    def element(self, name):
        return self.by_dom.get(self.dom[name])

    def focused(self):
        """The element that has the focus (the page itself is marked
        focused too, around it)."""
        for node in self.nodes.values():
            if (not node.get("ignored") and self.property(node, "focused") and
                    self.value(node, "role") != "RootWebArea"):
                return node
        return None

    def descendants(self, node, role):
        found = []
        for child in node.get("childIds", []) if node else []:
            if child in self.nodes:
                if self.value(self.nodes[child], "role") == role:
                    found.append(self.nodes[child])
                found += self.descendants(self.nodes[child], role)
        return found


def tree_differs(tree, step):
    """What the accessibility tree says otherwise than the desktop's game
    after the step."""
    wrong = []
    status = tree.element("status-line")
    if status is None or tree.value(status, "role") != "status" or tree.property(status, "live") != "polite":
        wrong.append("no polite status node for the status line")
    elif " ".join(tree.text(status).split()) != " ".join(step["status"].split()):
        wrong.append(f"the status node says {tree.text(status)!r}")
    focused = tree.focused()
    wanted = ("button", step["buttons"][step["focus"]]) if step["panel"] else ("gridcell", step["cell"])
    seen = (tree.value(focused, "role"), tree.value(focused, "name")) if focused else None
    if seen != wanted:
        wrong.append(f"the focused node is {seen}, not {wanted}")
    buttons = [tree.value(node, "name") for node in tree.descendants(tree.element("panel"), "button")]
    if buttons != (step["buttons"] if step["panel"] else []):
        wrong.append(f"the panel's buttons read {buttons}")
    if step["said"]:
        regions = [tree.element(region) for region in ("said-1", "said-2")]
        saying = [region for region in regions if region is not None and tree.text(region) == step["sentence"]]
        if not saying or tree.property(saying[0], "live") != "polite":
            said = [tree.text(region) if region else None for region in regions]
            wrong.append(f"no polite live region reads {step['sentence']!r} (they read {said})")
    return wrong


# ---- the page's audit, in Chromium ------------------------------------------

# The rules of WCAG 2.0 to 2.2, levels A and AA, and the best practices, as
# axe-core checks them (the engine a browser's page audit scores
# accessibility by): scripts/test-web.sh installs the version
# tests/browser/audit locks and names its script here. All but one: the
# lines above the game (its name, the loading line, the messages) stand
# outside the page's main landmark, which holds the game and its controls.
AUDIT_RULES = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"]
AUDIT_LEFT_OUT = {"region": {"enabled": False}}


def audit(leg, when):
    """Every rule broken on the page as it is now, in words; none is none."""
    with open(os.environ["VELTRISA_AXE"]) as f:
        leg.browser.evaluate(f.read() + "\ntrue")
    broken = leg.browser.evaluate(
        f"axe.run(document, {{runOnly: {{type: 'tag', values: {json.dumps(AUDIT_RULES)}}}, "
        f"rules: {json.dumps(AUDIT_LEFT_OUT)}, resultTypes: ['violations']}})"
        ".then(r => r.violations.map(v => v.id + ' (' + v.help + '): ' + "
        "v.nodes.slice(0, 3).map(n => n.target.join(' ')).join(', ')))")
    if broken:
        raise Failure(f"the page breaks accessibility rules {when}: " + "; ".join(broken))


# ---- keys -------------------------------------------------------------------


@played
def whole_game_by_keys_alone(leg):
    open_fresh(leg)
    tree = AccessibilityTree(leg.browser) if leg.engine == "chromium" else None
    read = []

    audited = []

    def check_tree(step):
        if tree is None:
            return
        wrong = tree_differs(tree.read(), step)
        if wrong:
            raise Failure(f"the accessibility tree after {step['name']}: " + "; ".join(wrong))
        read.append(step["name"])
        # The page audited on the title's island and with the panel open.
        if step["name"] in ("start", "select"):
            audit(leg, f"after {step['name']}")
            audited.append(step["name"])

    try:
        steps = play(leg, leg.browser.key, "by keys", after_step=check_tree)
    finally:
        if tree is not None:
            tree.close()
    presses = sum(len(step["keys"]) for step in steps)
    print(f"    {len(steps)} steps, {presses} keys: every step's words as the desktop's game says them")
    for step in steps:
        if step["said"]:
            print(f"      {step['name']}: {' '.join(step['keys'])} -> {step['sentence']}")
    if tree is not None:
        print(f"    the accessibility tree read back after each of the {len(read)} steps: the status node, the "
              "focused cell or button, the panel's buttons, the sentence; no rule of WCAG 2.2 A and AA nor best "
              "practice broken "
              f"(axe-core) after {' and '.join(audited)}")


# ---- a controller -----------------------------------------------------------

# A controller of the standard mapping in the page's hands: connected or
# not, its buttons and axes as the test sets them; a press is held until the
# game has run two frames, in the page, so that no wait of the driver's
# makes it a held direction that repeats.
STAND_IN_PAD = """
window.veltrisaPad = {connected: false, buttons: new Array(17).fill(false), axes: [0, 0, 0, 0]};
Object.defineProperty(navigator, 'getGamepads', {configurable: true, value: () => {
    const pad = veltrisaPad;
    return [pad.connected ? {id: 'Stand-in pad', index: 0, connected: true, mapping: 'standard',
                             timestamp: performance.now(), axes: pad.axes.slice(),
                             buttons: pad.buttons.map(b => ({pressed: b, touched: b, value: b ? 1 : 0}))} : null,
            null, null, null];
}});
window.veltrisaPadFrames = count => new Promise(resolve => {
    const until = Module._veltrisa_web_frame_count() + count;
    const look = () => Module._veltrisa_web_frame_count() >= until ? resolve(true) : requestAnimationFrame(look);
    requestAnimationFrame(look);
});
window.veltrisaPadPress = async (button, axis, value) => {
    if (button >= 0) veltrisaPad.buttons[button] = true; else veltrisaPad.axes[axis] = value;
    await veltrisaPadFrames(2);
    if (button >= 0) veltrisaPad.buttons[button] = false; else veltrisaPad.axes[axis] = 0;
    await veltrisaPadFrames(2);
    return true;
};
true"""

A, B, RB, SELECT = 0, 1, 5, 8
DPAD = {"ArrowUp": 12, "ArrowDown": 13}
STICK = {"ArrowLeft": (0, -1.0), "ArrowRight": (0, 1.0)}


def pad_presses(key):
    """A key of the game as a controller gives it: (button, axis, value)."""
    if key in DPAD:
        return [(DPAD[key], 0, 0)]
    if key in STICK:
        return [(-1, *STICK[key])]
    if key in "12345":
        # The panel has just opened, its focus on Move: the right shoulder
        # takes it to the button, A presses it.
        return [(RB, 0, 0)] * (int(key) - 1) + [(A, 0, 0)]
    return [({"Enter": A, "Escape": B, "n": SELECT}[key], 0, 0)]


@played
def whole_game_by_a_controller(leg):
    open_fresh(leg)
    browser = leg.browser
    browser.evaluate(STAND_IN_PAD)
    # Plugged in while the page plays.
    leg.wait_for_frames(5, "the game's frames before the pad is plugged in")
    browser.evaluate("veltrisaPad.connected = true")
    used = set()

    def press(key):
        for button, axis, value in pad_presses(key):
            used.add(f"button {button}" if button >= 0 else f"axis {axis}")
            browser.evaluate(f"veltrisaPadPress({button}, {axis}, {value})")

    play(leg, press, "by a controller")
    # Pulled out with a direction held: the cursor stops where it was.
    cursor = "(document.querySelector('#board [tabindex=\"0\"]') || {}).textContent"
    browser.evaluate(f"veltrisaPad.buttons[{DPAD['ArrowDown']}] = true; veltrisaPadFrames(2)")
    browser.evaluate("veltrisaPad.connected = false, true")
    leg.wait_for_frames(2, "the frames after the pad was pulled out")
    pulled = browser.evaluate(cursor)
    leg.wait_for_frames(leg.game_rate, "a second after the pad was pulled out")
    still = browser.evaluate(cursor)
    if still != pulled:
        raise Failure(f"pulled out with the D-pad held down, the cursor went on from {pulled!r} to {still!r}")
    print(f"    plugged in during play, the whole game by the pad ({', '.join(sorted(used))}); pulled out with "
          f"the D-pad held, the cursor stayed on {still!r}")


# ---- the focus -------------------------------------------------------------

CURSOR_INDEX = "[...document.querySelectorAll('#board [role=gridcell]')].findIndex(c => c.tabIndex === 0)"


@played
def keys_are_the_games_only_while_it_has_the_focus(leg):
    open_fresh(leg)
    browser = leg.browser
    browser.evaluate(WATCH_SAID)
    browser.key("Enter")
    browser.wait_for("!document.getElementById('board').getAttribute('aria-label').startsWith('Title')",
                     timeout=STEP_SECONDS, what="the game started by Enter")
    leg.wait_for_frames(leg.game_rate * 2, "the island risen")
    # Nothing has the focus, as when the page has just been opened: Tab
    # brings it to the game, one stop, shown.
    if leg.engine == "firefox":
        # Its driver's Tab moves no focus: a real click beside the game
        # gives the page the keyboard, and the keys are real too.
        screen = leg.focus_the_page_by_a_real_click()
        names = {"ArrowRight": "Right", "ArrowLeft": "Left", "ArrowDown": "Down", "Enter": "Return"}

        def press(key, modifiers=()):
            screen.key("+".join([modifier.lower() for modifier in modifiers] + [names.get(key, key)]))
    else:
        browser.evaluate("document.getElementById('canvas').focus(), document.activeElement.blur(), true")
        press = browser.key
    press("Tab")
    try:
        browser.wait_for(f"(twin => twin.onGame && twin.shown)({TWIN})", timeout=10, what="the focus on the game")
    except driver.DriverError:
        raise Failure(f"Tab did not bring a seen focus to the game: {browser.evaluate(TWIN)}") from None
    before = browser.evaluate(CURSOR_INDEX)
    arrow = "ArrowRight" if before % 12 < 11 else "ArrowLeft"
    press(arrow)
    browser.wait_for(f"{CURSOR_INDEX} !== {before}", timeout=STEP_SECONDS, what=f"{arrow} to move the cursor")
    # Tab leaves the game for the page's first control: keys are the page's.
    press("Tab")
    try:
        browser.wait_for(f"document.activeElement.id === 'new-world' && !({TWIN}).shown", timeout=10,
                         what="the focus on the new-world control")
    except driver.DriverError:
        raise Failure(f"Tab from the game went to {browser.evaluate('document.activeElement.id')!r}, not the "
                      f"new-world control, or the game's focus is still shown: {browser.evaluate(TWIN)}") from None
    at = browser.evaluate(CURSOR_INDEX)
    before = browser.evaluate(TWIN)
    for key in ("ArrowLeft", "ArrowDown", "Escape", "1", "n"):
        press(key)
    leg.wait_for_frames(10, "the game's frames after the keys on the control")
    twin = browser.evaluate(TWIN)
    if browser.evaluate(CURSOR_INDEX) != at or twin["said"] != before["said"] or twin["status"] != before["status"]:
        raise Failure(f"keys pressed on the new-world control reached the game: {twin}")
    press("Tab", ("Shift",))
    browser.wait_for(f"({TWIN}).onGame", timeout=10, what="Shift+Tab from the control back to the game")
    print(f"    Tab in (focus shown), {arrow} moved the cursor, Tab out to the new-world control, where arrows, "
          "Escape, 1 and N reached no game, Shift+Tab back in")


CHECKS = [whole_game_by_keys_alone, whole_game_by_a_controller, keys_are_the_games_only_while_it_has_the_focus]
