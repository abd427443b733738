#!/usr/bin/env python3
"""launch_time.py GAME [TIMES]: seconds from starting the game to its first picture in the window, under a virtual X
server, with a fresh data folder each time. A benchmark: it prints figures and judges nothing."""

import os
import statistics
import struct
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing is written into the source tree
from virtual_display import game_window, virtual_display

GAME, TIMES = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 5


def has_picture(window):
    """Whether the window shows anything but black, which is all that it holds before the game's first frame."""
    dump = subprocess.run(["xwd", "-silent", "-id", window], capture_output=True).stdout
    if len(dump) < 100:
        return False
    header_size, colours = struct.unpack(">I", dump[:4])[0], struct.unpack(">I", dump[76:80])[0]
    pixels = dump[header_size + 12 * colours:]
    return pixels.count(0) < len(pixels) * .9


def launch_seconds():
    with tempfile.TemporaryDirectory() as data_home:
        started = time.monotonic()
        game = subprocess.Popen([GAME], env=dict(os.environ, XDG_DATA_HOME=data_home), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        try:
            window = None
            while time.monotonic() - started < 30:
                if not window:
                    window = game_window()
                elif has_picture(window):
                    return time.monotonic() - started
                time.sleep(.005)
            sys.exit("No picture within 30 s")
        finally:
            game.terminate()
            game.wait()


with virtual_display():
    seconds = [launch_seconds() for _ in range(TIMES)]
print(f"launch to first frame: median {statistics.median(seconds):.3f} s, "
      f"range {min(seconds):.3f} to {max(seconds):.3f} s over {TIMES} launches")
