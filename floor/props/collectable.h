#pragma once
// A pick-up lying on the floor of a level piece: it settles onto the floor
// under it a frame after it shows. No level of this game places one.

#include <cstdint>

#include "engine/async/routine.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

class Collectable : public engine::Behaviour {
public:
    int32_t collectableValue = 0;
    engine::Ref<engine::GameObject> model;

    // Shows the pick-up with its model where it stands.
    void Setup();
    void OnEnable() override;
    // A frame from now, moves the pick-up down onto the floor within three
    // units under a point one unit above it; stays put over no floor.
    void CheckFloor();
    void DoDestroy();

private:
    engine::Routine SettleOnFloor();
};

}  // namespace game
