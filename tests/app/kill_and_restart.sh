#!/bin/sh
# Starts the game on a fresh data directory, kills it with SIGKILL once its
# store exists and it has been running for a second (so the save checks have
# been writing), then starts it again on the same directory: the kept
# document must load, the game must start and show the level RESTART_SECONDS
# of game time in (once play has begun).
# Usage: kill_and_restart.sh FROSTWORKS DATA_DIR RESTART_SECONDS
game="$1"
dir="$2"
restart="$3"
rm -rf "$dir"
mkdir -p "$dir"
# Headless game time runs far ahead of the wall clock (600 s take about half
# a second), so the run is long enough to be still going when it is killed.
"$game" --headless --seconds 36000 --data-dir "$dir" >/dev/null 2>&1 &
pid=$!
waited=0
while [ ! -f "$dir/prefs.sqlite" ]; do
    sleep 0.2
    waited=$((waited + 1))
    if [ $waited -ge 100 ]; then
        echo "the store was never created"
        kill -9 $pid 2>/dev/null
        exit 1
    fi
done
sleep 1
kill -9 $pid || { echo "the run had ended before it was killed"; exit 1; }
wait $pid 2>/dev/null
out=$("$game" --headless --seconds "$restart" --data-dir "$dir" 2>&1)
code=$?
echo "$out"
[ $code -eq 0 ] || { echo "the restart ended with status $code"; exit 1; }
echo "$out" | grep -q '^level Level1: progression' || { echo "the restart shows no level"; exit 1; }
# A document that loaded whole was neither backed up nor started anew.
if echo "$out" | grep -q "can't be read\|is kept under"; then echo "the kept document did not load"; exit 1; fi
