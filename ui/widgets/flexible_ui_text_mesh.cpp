#include "ui/widgets/flexible_ui_text_mesh.h"

#include "engine/core/game_object.h"
#include "ui/widgets/flexible_ui_text.h"

namespace game::UITools {

void FlexibleUITextMesh::Awake() {
    if (!textMesh) textMesh = engine::Ref<engine::TextLabel>(gameObject().GetComponent<engine::TextLabel>());
}

void FlexibleUITextMesh::OnSkinUI() {
    textType.enumSelected = FlexibleUIData::NameOf(textTypes);
    if (textTypes == FlexibleUIData::TEXT_TYPES::None) return;
    if (!textMesh) textMesh = engine::Ref<engine::TextLabel>(gameObject().GetComponent<engine::TextLabel>());
    if (!textMesh || !skinData) return;
    engine::TextLabel& label = *textMesh;
    const auto& texts = skinData->flexibleUIText;
    const auto& meshes = skinData->flexibleUITextMesh;
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto& style = texts[i];
        if (style.type != textTypes) continue;
        // The font comes from the parallel list; a skin whose list is
        // shorter leaves the font as it was rather than reading past it.
        if (i < meshes.size()) {
            label.SetFont(meshes[i].fontAsset);
            label.SetFontSize(static_cast<float>(meshes[i].fontSize));
            label.SetFontStyle(meshes[i].fontStyle);
        }
        // There is no localised-label component to take the case, so the
        // label's own text is rewritten.
        label.SetText(FlexibleUIText::ModifyText(label.text(), modifier));
        label.SetEnableAutoSizing(style.hasBestFit);
        if (changeMaxSize) label.SetFontSizeMax(static_cast<float>(style.fontSize));
        if (changeColor) label.SetColor(style.color);
    }
}

}  // namespace game::UITools
