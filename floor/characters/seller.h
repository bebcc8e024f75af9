#pragma once
// The shop's seller figure: waves goodbye when the shop closes.

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class Seller : public engine::Behaviour {
public:
    // Required: a seller without an animator throws when the shop closes.
    engine::Ref<engine::Animator> anim;

    void OnEnable() override;
    void OnDisable() override;

    // Fires "working" on the seller's animator.
    void Bye();
};

}  // namespace game
