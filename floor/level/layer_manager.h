#pragma once
// The physics layer masks that the player's movement and the collectables
// cast their rays against.

#include "core/singleton.h"
#include "engine/physics/layers.h"

namespace game {

class LayerManager : public Singleton<LayerManager> {
public:
    engine::LayerMask floorMask;
    engine::LayerMask collectableMask;
    engine::LayerMask playerMask;
    engine::LayerMask worldLimitsMask;
    engine::LayerMask goalMask;
};

}  // namespace game
