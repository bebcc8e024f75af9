#pragma once
// The footstep puffs of an office worker: each time a foot's trigger touches
// the floor, one particle at that foot, cyan for the left and white for the
// right. A hiding worker pauses its steps; a caught one clears them.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

namespace game {

class StepsController : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> stepsVFX;
    // The system whose main module is cached when enabled (the module lives
    // inside it, so a handle to the system is what can be kept).
    engine::Ref<engine::ParticleSystem> psMain;
    bool isLeft = false;
    bool isEmitting = false;

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void StepVFX(bool isLeft);
    void PauseSteps();
    void RemoveSteps();
};

}  // namespace game
