#pragma once
// Reads and writes the save document under one key of the key-value store;
// nothing else writes that key. The document is PlayerDirector's state as
// its DocumentFields declare it: each key once, in the document's order,
// bound to the state it saves, with its rule (below). Writing, reading, the
// first-run values and the load check all come from that one declaration.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/coin_type.h"
#include "engine/json/json.h"
#include "flow/records/load_check.h"

namespace game {

class LevelConfig;
class PlayerDirector;

// The rules a saved field is declared with: the value it has on a first run
// and how a loaded value is checked. A rule's `since` is the document
// version that added the key; an older document without it sets it up as a
// first run, quietly.
namespace saved {

// A value that may hold anything of its type (a flag, a name): `firstRun`
// on a first run.
template <class T>
struct Plain {
    T firstRun{};
    int32_t since = 1;
};

// An integer or enumeration in [low, high]; a loaded value outside it reads
// as `unknown`. `firstRun` on a first run.
template <class T>
struct InRange {
    T low{};
    T high{};
    T unknown{};
    T firstRun{};
    int32_t since = 1;
};

// A UTC text stamp, "yyyy-MM-dd HH:mm:ss"; `firstRun` gives it on a first
// run, and a loaded text that is not a date starts as on a first run.
struct Stamp {
    std::string (*firstRun)() = nullptr;
    int32_t since = 1;
};

// The bought shop upgrades: one unbought entry per catalogue entry on a
// first run.
struct ShopList {
    int32_t since = 1;
};

// One record per level of the level list, each checked against its level's
// configuration; the director appends the records of levels the list lacks.
struct PerLevel {
    int32_t since = 1;
};

}  // namespace saved

class DataManager {
public:
    static constexpr std::string_view kPlayerDataKey = "PLAYERDATA_JSON";
    // A document that could not be taken over whole is kept under this key
    // followed by "_" and the UTC time of the load, before anything
    // overwrites it.
    static constexpr std::string_view kBackupKeyPrefix = "PLAYERDATA_JSON_BACKUP";
    // The layout version of the document, kept beside it in the store (a
    // document without it is of version 1, the first layout). A change of
    // layout raises it; the rule of a key added later names the version that
    // added it.
    static constexpr std::string_view kVersionKey = "PLAYERDATA_JSON_VERSION";
    static constexpr int32_t kDocumentVersion = 1;
    static constexpr int32_t kMaxSavedAmount = LoadCheck::kMaxSavedAmount;

    // What loading the stored document gave.
    struct LoadReport {
        // The text is a JSON object.
        bool parsed = false;
        // Top-level keys that were absent or unreadable, in document order;
        // those parts start as on a first run.
        std::vector<std::string> missing;
        // Fixes of the load check, each logged once.
        int32_t fixes = 0;
        // The document was written by a later version of the game.
        bool newer = false;
        std::string error;

        // The document was taken over as it was stored.
        bool Complete() const { return parsed && missing.empty() && fixes == 0 && !newer; }
    };

    explicit DataManager(PlayerDirector& owner) : director(owner) {}

    // The document's keys, in order.
    static std::vector<std::string> DocumentKeys();

    // The compact text of the director's current state.
    std::string DocumentText() const;
    // Hands the document (and its version, when the store holds another) to
    // the store, which commits it behind the frame: an error at once passes
    // to the caller, a later one to the save check
    // (PlayerPrefs::TakeWriteFailure).
    void SaveData() const;
    // Sets every part up as on a first run; the per-level lists empty.
    void FirstRun() const;
    // Reads the stored document (empty text when absent) into the director
    // and checks it: a missing or unreadable part, at any depth, starts as
    // on a first run, a value out of its range or contradicting another is
    // brought to what a player could have reached. Entry i of `levels` is
    // level i's configuration (nullptr when it is missing). When the text is
    // not a JSON object nothing is read.
    LoadReport LoadData(const std::vector<const LevelConfig*>& levels) const;
    // Copies the stored document under a new backup key and returns that
    // key; an empty text when there is no document.
    std::string BackupDocument() const;

private:
    PlayerDirector& director;
};

}  // namespace game
