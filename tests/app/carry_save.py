#!/usr/bin/env python3
"""Gives the player of a saved game items to carry: sets the carried amount
of one coin type in the save document of a frostworks data directory.

Usage: carry_save.py DATA_DIR COIN AMOUNT   (COIN 0 ice cream, 1 money, 2 gems)
"""
import sys

from save_document import edit


def main():
    data_dir, coin, amount = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])

    def carry(document):
        for entry in document["characters"][0]["characterInventory"]:
            if entry["coin"] == coin:
                entry["amount"] = amount

    edit(data_dir, carry)
    return 0


if __name__ == "__main__":
    sys.exit(main())
