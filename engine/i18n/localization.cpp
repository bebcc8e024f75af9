/*
 * Resolves terms to text from one JSON table per language. Lookups pass through TryGetTranslation,
 * which fetches the state and has Load bring the table up to date before searching it, so any
 * lookup may read a file and may throw. SetLanguage only empties the table and marks it stale; the
 * reading waits for the next lookup.
 */
#include "engine/i18n/localization.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// `terms` belongs to the pair of `language` and `root`. `loaded` says that this pair has been
// dealt with, which is also the case when its file was missing and the table is empty.
struct LocalizationState : FrameSystem {
    std::string language = Localization::kDefaultLanguage;
    bool loaded = false;
    std::filesystem::path root;  // the asset root the terms came from
    // std::less<> lets find take a string_view without building a std::string for each lookup.
    std::map<std::string, std::string, std::less<>> terms;
    std::set<std::string, std::less<>> reportedMissing;
};

// Text helpers may translate without an engine (tools, plain unit tests);
// they share one state then.
LocalizationState& State() {
    static LocalizationState withoutEngine;
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->System<LocalizationState>() : withoutEngine;
}

void Load(LocalizationState& state) {
    // A new asset root (a test's own folder) reads the terms again.
    const std::filesystem::path root = Resources::AssetRoot();
    if (state.loaded && state.root == root) return;
    // Cleared before anything below can throw, so after a failed read the next lookup tries the
    // file again.
    state.loaded = false;
    state.root = root;
    const std::filesystem::path file = root / "i18n" / (state.language + ".json");
    // With an error code the check doesn't throw; a path that can't be examined counts as missing.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        Log::Warning("No translations for '" + state.language + "': looked for '" + file.string() + "'.");
        state.terms.clear();
        // Counts as loaded, so the warning comes once and not at each lookup.
        state.loaded = true;
        return;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError(file, {}, "the file can't be opened");
    std::ostringstream text;
    text << in.rdbuf();
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(text.str());
    } catch (const nlohmann::ordered_json::exception& error) {
        throw AssetError(file, {}, detail::JsonReason(error));
    }
    if (!json.is_object())
        throw AssetError(file, {}, std::string("expected an object of term to text, found ") + json.type_name());
    // Filled aside and moved in at the end, so a bad entry halfway leaves no partly read table.
    std::map<std::string, std::string, std::less<>> terms;
    for (const auto& [term, value] : json.items()) {
        if (!value.is_string())
            throw AssetError(file, term, std::string("a translation is text, found ") + value.type_name());
        terms[term] = value.get<std::string>();
    }
    state.terms = std::move(terms);
    state.loaded = true;
}

}  // namespace

bool Localization::TryGetTranslation(std::string_view term, std::string& text) {
    LocalizationState& state = State();
    Load(state);
    auto it = state.terms.find(term);
    if (it == state.terms.end()) return false;
    text = it->second;
    return true;
}

bool Localization::HasTerm(std::string_view term) {
    std::string ignored;
    return TryGetTranslation(term, ignored);
}

std::string Localization::Translate(std::string_view term) {
    std::string text;
    if (TryGetTranslation(term, text)) return text;
    // Once per term, so that a label refreshed every frame does not flood the log.
    LocalizationState& state = State();
    // insert reports true only for a term not yet in the set; SetLanguage empties the set, so a
    // new language gets its own reports.
    if (state.reportedMissing.insert(std::string(term)).second)
        Log::Info("The term '" + std::string(term) + "' has no translation in '" + state.language + "'.");
    return std::string(term);
}

// A missing term is changed in case too, since the inner Translate hands back the term itself.
std::string Localization::Translate(std::string_view term, CaseModifier modifier) {
    return ApplyCase(Translate(term), modifier);
}

std::string Localization::CurrentLanguage() { return State().language; }

void Localization::SetLanguage(std::string language) {
    // The name becomes part of a file path in Load, where a separator could lead out of the i18n
    // folder.
    if (language.empty() || language.find_first_of("/\\") != std::string::npos || language == "." || language == "..")
        throw std::invalid_argument("'" + language + "' is not a language name.");
    LocalizationState& state = State();
    if (state.language == language) return;
    state.language = std::move(language);
    state.loaded = false;
    state.terms.clear();
    state.reportedMissing.clear();
}

}  // namespace engine
