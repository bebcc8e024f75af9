#pragma once
// A plain UI label styled by the skin's text styles, with the case changes
// that both labels share.

#include <string>
#include <string_view>

#include "engine/i18n/text_case.h"
#include "engine/ui/text.h"
#include "ui/widgets/flexible_enum.h"
#include "ui/widgets/flexible_ui.h"

namespace game::UITools {

class FlexibleUIText : public FlexibleUI {
public:
    FlexibleEnum textType{FlexibleEnum::FlexibleEnumTypes::Text};
    FlexibleUIData::TEXT_TYPES textTypes = FlexibleUIData::TEXT_TYPES::Body;
    bool changeColor = true;
    bool changeMaxSize = false;
    engine::CaseModifier modifier = engine::CaseModifier::None;
    engine::Ref<engine::Text> textLabel;

    // Finds the label when the field is empty; the skin is not applied.
    void Awake() override;
    void OnSkinUI() override;

    // The text in the case `modifier` asks for; an empty text stays empty.
    static std::string ModifyText(std::string_view text, engine::CaseModifier modifier);
    // The text in lower case with its first character then upper-cased.
    static std::string UppercaseFirst(std::string_view s);
    // Each word's first letter up and the rest down; a word written all in
    // capitals ("VIP") stays as it is.
    static std::string TitleCase(std::string_view s);
};

}  // namespace game::UITools
