#pragma once
// The base of the navigation characters (assistants, chef, visiting
// character): here only what the interaction zones hold of them, the handle
// of the repeating routine a zone runs on the character's behalf.

#include "engine/async/routine.h"
#include "engine/core/component.h"

namespace game {

class Npc : public engine::Behaviour {
public:
    // Set by Interactable::StartInteraction, stopped by EndInteraction.
    engine::RoutineHandle interaction;
};

}  // namespace game
