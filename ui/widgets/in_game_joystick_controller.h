#pragma once
// The on-screen joystick: a base that appears under the finger when a touch
// begins and a knob that follows the drag. The player's touch input drives
// it; the game director switches its object on and off with the controls.

#include <optional>

#include "core/singleton.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

class InGameJoystickController : public Singleton<InGameJoystickController> {
public:
    // The knob.
    engine::Ref<engine::Image> joystick;
    // The base, anchored at the lower-left of a parent that spans the screen.
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::GameObject> viewPanel;
    // The knob's travel, in canvas units, for an input of length 1.
    float moveArea = 60.0f;

    // The base's parent rectangle and the screen in pixels, measured on
    // first read and kept for the object's life.
    engine::Vector2 RectSize();
    engine::Vector2 ScreenSize();

    // `startPosition` is the touch in screen pixels.
    void ShowJoystick(engine::Vector2 startPosition);
    // `input` is the dead-zone-mapped drag, of length at most 1.
    void MoveJoystick(engine::Vector2 input);
    void HideJoystick();

    void Awake() override;

private:
    std::optional<engine::Vector2> rectSize;
    std::optional<engine::Vector2> screenSize;
};

}  // namespace game
