#pragma once
// The localisation service: terms translated from `<asset root>/i18n/<language>.json`,
// a flat JSON object of term → text, read on first use and kept for the
// engine's lifetime. A term without a translation reads as itself, so a
// missing text shows its term instead of nothing.

#include <string>
#include <string_view>

#include "engine/i18n/text_case.h"

namespace engine {

class Localization {
public:
    static constexpr const char* kDefaultLanguage = "en-US";

    // The text of `term`, or the term itself when it has none. A language
    // file that can't be read throws AssetError (a missing one is a warning).
    static std::string Translate(std::string_view term);
    static std::string Translate(std::string_view term, CaseModifier modifier);
    // False (and `text` untouched) when the term has no translation.
    static bool TryGetTranslation(std::string_view term, std::string& text);
    static bool HasTerm(std::string_view term);

    static std::string CurrentLanguage();
    // Switches language; its file is read at the next translation.
    static void SetLanguage(std::string language);
};

}  // namespace engine
