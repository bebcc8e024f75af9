#pragma once
// The check of a loaded save document: which parts the read found missing
// or unreadable, and the fixes made since, each logged once. A record's
// check sits beside the record and asks it about its own parts; a part that
// is damaged starts as on a first run, a value outside its range is
// clamped, and two values that contradict each other are brought to a state
// a player could have reached.

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <string_view>
#include <vector>

#include "core/coin_type.h"
#include "engine/json/json.h"

namespace game {

class LoadCheck {
public:
    // The most items a loaded count may hold where its place sets no
    // smaller limit: every saved item becomes an object in the scene.
    static constexpr int32_t kMaxSavedAmount = 10000;

    LoadCheck() = default;
    // `damage` is what a tolerant read listed; `version` the document's
    // layout version.
    LoadCheck(std::vector<engine::json::Damage> damage, int32_t version);

    // The part at `path` was missing or unreadable, itself, anything in it
    // or anything it is in.
    bool Damaged(std::string_view path) const;
    // The part at `path` was missing or unreadable as a whole, itself or
    // a part it is in.
    bool Lost(std::string_view path) const;
    // The part at `path` is absent because the document predates the
    // layout version `since` that added it: it starts as on a first run
    // without a fix.
    bool Expected(std::string_view path, int32_t since) const;

    // Logs one fix ("The save document's <path> <what>.") and counts it: a
    // fixed document is kept as a backup before it is written again.
    void Fix(std::string_view path, std::string_view what);
    // Logs a value brought in line with another that it contradicts; what
    // the player reached is kept, so it is no fix to back up.
    void Reconcile(std::string_view path, std::string_view what);
    // Clamps into [low, high], with a fix when the value was outside.
    void Clamp(int32_t& value, int32_t low, int32_t high, std::string_view path);
    // A damaged part, set up as new: logs it with its reason.
    void SetUpAsNew(std::string_view path);

    int32_t fixes() const { return fixCount; }
    int32_t version() const { return documentVersion; }

private:
    std::vector<engine::json::Damage> damaged;
    int32_t documentVersion = 0;
    int32_t fixCount = 0;
};

// "stations[2]" and "stations[2].level": paths of the parts in a record.
std::string Indexed(std::string_view path, size_t index);
std::string Member(std::string_view path, std::string_view name);

// One of the three coin types.
bool ValidCoin(CoinType coin);

// Sets each damaged field of a record back to its value in `fresh`, one fix
// each: for records whose fields stand alone.
template <engine::json::Record T>
void SetUpDamagedFields(T& record, const T& fresh, LoadCheck& check, std::string_view path) {
    FrostworksVisitFields(record, [&](const char* name, auto& field) {
        const std::string at = Member(path, name);
        if (!check.Damaged(at)) return;
        check.SetUpAsNew(at);
        FrostworksVisitFields(fresh, [&](const char* freshName, const auto& freshField) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::decay_t<decltype(freshField)>>)
                if (std::strcmp(name, freshName) == 0) field = freshField;
        });
    });
}

}  // namespace game
