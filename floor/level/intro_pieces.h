#pragma once
// The pieces of a level's intro as its layout places them, kept on the
// level's root for the level start to find: the elevator with its doors, the
// operator inside it, where he and the player walk out to, the camera that
// watches the doors open, what the player's tutorial pointer aims at, and
// the chef and the visitor, who come in when they are called.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "floor/cameras/camera_controller.h"
#include "floor/characters/character_elevator.h"
#include "floor/characters/chef.h"
#include "floor/characters/elevator.h"
#include "floor/characters/supervisor.h"

namespace game {

class IntroPieces : public engine::Behaviour {
public:
    engine::Ref<Elevator> elevator;
    engine::Ref<CharacterElevator> elevatorOperator;
    engine::Ref<engine::Transform> playerStart;
    engine::Ref<engine::Transform> consumerStart;
    engine::Ref<CameraController> startCamera;

    engine::Ref<engine::Transform> initialResources;
    engine::Ref<engine::Transform> secondStationResources;
    engine::Ref<engine::Transform> secondStationTarget;

    // The chef and the visitor of this level, off the floor until called.
    engine::Ref<Chef> chef;
    engine::Ref<Supervisor> supervisor;
};

}  // namespace game
