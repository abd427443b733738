"""The game in a real window on a private X server, driven by the mouse as a person would."""

import ctypes
import json
import math
import os
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
from virtual_display import game_window, virtual_display  # noqa: E402,F401

CONTINUE = (.69, .565)  # the consent popup's answer, as a share of the window
ROWS = (.85, .5, .15, -.2, -.55, -.85)  # of the wheel's radius, top to bottom


def until(condition, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if found := condition():
            return found
        time.sleep(.25)
    sys.exit(f"Gave up waiting for {what}")


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], capture_output=True, text=True).stdout.split()


def close_window(window):
    """Asks as a window manager does, which the game takes as a press of the close button."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("padding", ctypes.c_long * 24)]

    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    message = ClientMessage(type=33, window=window, format=32,
                            message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", 0))
    message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(message))
    x11.XCloseDisplay(display)


def player_folder(data_home):
    return Path(data_home) / "zembrix" / "glimwash"


def has_consent(folder):
    try:
        return json.loads((folder / "playerData.bin").read_bytes().decode("utf-16-le")).get("USER_CONSENT")
    except (OSError, ValueError):
        return False


class Run:
    """One launch of the game, with its window. `errors` is a file for what it prints there."""

    def __init__(self, game, data_home, errors=subprocess.DEVNULL):
        self.process = subprocess.Popen([game], env=dict(os.environ, XDG_DATA_HOME=data_home),
                                        stdout=subprocess.DEVNULL, stderr=errors)
        self.window = until(game_window, 60, "a window")
        geometry = dict(word.split("=") for word in xdotool("getwindowgeometry", "--shell", self.window))
        self.size = int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def point(self, across, down):
        return round(across * self.size[0]), round(down * self.size[1])

    def tap(self, across, down):
        xdotool("mousemove", "--window", self.window, *self.point(across, down), "click", "1")

    def scrub_wheel(self):
        """Strokes from side to side across the middle of the window, as a person cleans the wheel."""
        reach, step = .19 * self.size[0], 6
        middle = self.point(.5, .5)
        words, at, side = ["mousemove", "--window", self.window, *middle, "mousedown", "1"], middle, 1
        for row in ROWS + tuple(reversed(ROWS)):
            for _ in range(2):
                goal = (middle[0] + side * reach * math.sqrt(1 - row * row), middle[1] - reach * row)
                steps = max(1, round(math.dist(at, goal) / step))
                for i in range(1, steps + 1):
                    x, y = (round(a + (b - a) * i / steps) for a, b in zip(at, goal))
                    words += ["mousemove", "--window", self.window, x, y, "sleep", .016]
                at, side = goal, -side
        xdotool(*words, "mouseup", "1")

    def close(self):
        close_window(int(self.window))
        if self.process.wait(timeout=60) != 0:
            sys.exit(f"The game ended with {self.process.returncode}")
