#!/usr/bin/env python3
"""scripts/web-server.py, the server of scripts/web.sh, run as web.sh runs
it on a folder laid out as the web zip: what it answers to a browser's
first and conditional requests, and above all that a file rebuilt with the
same size and time is never answered 304 to a browser that holds the old
bytes."""

import email.utils
import http.client
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest

SERVER = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                      "scripts", "web-server.py")
# Every file of a zip bears its release time.
RELEASE_TIME = 1_700_000_000
FILES = {"index.html": b"<!doctype html><title>Veltrisa</title><script src=page.0123456789ab.js></script>",
         "page.0123456789ab.js": b"'use strict';",
         "veltrisa.0123456789ab.wasm": b"\0asm\1\0\0\0",
         "manifest.webmanifest": b"{}",
         "service-worker.js": b"var build = '0123456789ab';",
         "images/tiles.png": b"\x89PNG tiles",
         "games/veltrisa/index.html": b"<title>a copy in a sub-folder</title>"}
FIXED = "no-cache"
FOR_A_YEAR = "public, max-age=31536000, immutable"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class WebServerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="veltrisa-web-server-")
        for name, body in FILES.items():
            cls.write(name, body)
        cls.port = free_port()
        cls.server = subprocess.Popen([sys.executable, SERVER, "127.0.0.1", str(cls.port), cls.folder])
        deadline = time.monotonic() + 30
        while True:
            try:
                socket.create_connection(("127.0.0.1", cls.port), timeout=1).close()
                break
            except OSError:
                if cls.server.poll() is not None or time.monotonic() > deadline:
                    raise
                time.sleep(0.05)

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait(10)
        shutil.rmtree(cls.folder, ignore_errors=True)

    @classmethod
    def write(cls, name, body):
        path = os.path.join(cls.folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(body)
        os.utime(path, (RELEASE_TIME, RELEASE_TIME))

    def get(self, path, method="GET", headers=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        try:
            connection.request(method, path, headers=headers or {})
            answer = connection.getresponse()
            return answer.status, answer.headers, answer.read()
        finally:
            connection.close()

    def test_first_requests(self):
        # path: (status, Cache-Control, Content-Type, body)
        cases = {
            "/": (200, FIXED, "text/html", FILES["index.html"]),
            "/index.html?seed=7": (200, FIXED, "text/html", FILES["index.html"]),
            "/page.0123456789ab.js": (200, FOR_A_YEAR, "text/javascript", FILES["page.0123456789ab.js"]),
            "/veltrisa.0123456789ab.wasm": (200, FOR_A_YEAR, "application/wasm",
                                            FILES["veltrisa.0123456789ab.wasm"]),
            "/manifest.webmanifest": (200, FIXED, "application/manifest+json", FILES["manifest.webmanifest"]),
            "/service-worker.js": (200, FIXED, "text/javascript", FILES["service-worker.js"]),
            "/images/tiles.png": (200, FIXED, "image/png", FILES["images/tiles.png"]),
            "/games/veltrisa/": (200, FIXED, "text/html", FILES["games/veltrisa/index.html"]),
        }
        for path, (status, cache, kind, body) in cases.items():
            with self.subTest(path=path):
                got_status, headers, got_body = self.get(path)
                self.assertEqual((got_status, headers["Cache-Control"], got_body), (status, cache, body))
                self.assertIn(kind, headers["Content-Type"].replace("application/javascript", "text/javascript"))
                self.assertRegex(headers["ETag"], r'^"[0-9a-f]{32}"$')
                self.assertIsNone(headers["Last-Modified"])

    def test_what_is_not_a_file(self):
        for path, status in {"/missing.png": 404, "/games/veltrisa": 301, "/images/": 404,
                             "/../web_server_test.py": 404, "/index.html/": 404}.items():
            with self.subTest(path=path):
                got, headers, _ = self.get(path)
                self.assertEqual(got, status)
                if status == 301:
                    self.assertEqual(headers["Location"], "/games/veltrisa/")

    def test_304_only_to_the_etag_of_the_bytes_served_now(self):
        _, headers, _ = self.get("/index.html")
        tag = headers["ETag"]
        self.assertIsNotNone(tag)
        later = email.utils.formatdate(RELEASE_TIME + 86400, usegmt=True)
        # headers of the browser's request: whether the answer is 304
        cases = [
            ({"If-None-Match": tag}, True),
            ({"If-None-Match": "W/" + tag}, True),
            ({"If-None-Match": f'"0000", {tag}'}, True),
            ({"If-None-Match": "*"}, True),
            ({"If-None-Match": '"0000"'}, False),
            ({"If-Modified-Since": later}, False),
            ({"If-None-Match": '"0000"', "If-Modified-Since": later}, False),
        ]
        for headers, not_modified in cases:
            with self.subTest(headers=headers):
                status, answer, body = self.get("/index.html", headers=headers)
                if not_modified:
                    self.assertEqual((status, body, answer["ETag"], answer["Cache-Control"]), (304, b"", tag, FIXED))
                else:
                    self.assertEqual((status, body), (200, FILES["index.html"]))

    def test_a_rebuild_with_the_same_size_and_time_is_sent_whole(self):
        old = FILES["service-worker.js"]
        _, held, _ = self.get("/service-worker.js")
        # What a browser asks with: the validators it was given.
        asked = {name: held[given] for name, given in (("If-None-Match", "ETag"),
                                                       ("If-Modified-Since", "Last-Modified")) if held[given]}
        new = old.replace(b"0123456789ab", b"ba9876543210")
        self.write("service-worker.js", new)
        try:
            for method, body in (("GET", new), ("HEAD", b"")):
                with self.subTest(method=method):
                    status, answer, got = self.get("/service-worker.js", method, asked)
                    self.assertEqual((status, got), (200, body))
                    self.assertNotEqual(answer["ETag"], held["ETag"])
        finally:
            self.write("service-worker.js", old)


if __name__ == "__main__":
    unittest.main()
