#pragma once
// The elevator operator beside the elevator: walked out of the way by the
// level intro and the visiting character's arrival, and busy at his panel
// while the player stands next to him.

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "floor/player/character.h"

namespace game {

class CharacterElevator : public Character {
public:
    static const int32_t kWorking;

    // The operator's body; he reads no other animator or backpack.
    engine::Ref<engine::Animator> vanduAnimator;

    CharacterElevator();

    // Shows the operator's body at animatorSpeed.
    void Setup() override;
    // The operator's body, so Move animates him.
    engine::Ref<engine::Animator> GetAnimator() override;

    // The player (tag "Player") entering or leaving his trigger volume.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
