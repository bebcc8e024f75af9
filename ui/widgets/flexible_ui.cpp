/*
 * Loads the skin on each ApplySkin call before the virtual OnSkinUI reads it.
 */
#include "ui/widgets/flexible_ui.h"

#include "engine/assets/resources.h"

namespace game::UITools {

void FlexibleUI::Awake() { ApplySkin(); }

void FlexibleUI::ApplySkin() {
    skinData = engine::Resources::Load<FlexibleUIData>(kSkinPath);
    OnSkinUI();
}

}  // namespace game::UITools
