#!/usr/bin/python3
"""The web build's figures, printed: what the page loads (raw and gzipped,
per file, against the goal of 450 KB gzipped), the time from navigation to
the first title frame in headless Chromium, the game's frame in the browser
(logic plus draw submission, median of 600 frames) with the heap's growth
over those frames, and in each browser engine the game's frames and the
animation frames a second, at the screen's rate and with the browser's own
limit on it off.

usage: web_figures.py SITE_FOLDER [RUNS] [ENGINE...]
SITE_FOLDER is the unpacked zip, served here on 127.0.0.1 as a cross-origin
isolated page, where the browser's clock counts in microseconds rather than
in tenths of a millisecond."""

import functools
import gzip
import http.server
import os
import statistics
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402
import driver  # noqa: E402
from app_checks import kept_by_worker  # noqa: E402

FRAMES = 600
BROWSER_START_SECONDS = 3
GOAL_KILOBYTES = 450
RATE_SECONDS = 4
# The game's frames for a new board to rise and come to rest.
RISE_FRAMES = 120

# Installed before the page's own script: notes the time of the first frame
# the game has run, from the navigation's start (performance.now()'s zero).
FIRST_FRAME_WATCH = """
(function watch() {
    if ((%s) > 0) {
        window.veltrisaFirstFrameAt = performance.now();
        return;
    }
    requestAnimationFrame(watch);
})();
""" % devtools.FRAMES_RUN


def wait_for_frames(browser, count, what):
    start = browser.evaluate(driver.FRAMES_RUN)
    browser.wait_for(f"({driver.FRAMES_RUN}) >= {start + count}", timeout=60, what=what)


def kilobytes(size):
    return f"{size / 1024:8.1f} KB"


def transfer_sizes(site):
    # What a first visit loads: the page and every file the worker keeps
    # for playing offline, and the worker itself.
    files = kept_by_worker(site) + ["service-worker.js"]
    print(f"{'what a first visit loads':34} raw        gzipped (-9)")
    total_raw = total_packed = 0
    for name in files:
        with open(os.path.join(site, name), "rb") as f:
            data = f.read()
        packed = len(gzip.compress(data, 9, mtime=0))
        total_raw += len(data)
        total_packed += packed
        print(f"  {name:32} {kilobytes(len(data))} {kilobytes(packed)}")
    verdict = "within" if total_packed <= GOAL_KILOBYTES * 1024 else "OVER"
    print(f"  {'all of it':32} {kilobytes(total_raw)} {kilobytes(total_packed)}   "
          f"({verdict} the goal of at most {GOAL_KILOBYTES} KB gzipped)")


def time_to_title(url, runs):
    times = []
    steps = []
    for _ in range(runs):
        # A new browser each time: nothing cached, and no WebGL made before.
        # A player's browser is running before the link is opened, so this
        # one is given the seconds its own start-up work takes (on two
        # cores it would otherwise share them with the page).
        with devtools.Browser() as browser:
            browser.send("Page.addScriptToEvaluateOnNewDocument", source=FIRST_FRAME_WATCH)
            time.sleep(BROWSER_START_SECONDS)
            browser.navigate(url)
            times.append(browser.wait_for("window.veltrisaFirstFrameAt", timeout=30, what="the title frame"))
            steps.append(browser.evaluate(
                "[['page parsed', performance.getEntriesByType('navigation')[0].domInteractive]]"
                ".concat(performance.getEntriesByType('mark').map(m => [m.name.replace('veltrisa: ', ''), m.startTime]))"
                ".concat([['title frame', window.veltrisaFirstFrameAt]])"))
    print(f"time to the title frame        median {statistics.median(times):6.0f} ms of {runs} fresh loads "
          f"(from {min(times):.0f} to {max(times):.0f} ms; goal: under 1000 ms)")
    fastest = steps[times.index(min(times))]
    print("  the fastest load, step by step: " +
          ", ".join(f"{name} {at:.0f} ms" for name, at in sorted(fastest, key=lambda step: step[1])))


