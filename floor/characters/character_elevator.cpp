/*
 * Switches the animator bool "working" on one body, vanduAnimator, as a collider tagged "Player"
 * enters or leaves the trigger. Setup and GetAnimator use that same body; while none is set, Setup
 * and both trigger handlers do nothing.
 */
#include "floor/characters/character_elevator.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace game {

const int32_t CharacterElevator::kWorking = engine::Animator::StringToHash("working");

CharacterElevator::CharacterElevator() { animatorSpeed = 1.0f; }

void CharacterElevator::Setup() {
    if (!vanduAnimator) return;
    vanduAnimator->gameObject().SetActive(true);
    vanduAnimator->speed = animatorSpeed;
}

engine::Ref<engine::Animator> CharacterElevator::GetAnimator() { return vanduAnimator; }

void CharacterElevator::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player") && vanduAnimator) vanduAnimator->SetBool(kWorking, true);
}

void CharacterElevator::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag("Player") && vanduAnimator) vanduAnimator->SetBool(kWorking, false);
}

}  // namespace game
