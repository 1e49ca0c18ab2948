#!/usr/bin/env python3
"""Plays every stage the autopilot knows, headless, and prints what each took and paid.

    scripts/autopilot-figures.py [build/app/redline]

Per stage: the game time the stage took, the real time the scenario ran (the game's own
figure) and the whole run of the command (start-up and scene building included), the speed-up
over real time, and the coins and XP the stage paid on a fresh save (10000 coins to start).
"""
import re
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

STAGES = ["drag-race", "free-roam", "hide-and-seek-1", "hide-and-seek-2", "fuel-burner", "lightning-fast", "track-race",
          "speed-limit", "highest-point"]
START_COINS = 10000
SUMMARY = re.compile(r"([\d.]+) s of game time in ([\d.]+) s")
FLOAT_KEY = 1  # the key store's kind of a float, kept as its bits


def saved(folder, key):
    with sqlite3.connect(Path(folder) / "keys.db") as db:
        row = db.execute("select type, value from keys where key = ?", (key,)).fetchone()
    if row is None:
        return 0
    kind, value = row
    return struct.unpack("f", struct.pack("i", int(value)))[0] if kind == FLOAT_KEY else value


def play(redline, stage):
    with tempfile.TemporaryDirectory() as folder:
        began = time.monotonic()
        run = subprocess.run([redline, "--headless", "--data-dir", folder, "--autopilot", stage],
                             capture_output=True, text=True, env={"ALSOFT_DRIVERS": "null"})
        whole = time.monotonic() - began
        found = SUMMARY.search(run.stderr)
        if run.returncode != 0 or not found:
            sys.exit(f"{stage} failed:\n{run.stderr[-2000:]}")
        game, real = float(found.group(1)), float(found.group(2))
        return game, real, whole, saved(folder, "Coins") - START_COINS, saved(folder, "XP")


def main():
    redline = sys.argv[1] if len(sys.argv) > 1 else "build/app/redline"
    print(f"{'stage':16} {'game s':>8} {'real s':>7} {'run s':>6} {'x real':>7} "
          f"{'coins':>6} {'XP':>5}")
    for stage in STAGES:
        game, real, whole, coins, xp = play(redline, stage)
        print(f"{stage:16} {game:8.1f} {real:7.2f} {whole:6.2f} {game / real:7.0f} "
              f"{coins:6d} {xp:5.0f}")


if __name__ == "__main__":
    main()
