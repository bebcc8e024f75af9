/*
 * Moves the player's saved state between the director and the player prefs as one JSON object.
 * PlayerDirector::DocumentFields is the shared list of parts: it hands a visitor each part's name,
 * member and rule, so listing keys, writing, first run and loading walk the same fields. The
 * rule's type picks the FirstRun and Check overloads. Loading walks the fields twice, first to
 * read each part or start it as new, then to check the values against their rules and the levels.
 */
#include "flow/data_manager.h"

#include <string>
#include <type_traits>
#include <utility>

#include "core/tavolin_utils.h"
#include "engine/core/log.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/clock.h"
#include "floor/economy/level_config.h"
#include "flow/player_director.h"

namespace game {

namespace saved {

namespace {

template <class T>
void FirstRun(const Plain<T>& rule, T& value) {
    value = rule.firstRun;
}
template <class T>
void FirstRun(const InRange<T>& rule, T& value) {
    value = rule.firstRun;
}
void FirstRun(const Stamp& rule, std::string& value) { value = rule.firstRun(); }
void FirstRun(const ShopList&, std::vector<ShopUpgradesData::ShopUpgradeInfo>& value) {
    value = ShopUpgradesData::FreshList();
}
template <class Record>
void FirstRun(const PerLevel&, std::vector<Record>& value) {
    value.clear();
}

using Levels = std::vector<const LevelConfig*>;

template <class T>
void Check(const Plain<T>&, T&, LoadCheck&, std::string_view, const Levels&) {}

template <class T>
void Check(const InRange<T>& rule, T& value, LoadCheck& check, std::string_view path, const Levels&) {
    auto number = [](T v) { return static_cast<int64_t>(v); };
    // Both bounds are allowed: with low 0 and high 4, a 4 stays and a 7 becomes rule.unknown.
    // Comparing as int64_t lets the same test serve enums and integers.
    if (number(value) >= number(rule.low) && number(value) <= number(rule.high)) return;
    // Reported before the assignment below, because the message quotes the old value.
    check.Fix(path, "was " + std::to_string(number(value)) + ", not a known value; it is " +
                        std::to_string(number(rule.unknown)));
    value = rule.unknown;
}

void Check(const Stamp& rule, std::string& value, LoadCheck& check, std::string_view path, const Levels&) {
    if (TavolinUtils::IsTextDate(value)) return;
    check.Fix(path, "is not a date; it starts as new");
    value = rule.firstRun();
}

void Check(const ShopList&, std::vector<ShopUpgradesData::ShopUpgradeInfo>& value, LoadCheck& check,
           std::string_view path, const Levels&) {
    CheckLoaded(value, check, path);
}

template <class Record>
void Check(const PerLevel&, std::vector<Record>& list, LoadCheck& check, std::string_view path, const Levels& levels) {
    for (size_t i = 0; i < list.size(); ++i) {
        // A saved list may be longer than the level list; the extra records are kept and get a
        // null config.
        const LevelConfig* config = i < levels.size() ? levels[i] : nullptr;
        const std::string at = Indexed(path, i);
        if (!check.Lost(at)) {
            CheckLoaded(list[i], config, check, at);
            continue;
        }
        check.SetUpAsNew(at);
        // Starts from a blank record so that nothing half read survives; FirstSetup then fills it,
        // from the level's config where the record type needs one.
        list[i] = Record();
        if constexpr (std::is_same_v<Record, ExpeditionData>)
            list[i].FirstSetup();
        else if (config)
            list[i].FirstSetup(*config);
    }
}

}  // namespace

}  // namespace saved

std::vector<std::string> DataManager::DocumentKeys() {
    // Built on the first call and reused afterwards.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names;
        // A director on no object never wakes: it only lends the declaration
        // its members.
        const PlayerDirector shape;
        PlayerDirector::DocumentFields(shape, [&names](const char* name, const auto&, const auto&) { names.emplace_back(name); });
        return names;
    }();
    return keys;
}

// Written straight from the members, without a tree of JSON values: the
// same bytes, at a fraction of the cost in the frame that saves.
std::string DataManager::DocumentText() const {
    std::string text = "{";
    PlayerDirector::DocumentFields(std::as_const(director), [&text](const char* name, const auto& value, const auto&) {
        // The text holds just the opening brace before the first member, so a size above 1 means a
        // comma is due.
        if (text.size() > 1) text += ',';
        engine::json::AppendMember(text, name, value);
    });
    text += '}';
    return text;
}

