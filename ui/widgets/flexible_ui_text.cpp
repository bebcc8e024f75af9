/*
 * Copies the skin's text styles onto a plain label and holds the case rules, which work on their
 * arguments alone and keep no state. ModifyText is the entry to those rules: it sends UpperFirst
 * and Title to the two helpers below it, and Upper and Lower straight to ApplyCase.
 */
#include "ui/widgets/flexible_ui_text.h"

#include "engine/core/game_object.h"

namespace game::UITools {

void FlexibleUIText::Awake() {
    if (!textLabel) textLabel = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
}

void FlexibleUIText::OnSkinUI() {
    textType.enumSelected = FlexibleUIData::NameOf(textTypes);
    if (textTypes == FlexibleUIData::TEXT_TYPES::None) return;
    // Searched again here because the skin may be applied before Awake has run.
    if (!textLabel) textLabel = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
    if (!textLabel || !skinData) return;
    engine::Text& label = *textLabel;
    // Every match is applied in list order, so the last one decides. The
    // game has no localised-label component, so the current text keeps its
    // case here; the text-mesh label is the one panels write into.
    for (const auto& style : skinData->flexibleUIText) {
        if (style.type != textTypes) continue;
        label.SetFont(style.fontAsset);
        label.SetFontSize(style.fontSize);
        label.SetFontStyle(style.fontStyle);
        label.SetResizeTextForBestFit(style.hasBestFit);
        if (changeMaxSize) label.SetResizeTextMaxSize(style.fontSize);
        if (changeColor) label.SetColor(style.color);
    }
}

std::string FlexibleUIText::ModifyText(std::string_view text, engine::CaseModifier modifier) {
    if (text.empty()) return std::string(text);
    switch (modifier) {
        case engine::CaseModifier::Upper:
            return engine::ApplyCase(text, engine::CaseModifier::Upper);
        case engine::CaseModifier::Lower:
            return engine::ApplyCase(text, engine::CaseModifier::Lower);
        case engine::CaseModifier::UpperFirst:
            return UppercaseFirst(text);
        case engine::CaseModifier::Title:
            return TitleCase(text);
        default:
            // None, like a value without a case of its own, returns an unchanged copy.
            return std::string(text);
    }
}

std::string FlexibleUIText::UppercaseFirst(std::string_view s) {
    if (s.empty()) return {};
    // The first character, not the first letter: " hELLO" becomes " hello".
    return engine::UpperFirstCharacter(engine::ApplyCase(s, engine::CaseModifier::Lower));
}

// Cuts the text into runs of whitespace and runs of other characters and joins them again in
// order, so tabs, line breaks and repeated spaces survive: "VIP big offer" becomes "VIP Big
// Offer".
std::string FlexibleUIText::TitleCase(std::string_view s) {
    std::string result;
    result.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const size_t start = i;
        // The run's first character sets its kind, so the inner loop moves on at least once and
        // the outer loop ends.
        const bool space = s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r';
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r') == space) ++i;
        const std::string_view part = s.substr(start, i - start);
        // A part without letters, such as "24/7", also equals its upper case and is kept.
        if (space || engine::ApplyCase(part, engine::CaseModifier::Upper) == part)
            result += part;
        else
            result += engine::ApplyCase(part, engine::CaseModifier::Title);
    }
    return result;
}

}  // namespace game::UITools
