#pragma once
// The one scene component that takes the engine's frame callbacks and turns
// them into the hub's tick events; every other per-frame handler of the game
// subscribes to those. Exactly one relay must be live: two would raise every
// tick twice per frame, which is why a relay left on the "Directors" object
// removes itself as it wakes.

#include "engine/core/component.h"

namespace game {

class UpdateManager : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
};

}  // namespace game
