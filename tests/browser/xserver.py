"""A virtual X server (Xvfb) for a browser that needs a screen, on the first
display number free, with real input through XTest (xdotool): a key a
player presses goes through the browser's own shortcuts, as a driver's
synthetic key does not."""

import os
import subprocess

from driver import DriverError, OutputWatch, stop

# How long the server may take to name its display.
START_SECONDS = 30


class VirtualScreen:
    def __init__(self, width=1280, height=1024):
        self.process = None
        read, write = os.pipe()
        try:
            # -displayfd: the server takes the first free display and names it.
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
                pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except OSError as failed:
            os.close(read)
            raise DriverError(f"Xvfb could not be started: {failed}")
        finally:
            os.close(write)
        named = OutputWatch(os.fdopen(read))
        number = named.wait_for(r"^\s*(\d+)\s*$", START_SECONDS)
        if not number:
            self.close()
            raise DriverError(f"Xvfb named no display within {START_SECONDS} s")
        self.display = ":" + number.group(1)

    def environment(self):
        return {**os.environ, "DISPLAY": self.display}

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.environment(), check=True, timeout=20)

    def click(self, x, y):
        """A real left click at screen coordinates."""
        x, y = round(x), round(y)
        # xdotool's --sync waits for the pointer to move, for ever where it
        # stands there already (a second click on one spot): it is put a
        # pixel aside first, unsynced.
        self.xdotool("mousemove", str(x + 1 if x < 1 else x - 1), str(y))
        self.xdotool("mousemove", "--sync", str(x), str(y))
        self.xdotool("click", "1")

    def key(self, keys):
        """A real key, e.g. "F5" or "ctrl+F5", to the window with the focus."""
        self.xdotool("key", keys)

    def close(self):
        stop(self.process)
