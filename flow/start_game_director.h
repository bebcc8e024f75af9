#pragma once
// The level's intro: the elevator the player arrives in.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "floor/characters/elevator.h"

namespace game {

class StartGameDirector : public engine::Behaviour {
public:
    engine::Ref<Elevator> elevator;
};

}  // namespace game
