/*
 * Follows one finger at a time and turns its drag into calls on the player. Setup listens for new
 * touches; the first one accepted subscribes to that finger's own event set, sends DoPress and
 * shows the joystick. Moves then pass through ProcessDrag to DoDrag. The finger's end, a disable,
 * or the loss of its event set all finish the same way, with StopFollowing and then Release, so
 * the player gets a DoRelease for the press.
 */
#include "floor/player/player_input.h"

#include <stdexcept>
#include <string>

#include "core/events_manager.h"
#include "core/math_util.h"
#include "engine/input/screen.h"
#include "floor/economy/game_parameters.h"
#include "floor/economy/tuning_holder.h"
#include "floor/level/game_state.h"
#include "floor/player/player_manager.h"
#include "ui/widgets/in_game_joystick_controller.h"

namespace game {

namespace {

// Below this a vector has no direction worth keeping.
constexpr float kNoLength = 0.00001f;

// A vector too short to have a direction gives zero, which avoids dividing by zero.
engine::Vector2 Direction(engine::Vector2 v) {
    const float length = engine::Magnitude(v);
    return length > kNoLength ? v / length : engine::Vector2(0.0f);
}

}  // namespace

void PlayerInput::Setup(PlayerManager& manager) {
    playerManager = engine::Ref<PlayerManager>(&manager);
    // Delegates are matched by object and method, so one built afresh removes an equal one added
    // earlier; StopInput relies on this too.
    const TouchManager::TouchEvent began(this, &PlayerInput::OnBeganTouch);
    // A second set-up must not make every finger count twice.
    TouchManager::OnBeganTouch -= began;
    TouchManager::OnBeganTouch += began;
}

// Only new touches are shut out; a finger already followed stays followed until it ends.
void PlayerInput::StopInput() { TouchManager::OnBeganTouch -= TouchManager::TouchEvent(this, &PlayerInput::OnBeganTouch); }

void PlayerInput::OnEnable() { EventsManager::OnUpdate += EventsManager::ActionEvent(this, &PlayerInput::DoUpdate); }

void PlayerInput::OnDisable() {
    EventsManager::OnUpdate -= EventsManager::ActionEvent(this, &PlayerInput::DoUpdate);
    // A finger held during the disable is let go here, because DoUpdate no longer runs to notice
    // its loss.
    if (!readingTouch) return;
    StopFollowing();
    Release();
}

void PlayerInput::OnBeganTouch(engine::Touch touch) {
    // Switched off, the input reads nothing even though it still listens.
    if (!isActiveAndEnabled()) return;
    // A second finger is ignored while the first is followed, and a finished game takes no new
    // press.
    if (CurrentGameState() == Structs::GameState::GameOver || readingTouch) return;
    auto it = TouchManager::touchEvents.find(touch.fingerId);
    if (it == TouchManager::touchEvents.end()) return;

    readingTouch = true;
    followedFingerId = touch.fingerId;
    // Held weakly, so this component does not keep the set alive and can tell when it is gone.
    followedSet = it->second;
    TouchManager::TouchEvents& set = *it->second;
    set.OnMovedTouch += TouchManager::TouchEvent(this, &PlayerInput::OnMovedTouch);
    set.OnStationaryTouch += TouchManager::TouchEvent(this, &PlayerInput::OnStationaryTouch);
    set.OnCanceledTouch += TouchManager::TouchEvent(this, &PlayerInput::OnFinishTouch);
    set.OnEndedTouch += TouchManager::TouchEvent(this, &PlayerInput::OnFinishTouch);

    // Both start at zero; a leftover from the previous finger would make the first move of this
    // one jump.
    dragProcessed = engine::Vector2(0.0f);
    dragInput = engine::Vector2(0.0f);
    dragStartPosition = touch.position;
    if (playerManager) playerManager->DoPress();
    if (auto joystick = InGameJoystickController::Instance()) joystick->ShowJoystick(dragStartPosition);
}

void PlayerInput::OnMovedTouch(engine::Touch touch) {
    if (!readingTouch || touch.fingerId != followedFingerId) return;
    // In other states the finger stays followed but moves nothing, and dragging works again once
    // the state is Game.
    if (CurrentGameState() == Structs::GameState::Game) ProcessDrag(touch.position);
}

// In ChangeSpeed mode a finger held still must keep sending its drag, so a stationary touch is
// handled like a move.
void PlayerInput::OnStationaryTouch(engine::Touch touch) { OnMovedTouch(touch); }

void PlayerInput::OnFinishTouch(engine::Touch touch) {
    if (!readingTouch || touch.fingerId != followedFingerId) return;
    StopFollowing();
    Release();
}

void PlayerInput::ProcessDrag(engine::Vector2 position) {
    const GameParameters& parameters = TuningHolder::Parameters();
    // With a width of 1000 and a sensitivity of 2, a drag of 250 pixels gives 250 / 1000 * 2 =
    // 0.5. A width of zero gives no drag instead of a division by zero.
    const float width = static_cast<float>(engine::Screen::width());
    // Both axes are divided by the width, so a drag is as long up as across.
    dragInput = width > 0.0f ? (position - dragStartPosition) / width * parameters.dragSensitivity
                             : engine::Vector2(0.0f);
    if (!playerManager) return;

    switch (parameters.controlType) {
        case GameParameters::ControlType::ChangePosition:
            // Only the change since the last processing moves the player, so
            // a finger held still sends nothing.
            playerManager->DoDrag((dragInput - dragProcessed) * parameters.speedDrag);
            // Keeps the total handled so far: going from 0.3 to 0.5 sends 0.2 times speedDrag, not
            // 0.5.
            dragProcessed = dragInput;
            return;
        case GameParameters::ControlType::ChangeSpeed: {
            // Caps the length at 1 but keeps the direction, so dragging farther adds no speed.
            if (engine::Magnitude(dragInput) > 1.0f) dragInput = Direction(dragInput);
            const float magnitude = engine::Magnitude(dragInput);
            // With a deadzone of 0.2, a drag of length 0.1 becomes zero, while one of 0.6 keeps
            // its direction and takes its new length from MapTo01 over 0.2 to 1.
            dragInput = magnitude < parameters.deadzone
                            ? engine::Vector2(0.0f)
                            : Direction(dragInput) * MathUtil::MapTo01(magnitude, parameters.deadzone, 1.0f);
            // In this mode dragProcessed is the force sent to the player, not a running total; the
            // joystick gets the vector before that scaling.
            dragProcessed = dragInput * parameters.maxDragForce;
            playerManager->DoDrag(dragProcessed);
            if (auto joystick = InGameJoystickController::Instance()) joystick->MoveJoystick(dragInput);
            return;
        }
    }
    // Both cases return, so only a control type without a case gets here.
    throw std::out_of_range("controlType: no control type has the value " +
                            std::to_string(static_cast<int>(parameters.controlType)));
}

// Checked on every update for a finger whose event set went away without an end or cancel arriving
// here; otherwise the player would stay pressed.
void PlayerInput::DoUpdate() {
    if (!readingTouch || FollowedSetIsOpen()) return;
    StopFollowing();
    Release();
}

// The id alone is not enough: the same finger id may by now lead to a different set, and then the
// one followed counts as closed.
bool PlayerInput::FollowedSetIsOpen() const {
    const std::shared_ptr<TouchManager::TouchEvents> set = followedSet.lock();
    if (!set) return false;
    auto it = TouchManager::touchEvents.find(followedFingerId);
    return it != TouchManager::touchEvents.end() && it->second == set;
}

// Undoes the four subscriptions of OnBeganTouch, so the two lists must stay alike. A set that no
// longer exists took its handlers with it.
void PlayerInput::StopFollowing() {
    if (const std::shared_ptr<TouchManager::TouchEvents> set = followedSet.lock()) {
        set->OnMovedTouch -= TouchManager::TouchEvent(this, &PlayerInput::OnMovedTouch);
        set->OnStationaryTouch -= TouchManager::TouchEvent(this, &PlayerInput::OnStationaryTouch);
        set->OnCanceledTouch -= TouchManager::TouchEvent(this, &PlayerInput::OnFinishTouch);
        set->OnEndedTouch -= TouchManager::TouchEvent(this, &PlayerInput::OnFinishTouch);
    }
    followedSet.reset();
}

void PlayerInput::Release() {
    // Cleared before DoRelease, so anything that call triggers finds no finger being followed.
    readingTouch = false;
    dragProcessed = engine::Vector2(0.0f);
    dragInput = engine::Vector2(0.0f);
    if (playerManager) playerManager->DoRelease();
    // Every way the finger is let go hides the view it showed.
    if (auto joystick = InGameJoystickController::Instance(); joystick && joystick->viewPanel)
        joystick->HideJoystick();
}

}  // namespace game
