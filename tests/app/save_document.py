"""The save document of a frostworks data directory, as the tests' scripts
edit it: the JSON under PLAYERDATA_JSON in DATA_DIR/prefs.sqlite."""
import json
import sqlite3


def edit(data_dir, change):
    """Calls change(document) on the stored document and stores what it
    leaves; returns change's answer. Raises LookupError when the directory
    holds no saved game."""
    store = sqlite3.connect(f"{data_dir}/prefs.sqlite")
    try:
        row = store.execute("SELECT value FROM prefs WHERE key = 'PLAYERDATA_JSON'").fetchone()
        if not row:
            raise LookupError(f"{data_dir} holds no saved game")
        document = json.loads(row[0])
        answer = change(document)
        store.execute("UPDATE prefs SET value = ? WHERE key = 'PLAYERDATA_JSON'",
                      (json.dumps(document, separators=(",", ":")),))
        store.commit()
        return answer
    finally:
        store.close()
