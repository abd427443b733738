#!/usr/bin/env python3
"""leaves_without_display.py GAME: when its X server dies under it, the game in a real window says so in one line,
saves as a quit does and ends within a few seconds, and what it had saved before is still on disk."""

import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing is written into the source tree
from game_window import CONTINUE, Run, has_consent, player_folder, until, virtual_display  # noqa: E402

GAME = sys.argv[1]
MOST_SECONDS = 5
LINE = "lost its display"


def main():
    with virtual_display() as server, tempfile.TemporaryDirectory() as home, tempfile.TemporaryFile("w+") as errors:
        folder = player_folder(home)
        run = Run(GAME, home, errors)
        until(lambda: run.tap(*CONTINUE) or has_consent(folder), 60, "consent to be saved")
        time.sleep(2)  # the level plays on

        server.kill()
        killed = time.monotonic()
        try:
            code = run.process.wait(timeout=MOST_SECONDS)
        except subprocess.TimeoutExpired:
            run.process.kill()
            sys.exit(f"The game was still running {MOST_SECONDS} s after its display had gone")
        print(f"ended with {code} after {time.monotonic() - killed:.2f} s")

        errors.seek(0)
        said = [line for line in errors.read().splitlines() if LINE in line]
        if len(said) != 1 or code == 0:
            sys.exit(f"Expected one line with \"{LINE}\" and a failure, got {said} and {code}")
        if not has_consent(folder):
            sys.exit("The consent given before is not on disk")
        # Only the way out sends this: the game did save as it quit.
        if "SDK_APP_WENT_BG" not in (folder / "analytics-a.jsonl").read_text():
            sys.exit("The game did not go through its quit")
        if damaged := list(folder.glob("*.damaged*")):
            sys.exit(f"Set aside as unreadable: {damaged}")


main()
