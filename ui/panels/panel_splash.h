#pragma once
// The splash scene's panel: the loading bar and its percentage, which the
// splash director fills and hides.

#include "engine/core/object.h"
#include "ui/panels/panel_transitions.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace game {

class PanelSplash : public PanelTransitions {
public:
    engine::Ref<engine::TextLabel> fillText;
    engine::Ref<engine::Image> fillAmount;
};

}  // namespace game
