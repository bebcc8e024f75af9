#pragma once
// A one-shot effect that takes its object away once its particle system has
// run for its main duration.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ParticleSelfDestruct : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> particleSystem;

    // Without a particle system on the object it warns and stays.
    void Awake() override;
};

}  // namespace game
