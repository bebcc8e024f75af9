#pragma once
// The label of every panel: a rich UI label styled by the skin's text
// styles, its font taken from the text-mesh style at the same position.

#include "engine/i18n/text_case.h"
#include "engine/ui/text_label.h"
#include "ui/widgets/flexible_enum.h"
#include "ui/widgets/flexible_ui.h"

namespace game::UITools {

class FlexibleUITextMesh : public FlexibleUI {
public:
    FlexibleEnum textType{FlexibleEnum::FlexibleEnumTypes::TextMesh};
    FlexibleUIData::TEXT_TYPES textTypes = FlexibleUIData::TEXT_TYPES::Body;
    bool changeColor = true;
    bool changeMaxSize = false;
    engine::CaseModifier modifier = engine::CaseModifier::None;
    // The label the panels write their texts into.
    engine::Ref<engine::TextLabel> textMesh;

    // Finds the label when the field is empty; the skin is not applied.
    void Awake() override;
    void OnSkinUI() override;
};

}  // namespace game::UITools
