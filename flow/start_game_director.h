#pragma once
// The level's intro: the player arrives in the elevator. The start camera
// watches the doors open, the real camera blends back to the game camera,
// the player turns and walks out to its start mark, the operator steps
// aside, and only then may the joystick move the player.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "floor/cameras/camera_controller.h"
#include "floor/characters/character_elevator.h"
#include "floor/characters/elevator.h"

namespace game {

class PlayerManager;

class StartGameDirector : public engine::Behaviour {
public:
    // How long the operator takes to walk to his mark.
    static constexpr float kOperatorWalkDuration = 2.5f;
    // How long the player takes to turn towards its mark.
    static constexpr float kPlayerTurnDuration = 0.1f;

    engine::Ref<Elevator> elevator;
    engine::Ref<engine::Transform> PlayerStartPosition;
    engine::Ref<CharacterElevator> elevatorCharacter;
    engine::Ref<engine::Transform> ConsumerStartPosition;
    engine::Ref<CameraController> StartCamera;

    // Plays the intro as one sequence; it runs on by itself and ends in
    // EndOfStartSequence. A second call (a retry) drops the running one.
    // The intro holds the main player the way a modal panel does, so a
    // panel that shows and hides meanwhile can't set it walking early.
    void Setup();
    // Hands the level to the player: releases the intro's hold (the player
    // walks once no panel holds it either), shows the HUD's hint and
    // resource bar, closes the doors, reports the landmark ExitElevator and
    // sets up the first-run tutorial panel.
    void EndOfStartSequence();

    // How long the intro takes: the door's delay and opening, the turn, the
    // player's walk and the operator's (the camera's blend runs alongside).
    static float Duration();

    // The game time at which the last intro ended; none while it runs.
    std::optional<double> endedAt() const { return _endedAt; }

    void OnDestroy() override;

private:
    void ReleasePlayer();

    engine::Sequence _sequence;
    engine::Ref<PlayerManager> _heldPlayer;
    std::optional<double> _endedAt;
};

}  // namespace game
