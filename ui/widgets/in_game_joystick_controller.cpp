#include "ui/widgets/in_game_joystick_controller.h"

#include "engine/input/screen.h"

namespace game {

void InGameJoystickController::Awake() {
    // This wake takes the place of the singleton's, persistence rule and
    // all: a second view marked persistent keeps its object. Reading the
    // instance registers the first live view for the player's input.
    Instance();
}

engine::Vector2 InGameJoystickController::RectSize() {
    if (!rectSize) {
        const engine::RectTransform* parent = rectTransform->parentRectTransform();
        rectSize = parent ? parent->rect().size() : engine::Vector2(0.0f);
    }
    return *rectSize;
}

engine::Vector2 InGameJoystickController::ScreenSize() {
    if (!screenSize)
        screenSize = engine::Vector2(static_cast<float>(engine::Screen::width()),
                                     static_cast<float>(engine::Screen::height()));
    return *screenSize;
}

void InGameJoystickController::ShowJoystick(engine::Vector2 startPosition) {
    viewPanel->SetActive(true);
    const engine::Vector2 screen = ScreenSize();
    const engine::Vector2 rect = RectSize();
    // A screen of no size has no place to map to; the base stays at the corner.
    const engine::Vector2 mapped(screen.x > 0.0f ? startPosition.x * rect.x / screen.x : 0.0f,
                                 screen.y > 0.0f ? startPosition.y * rect.y / screen.y : 0.0f);
    rectTransform->SetAnchoredPosition(mapped);
    MoveJoystick(engine::Vector2(0.0f));
}

void InGameJoystickController::MoveJoystick(engine::Vector2 input) {
    engine::ui::RectOf(joystick->gameObject()).SetAnchoredPosition(input * moveArea);
}

void InGameJoystickController::HideJoystick() { viewPanel->SetActive(false); }

}  // namespace game
