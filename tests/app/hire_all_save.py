#!/usr/bin/env python3
"""Hires every assistant of a saved game's first level: opens all its areas,
buys each production area's first slot and every shop upgrade the level's
assistants name (their hire and their speed and capacity upgrades). Edits
the save document of a frostworks data directory that an earlier run wrote,
reading the level's layout and configuration from the assets.

With --chef-due the chef's wait is over too: he comes out of the kitchen as
soon as the level has started.

Usage: hire_all_save.py DATA_DIR ASSET_DIR [--chef-due]
"""
import json
import sys

from save_document import edit

UPGRADE_FIELDS = ("unlock", "speedUpgrade1", "speedUpgrade2", "capacityUpgrade1", "capacityUpgrade2")


def read(path):
    with open(path) as f:
        return json.load(f)


def main():
    data_dir, asset_dir = sys.argv[1], sys.argv[2]
    chef_due = "--chef-due" in sys.argv[3:]
    layout = read(f"{asset_dir}/Scenes/1-Game.json")
    config = read(f"{asset_dir}/{layout['levelConfig']}.json")
    hired = {a[field] for a in layout.get("assistants", []) for field in UPGRADE_FIELDS if a.get(field)}

    def hire(document):
        missing = hired - {entry["id"] for entry in document["shopUpgrades"]}
        if not hired or missing:
            raise LookupError(f"the save lists no shop record for {sorted(missing) or 'any assistant'}")
        for entry in document["shopUpgrades"]:
            if entry["id"] in hired:
                entry["purchased"] = True
        if chef_due:
            # A stamp an hour before the save's own: his wait is long over.
            document["chefLastTime"] = "2027-01-01 09:00:00"
        for tag in document["unlockAreas"][0]["unlockAreas"]:
            tag.update(completed=True, active=False)
        # Slot 0 bought: the tag up is slot 1's, at its full price.
        for station, resource in zip(document["stations"][0]["stations"], config["resourceConfigs"]):
            if station["unlockIndex"] == 0 and len(resource["nextStationsCost"]) > 1:
                price = resource["nextStationsCost"][1]["coinAmounts"]
                station["unlockIndex"] = 1
                station["slotConsumer"] = {"remaining": [{"coin": c["coinType"], "amount": c["amount"]} for c in price],
                                           "completed": False, "active": True}

    try:
        edit(data_dir, hire)
    except LookupError as e:
        print(e)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
