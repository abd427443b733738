"""A private X server for the game's window, for the tests and benchmarks that need a real one."""

import contextlib
import os
import subprocess
import time


@contextlib.contextmanager
def virtual_display():
    """Runs an X server on a free display, which DISPLAY names until it is stopped, and gives its process."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as announced:
        os.environ["DISPLAY"] = ":" + announced.readline().strip()
    try:
        yield server
    finally:
        server.terminate()
        server.wait()


def game_window():
    """The id of the game's window, once it is shown; None before."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Glimwash$"], capture_output=True,
                           text=True).stdout.split()
    return found[0] if found else None