def frame_time(url):
    with devtools.Browser() as browser:
        browser.navigate(url + "?seed=7")
        browser.wait_for(f"({devtools.FRAMES_RUN}) > 10", timeout=30, what="the game")
        box = browser.evaluate("(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
                               " return [r.left, r.top]; })()")
        browser.click(box[0] + 400, box[1] + 240)  # the title's click: the board rises
        wait_for_frames(browser, RISE_FRAMES, "the board to rise")
        # As the desktop's figure is taken: the panel open over the board,
        # here by crowning seed 7's first creature and clicking it again
        # (veltrisa_browser_frames 7 names where it stands).
        for _ in range(2):
            browser.click(box[0] + 496, box[1] + 160)
            wait_for_frames(browser, 30, "the click's frames")
        start = browser.evaluate("Module._veltrisa_web_frame_count()")
        heap_before = browser.evaluate("Module._veltrisa_web_heap_bytes()")
        browser.wait_for(f"Module._veltrisa_web_frame_count() >= {start + FRAMES}", timeout=60,
                         what=f"{FRAMES} frames")
        heap_after = browser.evaluate("Module._veltrisa_web_heap_bytes()")
        times = browser.evaluate(f"Array.from({{length: {FRAMES}}}, (_, i) => Module._veltrisa_web_frame_milliseconds(i))")
        frames_per_second = browser.frame_rates(2)["game"]
    print(f"frame in the browser           median {statistics.median(times) * 1000:6.0f} us of {FRAMES} frames "
          f"(panel open; logic plus draw submission; mean {statistics.mean(times) * 1000:.0f} us, 90th percentile "
          f"{statistics.quantiles(times, n=10)[-1] * 1000:.0f} us), {frames_per_second:.0f} frames a second")
    print(f"heap over those frames         {heap_after - heap_before:+d} bytes ({heap_before} bytes in use)")


def frame_rates(url, engines):
    """The game's frames a second over wall time, and the browser's
    animation frames, on the board a few seconds after the title's click."""
    print(f"frames a second, over {RATE_SECONDS} s on the board (game frames / animation frames)")
    for engine in engines:
        for unlimited in (False, True):
            limit_off = driver.driver_class(engine).frame_rate_limit_off
            if unlimited and limit_off is None:
                print(f"  {engine:9} limit off:   not possible ({driver.driver_class(engine).name} has no setting for "
                      "it: its animation frames follow the screen's refresh)")
                continue
            started = time.monotonic()
            label = f"  {engine:9} {'limit off:' if unlimited else 'limited:':12}"
            try:
                with driver.start(engine, unlimited_frame_rate=unlimited) as browser:
                    browser.navigate(url + "?seed=7")
                    browser.wait_for(f"({driver.FRAMES_RUN}) > 10", timeout=90, what="the game")
                    box = browser.evaluate("(() => { const r = document.getElementById('canvas')"
                                           ".getBoundingClientRect(); return [r.left, r.top]; })()")
                    browser.click(box[0] + 400, box[1] + 240)  # the title's click: the board rises
                    wait_for_frames(browser, RISE_FRAMES, "the board to rise")
                    rates = browser.frame_rates(RATE_SECONDS)
            except driver.DriverError as failed:  # the other engines' figures are still printed
                print(f"{label} not measured: {failed}", flush=True)
                continue
            how = f"limit off ({limit_off})" if unlimited else "at the screen's rate"
            print(f"{label} {rates['game']:6.1f} game, {rates['animation']:6.1f} animation frames a second "
                  f"({how}; {time.monotonic() - started:.0f} s)", flush=True)


class IsolatedFiles(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()

    def log_message(self, *_):
        pass


def main():
    if len(sys.argv) < 2 or any(engine not in driver.ENGINES for engine in sys.argv[3:]):
        print(__doc__, file=sys.stderr)
        return 2
    site = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) >= 3 else 5
    engines = sys.argv[3:] or driver.ENGINES
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(IsolatedFiles, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    try:
        transfer_sizes(site)
        time_to_title(url, runs)
        frame_time(url)
        frame_rates(url, engines)
    finally:
        server.shutdown()
    with open("/proc/loadavg") as f:
        print(f"(load average of this machine meanwhile: {' '.join(f.read().split()[:3])})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
