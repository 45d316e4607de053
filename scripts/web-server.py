#!/usr/bin/env python3
"""Serves the unpacked web zip for scripts/web.sh, with the standard library
alone:

    web-server.py ADDRESS PORT FOLDER

A page holds its script and program under names that carry the build
(page.<build>.js), which never change under that name: the browser keeps
them for a year without asking. Every other file keeps its name from build
to build (index.html, the pictures, the manifest and its icons, the
worker), so each is sent with Cache-Control: no-cache and an ETag made from
its bytes: the browser asks again at each use, and is answered 304 Not
Modified only when the ETag it holds is that of the bytes served now. No
date is sent or read: every file of a zip bears its release time, and a
rebuild of the same version bears the same, so a browser asking whether a
file changed since that time would keep an old index.html that names files
the server no longer has."""

import functools
import hashlib
import http.server
import io
import os
import re
import sys
import urllib.parse

# The build's hash in a name, as make-site.js writes it: page.0123456789ab.js.
BUILD_IN_NAME = re.compile(r"\.[0-9a-f]{12}\.[A-Za-z0-9]+$")
KEPT_FOR_A_YEAR = "public, max-age=31536000, immutable"
ASKED_AGAIN = "no-cache"


def etag(body):
    return '"' + hashlib.sha256(body).hexdigest()[:32] + '"'


def matches(if_none_match, tag):
    """Whether an If-None-Match header names the tag (a weak one counts,
    as the header's comparison says)."""
    for given in (if_none_match or "").split(","):
        given = given.strip()
        if given == "*" or given.removeprefix("W/") == tag:
            return True
    return False


class Site(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".webmanifest": "application/manifest+json", ".wasm": "application/wasm"}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            parts = urllib.parse.urlsplit(self.path)
            if not parts.path.endswith("/"):
                self.send_response(301)
                self.send_header("Location", urllib.parse.urlunsplit(parts._replace(path=parts.path + "/")))
                self.send_header("Content-Length", "0")
                self.end_headers()
                return None
            path = os.path.join(path, "index.html")
        try:
            with open(path, "rb") as f:
                body = f.read()
        except OSError:
            self.send_error(404, "File not found")
            return None
        tag = etag(body)
        fresh = matches(self.headers.get("If-None-Match"), tag)
        self.send_response(304 if fresh else 200)
        self.send_header("ETag", tag)
        self.send_header("Cache-Control", KEPT_FOR_A_YEAR if BUILD_IN_NAME.search(path) else ASKED_AGAIN)
        if fresh:
            self.end_headers()
            return None
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        return io.BytesIO(body)

    def log_message(self, *_):
        pass


def main(arguments):
    if len(arguments) != 3:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    address, port, folder = arguments
    handler = functools.partial(Site, directory=folder)
    with http.server.ThreadingHTTPServer((address, int(port)), handler) as server:
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
