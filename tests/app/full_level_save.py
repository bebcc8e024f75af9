#!/usr/bin/env python3
"""Checks that a frostworks data directory's saved game has the first level
bought whole: every area tag, every production area's slots and upgrades and
every museum piece, as the level's configuration in the assets counts them;
and, when asked, the saved name, the rate-us state, the first-run chat
finished (the store's "tutorialCompleted" is 1) and, each named with
--purchased, those shop upgrades (by shopName). Prints what is missing and
exits 1 when anything is.

With --opening-only, only what is asked is checked (a run cut short).

Usage: full_level_save.py DATA_DIR ASSET_DIR [--opening-only] [--nickname NAME] [--rate-us-state N] [--tutorial-completed]
                          [--purchased SHOPNAME]...
"""
import argparse
import json
import sqlite3
import sys


def read(path):
    with open(path) as f:
        return json.load(f)


def stored(data_dir, key):
    store = sqlite3.connect(f"file:{data_dir}/prefs.sqlite?mode=ro", uri=True)
    try:
        row = store.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
    finally:
        store.close()
    return row[0] if row else None


def saved_game(data_dir):
    text = stored(data_dir, "PLAYERDATA_JSON")
    if text is None:
        raise LookupError(f"{data_dir} holds no saved game")
    return json.loads(text)


def whole_level_missing(document, config):
    missing = []
    for i, tag in enumerate(document["unlockAreas"][0]["unlockAreas"]):
        if not tag["completed"]:
            missing.append(f"area tag {i}")
    if len(document["unlockAreas"][0]["unlockAreas"]) != len(config["unlockAreaCosts"]):
        missing.append("an area tag the save does not list")
    stations = document["stations"][0]["stations"]
    if len(stations) != len(config["resourceConfigs"]):
        missing.append("a production area the save does not list")
    for i, (station, resource) in enumerate(zip(stations, config["resourceConfigs"])):
        if station["unlockIndex"] < len(resource["nextStationsCost"]):
            missing.append(f"area {i}: {station['unlockIndex']} of {len(resource['nextStationsCost'])} slots")
        if station["level"] < len(resource["upgrades"]):
            missing.append(f"area {i}: {station['level']} of {len(resource['upgrades'])} upgrades")
    pieces = document["museums"][0]["decorations"]
    if len(pieces) != len(config["galleryPurchases"]):
        missing.append("a museum piece the save does not list")
    for i, piece in enumerate(pieces):
        if not piece["completed"]:
            missing.append(f"museum piece {i}")
    return missing


def asked_missing(document, catalogue, nickname, rate_us_state, purchased):
    missing = []
    if nickname is not None and document.get("nickname") != nickname:
        missing.append(f"the name {nickname!r} (saved: {document.get('nickname')!r})")
    if rate_us_state is not None and document.get("rateUsState") != rate_us_state:
        missing.append(f"the rate-us state {rate_us_state} (saved: {document.get('rateUsState')})")
    ids = {u["shopName"]: u["id"] for u in catalogue["upgrades"]}
    bought = {u["id"] for u in document["shopUpgrades"] if u["purchased"]}
    for name in purchased:
        if name not in ids:
            missing.append(f"{name}: no such shop upgrade")
        elif ids[name] not in bought:
            missing.append(f"shop upgrade {name}")
    return missing


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("data_dir")
    parser.add_argument("asset_dir")
    parser.add_argument("--opening-only", action="store_true")
    parser.add_argument("--nickname")
    parser.add_argument("--rate-us-state", type=int)
    parser.add_argument("--tutorial-completed", action="store_true")
    parser.add_argument("--purchased", action="append", default=[])
    args = parser.parse_args()
    layout = read(f"{args.asset_dir}/Scenes/1-Game.json")
    config = read(f"{args.asset_dir}/{layout['levelConfig']}.json")
    catalogue = read(f"{args.asset_dir}/UpgradeList.json")
    try:
        document = saved_game(args.data_dir)
        missing = [] if args.opening_only else whole_level_missing(document, config)
        missing += asked_missing(document, catalogue, args.nickname, args.rate_us_state, args.purchased)
        if args.tutorial_completed and str(stored(args.data_dir, "tutorialCompleted")) != "1":
            missing.append("the first-run chat")
    except (LookupError, sqlite3.Error, KeyError, IndexError) as e:
        print(f"no whole saved game: {e}")
        return 1
    for part in missing:
        print(f"missing: {part}")
    if not missing:
        print("the saved game has all that was asked" if args.opening_only else "the first level is bought whole")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
