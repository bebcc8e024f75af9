#!/bin/sh
# A headless run shows the user its summary and, on standard error, only
# warnings and errors: a notification delivered while the game was closed is
# an info line and stays out, a notifications file that can't be read is an
# error and shows.
# Usage: headless_log.sh FROSTWORKS DATA_DIR
game="$1"
dir="$2"
rm -rf "$dir"
mkdir -p "$dir"
cat > "$dir/notifications.json" <<'JSON'
{"nextId": 2, "channels": [{"id": "mainChannel", "name": "Default Channel", "importance": 4, "description": ""}],
 "notifications": [{"id": 1, "channel": "mainChannel", "title": "Missed", "text": "While you were away",
   "fireTime": "2001-01-01 00:00:00.0000000", "smallIcon": "", "largeIcon": ""}]}
JSON
err=$("$game" --headless --seconds 0.1 --data-dir "$dir" 2>&1 >/dev/null) || { echo "the run failed: $err"; exit 1; }
if [ -n "$err" ]; then
    echo "a clean headless run wrote to standard error:"
    echo "$err"
    exit 1
fi
printf 'not json' > "$dir/notifications.json"
err=$("$game" --headless --seconds 0.1 --data-dir "$dir" 2>&1 >/dev/null) || { echo "the run failed: $err"; exit 1; }
echo "$err"
echo "$err" | grep -qF "[error] Notifications:" || { echo "the error did not show"; exit 1; }
