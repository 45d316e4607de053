"""The game as an app, each check in a browser of its own (a fresh profile:
no worker, no cache) against the web zip served by a server of its own on
127.0.0.1, which it stops or switches to another build:

  - Chromium finds the page installable (DevTools' installability check
    reports no error), served from the root and from a sub-path;
  - after a first visit the worker controls the page, and with the server
    stopped the next start shows the title pixel for pixel and plays
    (Chromium, Firefox ESR, and WebKitGTK where its driver allows); the
    time to the title offline, and in Chromium the first visit's weight,
    are printed;
  - a second build with a file missing, or one cut short, never takes over:
    the first keeps playing; then an update to a whole second build (the
    step that stamps the page's files run again on changed files) runs it
    whole from the next start, and only then (Chromium);
  - a build installed twice (the registered script fetched again, then
    the page's own register), the second install given the program cut
    short: the files the first stored stay, and the next start plays them
    offline (the start shown in Chromium and WebKitGTK);
  - the worker's script answered 404 (another site served where the game
    was) or 410: the worker is unregistered, its caches deleted and the
    page loaded from the server; a 503 leaves it, said in the console
    (read in Chromium);
  - the full-screen control enlarges the game to the screen, and leaving
    full screen (Esc) gives the layout back (Chromium);
  - after a click on the new-world control, Space and Enter, real keys,
    are the game's: they make no other world (Chromium's protocol keys,
    which pass the browser's own handling; in Firefox a real click and
    real keys on its X server);
  - a start that cannot work is said in the page without waste: a program
    whose answer stops halfway is given up after the time limit and named,
    a missing veltrisa.js is said without an unhandled rejection, and a
    browser without WebGL 2 is asked for none of the game's files
    (Chromium).

A module of browser_test.py's CHECK_MODULES: each check a function of the
engine's leg (browser_test.Leg), run after the leg's own, in a browser and
from a server of its own (a fresh profile each, and a server it stops or
switches), lent the leg's frame comparison. The web zip is the one the leg
serves; a second build is stamped from the page's files beside it
(page-sources). A check only Chromium makes says so in the others."""

import contextlib
import gzip
import http.server
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.parse
import zipfile

import devtools
import driver

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The time a worker may take to store the build: the whole game, from a
# server on this machine, on a machine that may be busy.
STORE_SECONDS = 60
# What everything a first visit loads may weigh, gzipped.
FIRST_VISIT_GOAL_KB = 450


class Failure(AssertionError):
    pass


def failure(leg, line):
    return Failure(line)


def cannot_here(leg, line):
    return driver.CannotHere(line)


def chromium_only(why):
    """A check made in Chromium alone; the other engines say why in one line."""
    def made_in_chromium(check):
        def check_in_chromium(leg):
            if leg.engine != "chromium":
                raise driver.CannotHere(why)
            check(leg)
        check_in_chromium.__name__ = check.__name__
        check_in_chromium.__doc__ = check.__doc__
        return check_in_chromium
    return made_in_chromium


def build_of(site):
    """The build a served folder holds, as its worker names it."""
    with open(os.path.join(site, "service-worker.js")) as f:
        return re.search(r"var build = '([0-9a-f]+)';", f.read()).group(1)


def kept_by_worker(site):
    with open(os.path.join(site, "service-worker.js")) as f:
        return [name for name, _ in json.loads(re.search(r"var files = (\[.*?\]);", f.read(), re.S).group(1))]


