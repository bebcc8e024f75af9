#!/bin/sh
# A headless run is a pure function of its flags, its replay and its data
# directory: the same replay with the same seed and the same wall-clock start,
# run twice on two fresh directories, stores byte-identical save documents.
# Usage: same_save.sh FROSTWORKS REPLAY WORK_DIR STORED_VALUE_PY
game="$1"
replay="$2"
work="$3"
read_value="$4"
command -v python3 >/dev/null || exit 77
rm -rf "$work"
mkdir -p "$work"
for run in a b; do
    "$game" --headless --replay "$replay" --seed 7 --utc-start 2027-01-01T10:00:00Z --data-dir "$work/$run" >"$work/$run.txt" ||
        { echo "run $run failed"; cat "$work/$run.txt"; exit 1; }
    python3 "$read_value" "$work/$run" PLAYERDATA_JSON >"$work/$run.json" || { echo "run $run stored no document"; exit 1; }
done
cat "$work/a.json"; echo
cmp "$work/a.json" "$work/b.json" || { echo "the two runs stored different documents"; diff "$work/a.json" "$work/b.json"; exit 1; }
# The document is the walk's, not an empty one.
grep -q '"characterInventory"' "$work/a.json" || { echo "the document holds no player"; exit 1; }
