/*
 * Looks up the translation for `id` and writes it through the label's text mesh on every enable.
 */
#include "ui/panels/zef_translate.h"

#include "engine/core/game_object.h"
#include "engine/i18n/localization.h"
#include "ui/widgets/flexible_ui_text_mesh.h"

namespace game {

void ZefTranslate::Awake() {
    if (!label) label = engine::Ref<UITools::FlexibleUITextMesh>(gameObject().GetComponent<UITools::FlexibleUITextMesh>());
}

void ZefTranslate::OnEnable() { SetLabel(); }

void ZefTranslate::SetLabel() {
    // Does nothing while the label or its text mesh is missing.
    if (label && label->textMesh) label->textMesh->SetText(GetTranslate());
}

std::string ZefTranslate::GetTranslate() const {
    return engine::Localization::Translate("You" + id, engine::CaseModifier::Upper);
}

}  // namespace game
