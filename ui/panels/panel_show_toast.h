#pragma once
// The toast line: one translated text that fades in over the level, rises
// and goes. A new toast cuts off the running one at once; there is no queue.
// The toast works on its child object only: the panel's own Show and Hide
// are not used.

#include <string>

#include "engine/core/object.h"
#include "ui/panels/panel_transitions.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game::UITools {
class FlexibleUITextMesh;
}

namespace game {

class PanelShowToast : public PanelTransitions {
public:
    // The identifier of every toast tween.
    static constexpr const char* kTweenId = "TOAST_NOTIF";

    engine::Ref<UITools::FlexibleUITextMesh> toastText;
    // The group of the toast's own child object, which the toast activates,
    // fades and moves.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // The resting position.
    engine::Ref<engine::RectTransform> toastPos;
    // How far the toast rises, and in how many seconds.
    float finalYPos = 0.0f;
    float timeMove = 0.0f;
    // Seconds of the fade-in, of the fade-out and of the hold between.
    float timeToAlpha1 = 0.0f;
    float timeToAlpha0 = 0.0f;
    float timeInAlpha1 = 0.0f;

    // `newYPos` 0 means the resting height.
    void ShowToast(const std::string& text, float newYPos);
};

}  // namespace game