// The frame does not wait for the disk: the store commits the document
// behind it, and a failure comes back to the save check.
void DataManager::SaveData() const {
    engine::PlayerPrefs::SetStringInBackground(kPlayerDataKey, DocumentText());
    // The version is written only when it differs from the stored one, which spares most saves a
    // second write.
    if (engine::PlayerPrefs::GetInt(kVersionKey, 0) != kDocumentVersion)
        engine::PlayerPrefs::SetInt(kVersionKey, kDocumentVersion);
}

void DataManager::FirstRun() const {
    // The method is const, yet it overwrites the director's members with their first-run values.
    PlayerDirector::DocumentFields(director, [](const char*, auto& value, const auto& rule) { saved::FirstRun(rule, value); });
}

DataManager::LoadReport DataManager::LoadData(const std::vector<const LevelConfig*>& levels) const {
    LoadReport report;
    const std::string text = engine::PlayerPrefs::GetString(kPlayerDataKey);
    // With exceptions switched off, malformed text comes back as a discarded value. Both early
    // returns below leave the director's members untouched and report.parsed unset.
    engine::json::Json parsed = engine::json::Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        report.error = "the text is not JSON";
        return report;
    }
    if (!parsed.is_object()) {
        report.error = "the text is JSON but not an object";
        return report;
    }
    report.parsed = true;
    // A document stored without a version key counts as version 1.
    const int32_t version = engine::PlayerPrefs::GetInt(kVersionKey, 1);
    if (version > kDocumentVersion) {
        report.newer = true;
        engine::Log::Warning("The save document is of version " + std::to_string(version) + ", later than this game's " +
                             std::to_string(kDocumentVersion) + "; what this game does not know is dropped.");
    }

    // Part by part and tolerant inside each, so that a damaged part costs
    // only itself; the check then sets up each damaged part again.
    std::vector<engine::json::Damage> damage;
    PlayerDirector::DocumentFields(director, [&](const char* name, auto& value, const auto& rule) {
        const auto it = parsed.find(name);
        if (it == parsed.end()) {
            saved::FirstRun(rule, value);
            // A part is reported missing only if the document's version should already have it.
            // With since 3, a version 2 document gets the first-run value silently, while a
            // version 3 one is also logged and listed.
            if (version >= rule.since) {
                engine::Log::Warning(std::string("The save document has no ") + name + "; it starts as new.");
                report.missing.emplace_back(name);
            }
            return;
        }
        engine::json::ReadContext context;
        context.path = name;
        // Damage from all parts gathers in one list, each entry under its part's name through
        // context.path, so the check can find it by path.
        context.damage = &damage;
        // False means the part as a whole could not be read; smaller damage inside it is left to
        // the check below.
        if (!engine::json::ReadJsonValue(*it, value, context)) {
            engine::Log::Warning("The save document's " + context.Where() + "; it starts as new.");
            saved::FirstRun(rule, value);
            report.missing.emplace_back(name);
        }
    });

    // Must follow the whole first walk, since it takes the damage list over.
    LoadCheck check(std::move(damage), version);
    PlayerDirector::DocumentFields(director, [&](const char* name, auto& value, const auto& rule) {
        saved::Check(rule, value, check, name, levels);
    });
    report.fixes = check.fixes();
    return report;
}

// Copies the stored text under a new dated key and returns that key, or an empty string when no
// document is stored. The text is copied unparsed, so a damaged document is kept exactly as it
// was.
std::string DataManager::BackupDocument() const {
    if (!engine::PlayerPrefs::HasKey(kPlayerDataKey)) return {};
    const std::string base = std::string(kBackupKeyPrefix) + "_" +
                             TavolinUtils::TextDate(engine::Clock::Current().UtcNow());
    // Two bad starts within one second keep both documents.
    std::string key = base;
    // The first clash gets the suffix _2, the next _3, until a key is free.
    for (int n = 2; engine::PlayerPrefs::HasKey(key); ++n) key = base + "_" + std::to_string(n);
    engine::PlayerPrefs::SetString(key, engine::PlayerPrefs::GetString(kPlayerDataKey));
    return key;
}

}  // namespace game
