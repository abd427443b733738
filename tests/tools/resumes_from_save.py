#!/usr/bin/env python3
"""resumes_from_save.py GAME: the game in a real window takes consent and a drag from the mouse, wins its first
level, is closed like a window, and on its second run carries on from what the first one saved."""

import json
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing is written into the source tree
from game_window import CONTINUE, Run, has_consent, player_folder, until, virtual_display  # noqa: E402

GAME = sys.argv[1]
LEVEL, MONEY = "__FISHLEVELSAVEKEY__", "__SCORESAVEKEY__"


def main():
    with virtual_display(), tempfile.TemporaryDirectory() as data_home:
        folder = player_folder(data_home)

        def progress():
            try:
                stored = json.loads((folder / "preferences.json").read_text())
            except (OSError, ValueError):
                stored = {}
            return stored.get(LEVEL, 0), stored.get(MONEY, 0)

        first = Run(GAME, data_home)
        until(lambda: first.tap(*CONTINUE) or has_consent(folder), 60, "consent to be saved")
        until(lambda: first.scrub_wheel() or progress()[0] > 0, 120, "the first level to be won")
        first.close()
        saved = progress()
        print("after the first run, level and money:", saved)
        if saved[1] <= 0:
            sys.exit("The level was won but paid nothing")

        second = Run(GAME, data_home)
        time.sleep(8)
        second.close()
        print("after the second run:", progress())
        if progress() != saved or not has_consent(folder):
            sys.exit("The second run did not carry on from the first one's save")
        if damaged := list(folder.glob("*.damaged")):
            sys.exit(f"Set aside as unreadable: {damaged}")


main()
