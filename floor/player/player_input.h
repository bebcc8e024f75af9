#pragma once
// The player's touch input: follows one finger at a time, shows the
// joystick view where it went down and turns its offset into the player's
// drag, in the control type the tuning asset chooses. Added to the main
// player by PlayerManager::Setup; input is switched off as a whole by
// disabling this component and deactivating the touch dispatcher's object.

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/math.h"
#include "floor/player/touch_manager.h"

namespace game {

class PlayerManager;

class PlayerInput : public engine::Behaviour {
public:
    engine::Ref<PlayerManager> playerManager;
    // The last drag sent (joystick control) or the last raw offset (position control).
    engine::Vector2 dragProcessed{0.0f};
    // The finger's offset from its start in screen widths times
    // dragSensitivity, then shaped by the control type.
    engine::Vector2 dragInput{0.0f};
    engine::Vector2 dragStartPosition{0.0f};
    // A finger is being followed.
    bool readingTouch = false;

    // Stores the player and starts listening for new fingers; the
    // subscription stays while the component is disabled.
    void Setup(PlayerManager& playerManager);
    // Stops listening for new fingers.
    void StopInput();

    void OnBeganTouch(engine::Touch touch);
    void OnMovedTouch(engine::Touch touch);
    void OnStationaryTouch(engine::Touch touch);
    void OnFinishTouch(engine::Touch touch);
    // Turns the followed finger at `position` (screen pixels) into the drag.
    // A control type outside the two known throws std::out_of_range.
    void ProcessDrag(engine::Vector2 position);

    void OnEnable() override;
    // Releases the player and forgets the followed finger, so that the first
    // touch after input comes back on is read like any other.
    void OnDisable() override;

private:
    // The safety release: a followed finger whose set has closed without
    // telling us (polling stopped while it was down) lets the player go.
    void DoUpdate();
    bool FollowedSetIsOpen() const;
    void StopFollowing();
    void Release();

    int32_t followedFingerId = 0;
    std::weak_ptr<TouchManager::TouchEvents> followedSet;
};

}  // namespace game
