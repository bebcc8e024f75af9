#pragma once
// Drives the animator of a character body by the parameters the game's
// character templates offer: the player's avatar and the assistants share it.

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class PlayerAnimator : public engine::Behaviour {
public:
    // The parameter ids, computed once from their names. crouchType,
    // surpriseType and the three social-dance ids are offered by the
    // templates but nothing sets them.
    static const int32_t kRunning;
    static const int32_t kCrouchType;
    static const int32_t kCrouch;
    static const int32_t kSurpriseType;
    static const int32_t kSurprise;
    static const int32_t kVictoryDance;
    static const int32_t kDancing;
    static const int32_t kReset;
    static const int32_t kExcited;
    static const int32_t kTiktok;
    static const int32_t kInstagram;
    static const int32_t kSnapchat;
    static const int32_t kHit;
    static constexpr const char* kArmsLayerName = "Arms Layer";

    engine::Ref<engine::Animator> _animator;
    // -1 while the animator has no "Arms Layer".
    int32_t _armsLayer = -1;

    // Binds the body's animator and puts it at rest: not running, dancing or
    // crouching, no pending surprise, a reset fired and the arms layer off.
    // An empty animator unbinds; the other calls then do nothing.
    void Setup(engine::Ref<engine::Animator> animator);
    void SetArmsLayer(float weight);
    // Blends the arms layer to `value` over 0.2 s.
    void TweenArmsLayer(float value);
    void SetRunning(bool running);
    void SetCrouch(bool crouch);
    void SetVictory(float dance);
    void SetSurprise();
    void SetExcited();
    void SetHit();
};

}  // namespace game
