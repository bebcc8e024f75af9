#!/usr/bin/env python3
"""Gives the player of a saved game items to carry: sets the carried amount
of one coin type in the save document of a frostworks data directory.

Usage: carry_save.py DATA_DIR COIN AMOUNT   (COIN 0 ice cream, 1 money, 2 gems)
"""
import json
import sqlite3
import sys


def main():
    data_dir, coin, amount = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    store = sqlite3.connect(f"{data_dir}/prefs.sqlite")
    (text,) = store.execute("SELECT value FROM prefs WHERE key = 'PLAYERDATA_JSON'").fetchone()
    document = json.loads(text)
    for entry in document["characters"][0]["characterInventory"]:
        if entry["coin"] == coin:
            entry["amount"] = amount
    store.execute("UPDATE prefs SET value = ? WHERE key = 'PLAYERDATA_JSON'",
                  (json.dumps(document, separators=(",", ":")),))
    store.commit()
    return 0


if __name__ == "__main__":
    sys.exit(main())
