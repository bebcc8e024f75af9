#!/bin/sh
# Everything hired: a first run writes a fresh save, hire_all_save.py opens
# every area and buys every assistant with all its upgrades, and a second
# run plays on (both with the first seed and a fixed wall clock). Its
# summary lists each of the layout's assistants, carrying by its level-2
# capacity, away from where the layout puts it, having delivered items.
# Usage: assistants_hired.sh FROSTWORKS DATA_DIR ASSET_DIR HIRE_SCRIPT FIRST_SECONDS SECONDS
game="$1"
dir="$2"
assets="$3"
hire="$4"
rm -rf "$dir"
"$game" --headless --seconds "$5" --seed 1 --utc-start '2027-01-01 10:00:00' --data-dir "$dir" >/dev/null || { echo "the first run failed"; exit 1; }
python3 "$hire" "$dir" "$assets" || exit 1
out=$("$game" --headless --seconds "$6" --seed 1 --utc-start '2027-01-01 10:01:00' --data-dir "$dir") || { echo "$out"; echo "the hired run failed"; exit 1; }
echo "$out"
expected=$(python3 -c '
import json, sys
layout = json.load(open(sys.argv[1] + "/Scenes/1-Game.json"))
tuning = json.load(open(sys.argv[1] + "/GameParameters.json"))
for a in layout["assistants"]:
    p = a["position"]
    capacity = tuning["slowNpcCarryCapacityUpgrade2" if a.get("useSlowValues") else "npcCarryCapacityUpgrade2"]
    print(a["id"], capacity, "(%.2f, %.2f, %.2f)" % (p.get("x", 0), p.get("y", 0), p.get("z", 0)))
' "$assets") || exit 1
[ -n "$expected" ] || { echo "the layout has no assistants"; exit 1; }
echo "$expected" | while read -r id capacity start; do
    line=$(echo "$out" | sed -n '/^  assistants:$/,/^  [a-z]/p' | grep "^    $id: ")
    [ -n "$line" ] || { echo "$id is not in the summary's assistants"; exit 1; }
    echo "$line" | grep -qE " route .* -> .*, carrying .* of $capacity, at " || { echo "$id does not carry $capacity"; exit 1; }
    echo "$line" | grep -qF "at $start" && { echo "$id is still at its start $start"; exit 1; }
    echo "$line" | grep -qE ", delivered [1-9][0-9]*$" || { echo "$id has delivered nothing"; exit 1; }
done || exit 1
