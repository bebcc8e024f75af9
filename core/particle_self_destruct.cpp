/*
 * Schedules the object's destruction as it wakes, with the particle system's main duration as the
 * delay, so the countdown runs from Awake.
 */
#include "core/particle_self_destruct.h"

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

void ParticleSelfDestruct::Awake() {
    particleSystem = GetComponent<engine::ParticleSystem>();
    if (!particleSystem) {
        engine::Log::Warning("ParticleSelfDestruct on '" + gameObject().name() + "' has no particle system; it stays.");
        return;
    }
    engine::Destroy(gameObject(), particleSystem->main.duration);
}

}  // namespace game
