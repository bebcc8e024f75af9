/*
 * Floor contacts reach StepVFX, which emits one particle while isEmitting holds. Enabling the
 * component opens that gate and PauseSteps closes it.
 */
#include "core/steps_controller.h"

#include "engine/anim/particle_system.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"

namespace game {

namespace {
constexpr const char* kFloorTag = "Floor";
const engine::Vector3 kLeftFoot{0.2f, 0.05f, 0.0f};
const engine::Vector3 kRightFoot{-0.2f, 0.05f, 0.0f};
}  // namespace

void StepsController::OnEnable() {
    isEmitting = true;
    // StepVFX reads psMain, so this must run before the first step.
    psMain = stepsVFX;
}

void StepsController::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(kFloorTag)) StepVFX(isLeft);
}

// The parameter hides the field of the same name, so the caller chooses the foot.
void StepsController::StepVFX(bool isLeft) {
    if (!isEmitting) return;
    engine::Log::Info("step");
    // Colour and position must be set before Emit to affect this particle.
    psMain->main.startColor = isLeft ? engine::Color::Cyan() : engine::Color::White();
    stepsVFX->transform().SetLocalPosition(isLeft ? kLeftFoot : kRightFoot);
    stepsVFX->Emit(1);
}

void StepsController::PauseSteps() {
    isEmitting = false;
    stepsVFX->Pause();
}

void StepsController::RemoveSteps() {
    stepsVFX->Play();
    stepsVFX->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace game
