"""The web zip as the browser tests serve it on 127.0.0.1: whole, in a
folder of a site as a player's server would hold it (relative URLs only),
and broken copies, one folder per way of breaking it: a file missing, or
a request the server holds open without ever answering. The program's
files are named here as the page names them, without the build's hash
their served names carry (veltrisa.<hash>.wasm is veltrisa.wasm)."""

import http.server
import os
import re
import shutil
import tempfile
import threading
import zipfile

# The picture the broken copies lack or never send.
PICTURE = "tiles.png"
# How long a check waits for the page's word on a broken copy. The page
# gives a file 10 s to answer; a loaded machine can be slow to say so.
WAIT_FOR_WORD = 60.0


def without_build(name):
    return re.sub(r"\.[0-9a-f]{12}(\.\w+)$", r"\1", name)


def served_name(site, name):
    """The file of the site that the page names `name`."""
    folder = os.path.dirname(name)
    return next(os.path.join(folder, served) for served in os.listdir(os.path.join(site, folder))
                if without_build(served) == os.path.basename(name))


class Sites:
    WHOLE = "games/veltrisa"
    REMOVED = {"no-wasm": "veltrisa.wasm", "no-js": "veltrisa.js", "no-picture": "images/" + PICTURE}
    HELD = {"hold-wasm": "veltrisa.wasm", "hold-js": "veltrisa.js", "hold-picture": "images/" + PICTURE}

    def __init__(self, zip_path):
        self.zip_path = zip_path
        self.folder = tempfile.mkdtemp(prefix="veltrisa-sites-")
        self.server = None
        try:
            whole = os.path.join(self.folder, self.WHOLE)
            with zipfile.ZipFile(zip_path) as archive:
                archive.extractall(whole)
            for name in [*self.REMOVED, *self.HELD]:
                shutil.copytree(whole, os.path.join(self.folder, name))
            for name, removed in self.REMOVED.items():
                site = os.path.join(self.folder, name)
                os.remove(os.path.join(site, served_name(site, removed)))
            self.serve()
        except BaseException:
            self.close()
            raise

    def serve(self):
        held = {f"/{name}/{path}" for name, path in self.HELD.items()}
        stopping = self.stopping = threading.Event()
        folder = self.folder

        class Handler(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=folder, **kwargs)

            def do_GET(self):
                if without_build(self.path.split("?")[0]) in held:
                    stopping.wait(120)
                    return
                super().do_GET()

            def log_message(self, *_):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.server.daemon_threads = True
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def url(self, name=WHOLE):
        """The page of the copy named (the whole game by default)."""
        return f"http://127.0.0.1:{self.server.server_address[1]}/{name}/"

    def close(self):
        if self.server:
            self.stopping.set()
            self.server.shutdown()
            self.server.server_close()
        shutil.rmtree(self.folder, ignore_errors=True)