class Sites:
    """Builds of the page in folders of their own, one of them served at a
    time under /PATH/ on 127.0.0.1 (a link switched from one to another, as
    a site's files are replaced by an update); every request is noted."""

    def __init__(self, leg, path="app"):
        self.folder = tempfile.mkdtemp(prefix="veltrisa-app-")
        self.path = path
        # Files whose answers stop after their first half, until the server stops.
        self.stalled = set()
        self.stopping = threading.Event()
        self.requests = []
        self.bytes_sent = 0
        # A check's own answers: a function given each request's handler,
        # true when it has answered.
        self.answer = None
        zip_path = leg.sites.zip_path
        self.sources = os.path.join(os.path.dirname(zip_path), "page-sources")
        self.first = self.add("first")
        with zipfile.ZipFile(zip_path) as archive:
            archive.extractall(self.first)
        self.served = os.path.join(self.folder, "served")
        if path:
            os.makedirs(os.path.dirname(os.path.join(self.served, path)), exist_ok=True)
        self.serve("first")
        sites = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".webmanifest": "application/manifest+json", ".wasm": "application/wasm"}

            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=sites.served, **kwargs)

            def do_GET(self):
                sites.requests.append(self.path)
                if sites.answer and sites.answer(self):
                    return
                if os.path.basename(self.path.split("?")[0]) not in sites.stalled:
                    super().do_GET()
                    return
                with open(self.translate_path(self.path), "rb") as f:
                    data = f.read()
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(self.path))
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data[:len(data) // 2])
                self.wfile.flush()
                sites.stopping.wait(120)

            def copyfile(self, source, output):
                data = source.read()
                sites.bytes_sent += len(data)
                output.write(data)

            def log_message(self, *_):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.server.daemon_threads = True
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/" + (path + "/" if path else "")
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def add(self, name):
        return os.path.join(self.folder, "builds", name)

    def serve(self, name):
        """The build named is served from now on (at the site's root when
        the path is empty)."""
        link = os.path.join(self.served, self.path) if self.path else self.served
        os.symlink(self.add(name), link + ".new")
        os.replace(link + ".new", link)

    def second_build(self, name, change):
        """The page's files as written, changed by `change(folder)`, stamped
        by the build step as the build stamps them."""
        if not os.path.isdir(self.sources):
            raise RuntimeError(f"no {self.sources}: build the web zip with scripts/web.sh --build")
        node = shutil.which("node") or shutil.which("nodejs")
        written = os.path.join(self.folder, "sources-" + name)
        shutil.copytree(self.sources, written)
        change(written)
        subprocess.run([node, os.path.join(ROOT, "src", "platform", "web", "make-site.js"), written, self.add(name)],
                       check=True, stdout=subprocess.DEVNULL, timeout=60)
        for licence in ("LICENSE", "LICENSES", "third-party-licences"):
            source = os.path.join(self.first, licence)
            (shutil.copytree if os.path.isdir(source) else shutil.copy)(source, os.path.join(self.add(name), licence))
        return self.add(name)

    def stop(self):
        self.stopping.set()
        self.server.shutdown()
        self.server.server_close()

    def close(self):
        with contextlib.suppress(OSError):
            self.stop()
        shutil.rmtree(self.folder, ignore_errors=True)


@contextlib.contextmanager
def lent(leg, browser):
    """The browser lent to the leg, whose frame comparison then watches it."""
    kept = leg.browser
    leg.browser = browser
    try:
        yield browser
    except Exception:
        with contextlib.suppress(Exception):
            browser.screenshot(os.path.join(leg.output, "app-check-failed.png"))
        raise
    finally:
        leg.browser = kept


@contextlib.contextmanager
def session(leg, flags=()):
    """A browser of the leg's engine (Chromium with the flags given, if any)."""
    started = devtools.Browser(extra_flags=flags) if flags else driver.start(leg.engine)
    try:
        with lent(leg, started) as browser:
            yield browser
    finally:
        started.close()


def canvas_box(browser):
    return browser.evaluate("(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
                            " return [r.left, r.top, r.width, r.height]; })()")


def control_middle(browser, control):
    return browser.evaluate(f"(() => {{ const r = document.getElementById('{control}').getBoundingClientRect();"
                            " return [r.left + r.width / 2, r.top + r.height / 2]; })()")


def start_game(leg, browser, url):
    """Opens the page; returns the seconds from the navigation to the game's
    first frame, by the page's own clock."""
    browser.navigate(f"{url}?seed={leg.seed}")
    browser.wait_for(f"({driver.FRAMES_RUN}) > 2", timeout=90, what="the game's first frames")
    return browser.evaluate("performance.getEntriesByName('veltrisa: first frame')[0].startTime") / 1000


def click_game(leg, browser, name):
    x, y = leg.clicks[name]
    box = canvas_box(browser)
    leg.canvas_origin = (box[0], box[1])
    before = leg.frames_run()
    browser.click(box[0] + (x + 0.5) * box[2] / 800, box[1] + (y + 0.5) * box[3] / 480)
    browser.wait_for(f"({driver.FRAMES_RUN}) >= {before + 2}", timeout=60, what="the game's frames after a click")


def title_then_plays(leg, browser, step):
    leg.wait_for_frame(["title.png"], step + "-title", tolerance=False)
    click_game(leg, browser, "title")
    leg.wait_for_frame(["crown-prompt.png"], step + "-crown-prompt", tolerance=True)


def wait_controlled(browser):
    """Until the worker has stored the build and controls the page; the
    cache's names."""
    browser.wait_for("navigator.serviceWorker && navigator.serviceWorker.controller !== null", timeout=STORE_SECONDS,
                     what="the worker to control the page")
    return browser.evaluate("caches.keys()")


def builds_loaded(browser):
    """The builds named by the page's script and the program the page
    loaded."""
    names = browser.evaluate("[document.querySelector('script[data-program]').src,"
                             " ...performance.getEntriesByType('resource').map(e => e.name)]")
    return sorted({found for name in names for found in re.findall(r"\.([0-9a-f]{12})\.(?:js|wasm)$", name)})


def restart(browser, url, leg):
    """The next start: every page of the game closed, then opened again."""
    browser.navigate("about:blank")
    browser.wait_for("location.href === 'about:blank'", timeout=20, what="the page closed")
    time.sleep(0.3)
    return start_game(leg, browser, url)


# ---- installable ------------------------------------------------------------


@chromium_only("DevTools' installability check is Chromium's; the manifest it reads is every engine's")
def installable_from_root_and_a_sub_path(leg):
    for path in ("", "games/veltrisa"):
        sites = Sites(leg, path)
        try:
            with session(leg) as browser:
                start_game(leg, browser, sites.url)
                manifest = browser.send("Page.getAppManifest")
                errors = browser.send("Page.getInstallabilityErrors")["installabilityErrors"]
                if manifest.get("errors") or errors:
                    raise failure(leg, f"served at {sites.url}: the manifest's errors {manifest.get('errors')}, "
                                       f"installability errors {errors}")
                print(f"    served at /{path}: installable, the manifest without errors")
        finally:
            sites.close()


# ---- offline ---------------------------------------------------------------


def first_visit_weight(site, sites):
    packed = 0
    for name in kept_by_worker(site) + ["service-worker.js"]:
        with open(os.path.join(site, name), "rb") as f:
            packed += len(gzip.compress(f.read(), 9, mtime=0))
    verdict = "within" if packed <= FIRST_VISIT_GOAL_KB * 1024 else "OVER"
    return (f"the first visit loads {packed / 1024:.1f} KB gzipped ({verdict} the goal of {FIRST_VISIT_GOAL_KB} KB); "
            f"the server sent {sites.bytes_sent / 1024:.1f} KB raw in {len(sites.requests)} answers")


def plays_offline_after_a_first_visit(leg):
    sites = Sites(leg)
    try:
        with session(leg) as browser:
            online = start_game(leg, browser, sites.url)
            if not browser.evaluate("'serviceWorker' in navigator"):
                raise cannot_here(leg, f"{browser.name} under its driver offers the page no service worker "
                                       "(navigator.serviceWorker is missing); Chromium and Firefox show the "
                                       "offline start")
            try:
                caches = wait_controlled(browser)
            except driver.DriverError as failed:
                if leg.engine == "webkit":
                    raise cannot_here(leg, f"{browser.name}'s automation session never lets the worker control the "
                                     f"page ({failed}); Chromium and Firefox show the offline start")
                raise
            weight = first_visit_weight(sites.first, sites) if leg.engine == "chromium" else None
            sites.stop()
            offline = restart(browser, sites.url, leg)
            title_then_plays(leg, browser, "offline")
            if not browser.evaluate("navigator.serviceWorker.controller !== null"):
                raise failure(leg, "the offline start is not the worker's")
            print(f"    {browser.name}: the title in {online:.2f} s online, {offline:.2f} s offline (the server "
                  f"stopped), pixel for pixel, and the game plays; cache {caches}")
            if weight:
                print(f"    {weight}")
    finally:
        sites.close()


# ---- updates ---------------------------------------------------------------

# Put into the page before its own script: notes how each new worker the
# page's start brings ends, stored ("installed") or failed ("redundant").
WATCH_WORKERS = """
window.veltrisaWorkers = [];
navigator.serviceWorker.getRegistration().then(registration => registration &&
    registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        worker.addEventListener('statechange', () => veltrisaWorkers.push(worker.state));
    }));
"""


def new_worker_ends(browser):
    return browser.wait_for("veltrisaWorkers.find(s => s === 'installed' || s === 'redundant')",
                            timeout=STORE_SECONDS, what="the new build's worker stored or given up")


# A second program that says it ran, and a second page script: every part
# of the second build differs from the first.
SECOND_PROGRAM = "\nwindow.veltrisaSecondBuild = true;\n"


def changed_program(folder):
    """Each second build its own (the folder's name in its page script)."""
    with open(os.path.join(folder, "veltrisa.js"), "a") as f:
        f.write(SECOND_PROGRAM)
    with open(os.path.join(folder, "page.js"), "a") as f:
        f.write(f"// The second build, {os.path.basename(folder)}.\n")


def first_build_runs_whole(leg, browser, first, what):
    builds = builds_loaded(browser)
    if builds != [first] or browser.evaluate("window.veltrisaSecondBuild === true"):
        raise failure(leg, f"{what}: the page ran builds {builds} (the first is {first})")


@chromium_only("the updates are watched through Chromium's protocol (scripts run before the page's); "
               "the offline start shows every engine's worker")
def updates_run_whole_and_never_from_a_broken_build(leg):
    sites = Sites(leg)
    try:
        first = build_of(sites.first)
        with session(leg) as browser:
            browser.send("Page.addScriptToEvaluateOnNewDocument", source=WATCH_WORKERS)
            start_game(leg, browser, sites.url)
            wait_controlled(browser)
            # Second builds that cannot be fetched whole: a start finds
            # each, whose worker gives up; that start, and the next, are the
            # first build's.
            for what, change in [("its program missing", lambda name: os.remove(name)),
                                 ("its program cut short", lambda name: os.truncate(name, os.path.getsize(name) // 2))]:
                site = sites.second_build(what.replace(" ", "-"), changed_program)
                change(os.path.join(site, f"veltrisa.{build_of(site)}.wasm"))
                sites.serve(what.replace(" ", "-"))
                restart(browser, sites.url, leg)
                state = new_worker_ends(browser)
                if state != "redundant":
                    raise failure(leg, f"a second build with {what}: its worker ended {state}")
                first_build_runs_whole(leg, browser, first, f"a start that found a second build with {what}")
                print(f"    a second build with {what}: its worker gave up, build {first} played on")
            restart(browser, sites.url, leg)
            first_build_runs_whole(leg, browser, first, "the start after the broken builds")
            title_then_plays(leg, browser, "kept")
            caches = browser.evaluate("caches.keys()")
            if len(caches) != 1 or not caches[0].endswith(first):
                raise failure(leg, f"after the broken builds the caches are {caches}")
            # A whole second build: a start finds it and stores it while the
            # first plays on; the next start is the second's, whole.
            second = build_of(sites.second_build("second", changed_program))
            sites.serve("second")
            restart(browser, sites.url, leg)
            state = new_worker_ends(browser)
            if state != "installed":
                raise failure(leg, f"the second build's worker ended {state}")
            first_build_runs_whole(leg, browser, first, "while the second build was stored")
            took = restart(browser, sites.url, leg)
            builds = builds_loaded(browser)
            program = "the second" if browser.evaluate("window.veltrisaSecondBuild === true") else "the first"
            if builds != [second] or program != "the second":
                raise failure(leg, f"the next start ran builds {builds} (the second is {second}), its program "
                                   f"{program}")
            title_then_plays(leg, browser, "updated")
            caches = browser.evaluate("caches.keys()")
            if len(caches) != 1 or not caches[0].endswith(second):
                raise failure(leg, f"after the update the caches are {caches}")
            print(f"    then build {second}, whole: stored in the background, run whole from the next start "
                  f"(title in {took:.2f} s); the caches now {caches}")
    finally:
        sites.close()


# Put into the page once it runs: notes the next worker that the page's
# registration starts to install, and how it ends.
WATCH_NEXT_INSTALL = """
navigator.serviceWorker.getRegistration().then(registration => {
    window.veltrisaNextInstall = null;
    registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        veltrisaNextInstall = {url: worker.scriptURL, state: worker.state};
        worker.addEventListener('statechange', () => veltrisaNextInstall.state = worker.state);
    });
    return true;
})
"""


def a_failed_second_install_of_a_build_leaves_the_files_the_first_stored(leg):
    """A new build is installed twice: at a start the browser fetches the
    worker's script it registered (a static server answers with the new
    one, whatever the query), and the page registers the new one under its
    own name. The program is served no-store, whole to the first install
    and cut short to every fetch of the second (the worker tries a file
    twice): the first's files stay, and the next start plays offline."""
    sites = Sites(leg)
    let_page_register = threading.Event()
    try:
        with session(leg) as browser:
            start_game(leg, browser, sites.url)
            if not browser.evaluate("'serviceWorker' in navigator"):
                raise cannot_here(leg, f"{browser.name} under its driver offers the page no service worker; "
                                       "the other engines show the second install")
            try:
                wait_controlled(browser)
            except driver.DriverError as failed:
                if leg.engine == "webkit":
                    raise cannot_here(leg, f"{browser.name}'s automation session never lets the worker control the "
                                      f"page ({failed}); the other engines show the second install")
                raise
            second = build_of(sites.second_build("second", changed_program))
            program = f"veltrisa.{second}.wasm"
            program_answers = []

            def answer(handler):
                path = urllib.parse.urlsplit(handler.path)
                name = os.path.basename(path.path)
                if name == "service-worker.js" and not path.query:
                    # The page's own fetch of the script waits until the
                    # browser has installed the registered one again.
                    let_page_register.wait(STORE_SECONDS)
                    return False
                if name != program:
                    return False
                with open(handler.translate_path(handler.path), "rb") as f:
                    data = f.read()
                program_answers.append("cut short" if program_answers else "whole")
                handler.send_response(200)
                handler.send_header("Content-Type", "application/wasm")
                handler.send_header("Content-Length", str(len(data)))
                handler.send_header("Cache-Control", "no-store")
                handler.end_headers()
                handler.wfile.write(data if program_answers[-1] == "whole" else data[:len(data) // 2])
                return True

            sites.answer = answer
            sites.serve("second")
            restart(browser, sites.url, leg)
            # What the browser does at a navigation, asked here so that it
            # comes before the page's register.
            registered = browser.evaluate("navigator.serviceWorker.getRegistration()"
                                          ".then(r => r.update().then(() => r.active.scriptURL))")
            waiting = browser.wait_for("navigator.serviceWorker.getRegistration().then(r => r.waiting && "
                                       "r.waiting.scriptURL)", timeout=STORE_SECONDS,
                                       what="the second build installed under the registered name")
            if waiting != registered or program_answers != ["whole"]:
                raise failure(leg, f"the first install of build {second}: {waiting} (registered {registered}), "
                                   f"the program sent {program_answers}")
            browser.evaluate(WATCH_NEXT_INSTALL)
            let_page_register.set()
            ended = browser.wait_for("veltrisaNextInstall && ['installed', 'redundant']"
                                     ".includes(veltrisaNextInstall.state) && veltrisaNextInstall",
                                     timeout=STORE_SECONDS, what="the page's install of the second build ended")
            if ended["state"] != "redundant" or ended["url"] == registered or program_answers[0] != "whole" \
                    or len(program_answers) < 2:
                raise failure(leg, f"the page's install {ended} (registered {registered}), the program sent "
                                   f"{program_answers}")
            caches = browser.evaluate("caches.keys()")
            if not any(name.endswith(" " + second) for name in caches):
                raise failure(leg, f"the second install of build {second} failed and took the files the first "
                                   f"stored with it: the caches are {caches}")
            if leg.engine == "firefox":
                raise cannot_here(leg, f"the failed second install left build {second}'s cache {caches}; but Firefox "
                                       "keeps a page left for another in the same tab as a client of its worker, "
                                       "so the waiting worker takes over only once the tab closes: Chromium and WebKitGTK show "
                                       "the next start offline")
            sites.stop()
            offline = restart(browser, sites.url, leg)
            title_then_plays(leg, browser, "second-install-offline")
            builds = builds_loaded(browser)
            if builds != [second] or not browser.evaluate("navigator.serviceWorker.controller !== null"):
                raise failure(leg, f"the offline start ran builds {builds} (the second is {second}), "
                                   f"its worker {browser.evaluate('String(navigator.serviceWorker.controller)')}")
            print(f"    {browser.name}: build {second} installed whole under the registered name, then the "
                  f"page's install of it given the program cut short ({len(program_answers) - 1} fetches) gave up; "
                  f"the next start, offline, played build {second} (title in {offline:.2f} s)")
    finally:
        let_page_register.set()
        sites.close()


# ---- the worker leaves with the game ---------------------------------------

ANOTHER_SITE = "<!doctype html><title>Another site</title><p>Another site, served where the game was.</p>\n"
WORKER_GONE = [(410, "the game's server saying its worker is gone", "first"),
               (404, "another site served where the game was", "other")]


def console_warnings(browser):
    browser.evaluate("0")  # the events sent so far are read
    return [" ".join(str(a.get("value", a.get("description", ""))) for a in event["params"]["args"])
            for event in browser.events
            if event["method"] == "Runtime.consoleAPICalled" and event["params"]["type"] == "warning"]


def until(found, what, seconds=30):
    """The first true value of found(), polled for some seconds."""
    deadline = time.monotonic() + seconds
    while not (value := found()):
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.1)
    return value


def veltrisa_caches(browser):
    return browser.evaluate("caches.keys().then(names => names.filter(name => name.startsWith('veltrisa ')))")


def the_worker_leaves_when_its_script_is_gone(leg):
    """Once the worker's script answers 404 or 410, the worker is
    unregistered, its caches deleted and the page loaded from the server:
    another site served where the game was is shown, and a game whose
    worker is gone plays from the network. A server's error (503) leaves
    the worker, and the page says it in the console (read in Chromium)."""
    sites = Sites(leg)
    worker_status = []

    def answer(handler):
        if worker_status and os.path.basename(urllib.parse.urlsplit(handler.path).path) == "service-worker.js":
            handler.send_error(worker_status[0])
            return True
        return False

    try:
        other = sites.add("other")
        os.makedirs(other)
        with open(os.path.join(other, "index.html"), "w") as f:
            f.write(ANOTHER_SITE)
        sites.answer = answer
        with session(leg) as browser:
            start_game(leg, browser, sites.url)
            if not browser.evaluate("'serviceWorker' in navigator"):
                raise cannot_here(leg, f"{browser.name} under its driver offers the page no service worker; "
                                       "the other engines show the worker leave")
            try:
                kept = wait_controlled(browser)
            except driver.DriverError as failed:
                if leg.engine == "webkit":
                    raise cannot_here(leg, f"{browser.name}'s automation session never lets the worker control the "
                                      f"page ({failed}); the other engines show the worker leave")
                raise
            # A server's error: the worker stays.
            worker_status[:] = [503]
            asked = len(sites.requests)
            restart(browser, sites.url, leg)
            until(lambda: any(path.split("?")[0].endswith("/service-worker.js") for path in sites.requests[asked:]),
                  "the page's fetch of the worker's script")
            if leg.engine == "chromium":
                warnings = until(lambda: [line for line in console_warnings(browser) if "503" in line],
                                 "a warning in the console for the 503")
                said = f": \"{warnings[0]}\""
            else:
                time.sleep(1)
                said = " (the console is read in Chromium)"
            if not browser.evaluate("navigator.serviceWorker.controller !== null") or veltrisa_caches(browser) != kept:
                raise failure(leg, f"a 503 for the worker's script: the worker "
                                   f"{browser.evaluate('String(navigator.serviceWorker.controller)')}, the caches "
                                   f"{veltrisa_caches(browser)}")
            print(f"    a 503 for the worker's script left the worker and its cache{said}")
            for status, what, site in WORKER_GONE:
                if not browser.evaluate("navigator.serviceWorker.controller !== null"):
                    worker_status[:] = []
                    sites.serve("first")
                    restart(browser, sites.url, leg)
                    wait_controlled(browser)
                worker_status[:] = [status]
                sites.serve(site)
                asked = len(sites.requests)
                browser.navigate("about:blank")
                browser.wait_for("location.href === 'about:blank'", timeout=20, what="the page closed")
                browser.navigate(f"{sites.url}?seed={leg.seed}")
                shown = ("document.title === 'Another site'" if site == "other"
                         else f"({driver.FRAMES_RUN}) > 2")
                try:
                    browser.wait_for(f"navigator.serviceWorker.controller === null && {shown}", timeout=STORE_SECONDS,
                                     what="the server's own page")
                    browser.wait_for("navigator.serviceWorker.getRegistrations().then(r => r.length === 0)",
                                     timeout=20, what="the worker unregistered")
                except driver.DriverError as failed:
                    raise failure(leg, f"{what} ({status} for the worker's script): {failed}; the page shows "
                                       f"{browser.evaluate('document.title')!r}, its worker "
                                       f"{browser.evaluate('String(navigator.serviceWorker.controller)')}")
                left = veltrisa_caches(browser)
                if left:
                    raise failure(leg, f"{what}: the worker's caches {left} are left")
                # The page asked of the server once it had said so.
                after = [urllib.parse.urlsplit(path).path for path in sites.requests[asked:]]
                worker = f"/{sites.path}/service-worker.js"
                gone_at = after.index(worker) if worker in after else len(after)
                if f"/{sites.path}/" not in after[gone_at:]:
                    raise failure(leg, f"{what}: the page was not loaded again from the server (it was asked for "
                                       f"{after})")
                print(f"    {what} ({status} for the worker's script): the worker unregistered, its caches "
                      f"deleted, and the page loaded again from the server: {browser.evaluate('document.title')!r}")
    finally:
        sites.close()


# ---- the controls ----------------------------------------------------------

# A screen larger than the window, as a phone's is than its browser's tab.
SCREEN = (1800, 1100)


@chromium_only("the screen larger than the window is Chromium's flag, and Esc its protocol's key")
def full_screen_enlarges_the_game_and_gives_the_layout_back(leg):
    sites = Sites(leg)
    try:
        with session(leg, flags=[f"--screen-info={{{SCREEN[0]}x{SCREEN[1]}}}"]) as browser:
            start_game(leg, browser, sites.url)
            before = canvas_box(browser)
            browser.click(*control_middle(browser, "full-screen"))
            browser.wait_for("document.fullscreenElement !== null", timeout=10, what="full screen")
            larger = browser.wait_for(f"(r => r.width > {before[2]} ? [r.left, r.top, r.width, r.height] : null)"
                                      "(document.getElementById('canvas').getBoundingClientRect())", timeout=10,
                                      what="the game larger in full screen")
            if browser.evaluate("document.activeElement.id") != "canvas":
                raise failure(leg, "the full-screen control kept the keyboard")
            leg.wait_for_frame(["title.png"], "full-screen-title", tolerance=False)
            for kind in ("rawKeyDown", "keyUp"):
                browser.send("Input.dispatchKeyEvent", type=kind, key="Escape", code="Escape",
                             windowsVirtualKeyCode=27, nativeVirtualKeyCode=27)
            browser.wait_for("document.fullscreenElement === null", timeout=10, what="full screen left with Esc")
            browser.wait_for(f"document.getElementById('canvas').getBoundingClientRect().width === {before[2]}",
                             timeout=10, what="the game's own size again")
            after = canvas_box(browser)
            if after != before:
                raise failure(leg, f"the game at {before} before full screen, at {after} after it")
            print(f"    the game {before[2]:g}x{before[3]:g} CSS px, {larger[2]:g}x{larger[3]:g} in full screen on a "
                  f"{SCREEN[0]}x{SCREEN[1]} screen, and back where it was after Esc")
    finally:
        sites.close()


# Space and Enter as a keyboard gives them: with their characters, which a
# focused button takes as a press.
KEYS = {"Space": dict(key=" ", code="Space", text=" ", windowsVirtualKeyCode=32),
        "Enter": dict(key="Enter", code="Enter", text="\r", windowsVirtualKeyCode=13)}


# The island's terrain as the page's text twin names it, tile by tile: a
# new world is another.
ISLAND = ("[...document.querySelectorAll('#board [role=gridcell]')]"
          ".map(c => (c.textContent.split(': ')[1] || '').split(',')[0])")


def keys_after_the_new_world_control_are_the_games(leg):
    sites = Sites(leg)
    try:
        with session(leg) as browser:
            start_game(leg, browser, sites.url)
            leg.wait_for_frame(["title.png"], "keys-title", tolerance=False)
            click_game(leg, browser, "title")
            leg.wait_for_frame(["crown-prompt.png"], "keys-crown-prompt", tolerance=True)
            x, y = control_middle(browser, "new-world")
            if leg.engine == "chromium":
                browser.click(x, y)

                def press(name):
                    for kind in ("keyDown", "keyUp"):
                        browser.send("Input.dispatchKeyEvent", type=kind,
                                     **{k: v for k, v in KEYS[name].items() if kind == "keyDown" or k != "text"})
            else:
                left, top = browser.page_origin_on_screen()
                browser.display.click(left + x, top + y)

                def press(name):
                    browser.display.key({"Space": "space", "Enter": "Return"}[name])
            leg.wait_for_frame(["new-world-1.png"], "keys-control", tolerance=True)
            focus = browser.evaluate("document.activeElement.id")
            if focus != "canvas":
                raise failure(leg, f"after a click on the new-world control the keyboard is on {focus!r}, "
                                   "not the game")
            # The keys are the game's now (they may crown a creature, and
            # show the game's cursor): the island stays.
            island = browser.evaluate(ISLAND)
            for name in ("Space", "Enter"):
                before = leg.frames_run()
                press(name)
                browser.wait_for(f"({driver.FRAMES_RUN}) > {before + 10}", timeout=30, what=f"frames after {name}")
            if browser.evaluate(ISLAND) != island:
                raise failure(leg, "Space and Enter after the new-world control made another world")
            # The same keys on the control itself do press it: they are real.
            browser.evaluate("document.getElementById('new-world').focus(), true")
            press("Space")
            browser.wait_for(f"JSON.stringify({ISLAND}) !== {json.dumps(json.dumps(island))}", timeout=30,
                             what="Space on the focused control to make a new world")
            print(f"    after the control, the keyboard is on the game's {focus}: Space and Enter made no world; "
                  "Space on the focused control made the next")
    finally:
        sites.close()


# ---- a start that cannot work ----------------------------------------------

NO_WEBGL2 = """
HTMLCanvasElement.prototype.getContext = (made => function (kind, ...rest) {
    return kind === 'webgl2' ? null : made.call(this, kind, ...rest);
})(HTMLCanvasElement.prototype.getContext);
"""
GAME_FILES = re.compile(r"/veltrisa\.[0-9a-f]+\.(js|wasm)$|/images/(?!icon-64\.png)")


def progress_said(browser, sentence, what):
    return browser.wait_for(f"(t => t.includes({sentence!r}) ? t : '')(document.getElementById('progress').innerText)",
                            timeout=60, what=what).strip()


@chromium_only("a browser without WebGL 2 is made through Chromium's protocol (scripts run before the page's); "
               "the page's own checks say the other failed starts")
def a_start_that_cannot_work_is_said_without_waste(leg):
    sites = Sites(leg)
    try:
        build = build_of(sites.first)
        with session(leg) as browser:
            # The program's answer stops after its first half: the time
            # limit holds for the rest of it too.
            sites.stalled.add(f"veltrisa.{build}.wasm")
            browser.navigate(sites.url)
            said = progress_said(browser, "veltrisa.wasm stopped coming", "the stalled program said")
            print(f"    veltrisa.wasm stalled after its first half: \"{said}\" in "
                  f"{browser.evaluate('performance.now()') / 1000:.1f} s")
            sites.stalled.clear()
            os.remove(os.path.join(sites.first, f"veltrisa.{build}.js"))
            browser.navigate(sites.url + "?no-program")
            said = progress_said(browser, "veltrisa.js could not be loaded", "the missing program said")
            time.sleep(1)
            errors = browser.console_errors()
            if errors:
                raise failure(leg, f"with veltrisa.js missing the console has {errors}")
            print(f"    veltrisa.js missing: \"{said}\", and nothing in the console")
            browser.send("Page.addScriptToEvaluateOnNewDocument", source=NO_WEBGL2)
            del sites.requests[:]
            browser.navigate(sites.url + "?no-webgl")
            said = progress_said(browser, "WebGL 2", "the page's word on WebGL 2")
            time.sleep(1)
            fetched = [path for path in sites.requests if GAME_FILES.search(path.split("?")[0])]
            if fetched:
                raise failure(leg, f"without WebGL 2 the page still asked for {fetched}")
            print(f"    without WebGL 2: \"{said}\", and none of the game's files asked for "
                  f"(the server saw {', '.join(sorted(set(sites.requests)))})")
    finally:
        sites.close()


CHECKS = [installable_from_root_and_a_sub_path, plays_offline_after_a_first_visit,
          updates_run_whole_and_never_from_a_broken_build,
          a_failed_second_install_of_a_build_leaves_the_files_the_first_stored, the_worker_leaves_when_its_script_is_gone,
          full_screen_enlarges_the_game_and_gives_the_layout_back,
          keys_after_the_new_world_control_are_the_games, a_start_that_cannot_work_is_said_without_waste]
