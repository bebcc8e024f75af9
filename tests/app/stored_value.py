#!/usr/bin/env python3
"""Prints the value a frostworks data directory's store holds under KEY
(nothing, and status 1, when the key is absent).

Usage: stored_value.py DATA_DIR KEY
"""
import sqlite3
import sys


def main():
    data_dir, key = sys.argv[1], sys.argv[2]
    store = sqlite3.connect(f"file:{data_dir}/prefs.sqlite?mode=ro", uri=True)
    row = store.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
    if row is None:
        return 1
    sys.stdout.write(str(row[0]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
