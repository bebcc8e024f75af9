/*
 * Turns gameplay calls into parameters on the animator that Setup bound last. Setup comes first:
 * it also finds the arms layer, whose index both arms methods need. Bools such as running and
 * crouch hold until they are changed, while surprise, excited, hit and reset are triggers.
 */
#include "floor/player/player_animator.h"

#include "core/tween_extensions.h"
#include "engine/tween/ease.h"

namespace game {

// These strings must match the parameter names in the animator templates; a mismatch is not
// noticed when compiling.
const int32_t PlayerAnimator::kRunning = engine::Animator::StringToHash("running");
const int32_t PlayerAnimator::kCrouchType = engine::Animator::StringToHash("crouchType");
const int32_t PlayerAnimator::kCrouch = engine::Animator::StringToHash("crouch");
const int32_t PlayerAnimator::kSurpriseType = engine::Animator::StringToHash("surpriseType");
const int32_t PlayerAnimator::kSurprise = engine::Animator::StringToHash("surprise");
const int32_t PlayerAnimator::kVictoryDance = engine::Animator::StringToHash("victoryDance");
const int32_t PlayerAnimator::kDancing = engine::Animator::StringToHash("dancing");
const int32_t PlayerAnimator::kReset = engine::Animator::StringToHash("reset");
const int32_t PlayerAnimator::kExcited = engine::Animator::StringToHash("excited");
const int32_t PlayerAnimator::kTiktok = engine::Animator::StringToHash("Tiktok");
const int32_t PlayerAnimator::kInstagram = engine::Animator::StringToHash("Instagram");
const int32_t PlayerAnimator::kSnapchat = engine::Animator::StringToHash("Snapchat");
const int32_t PlayerAnimator::kHit = engine::Animator::StringToHash("hit");

void PlayerAnimator::Setup(engine::Ref<engine::Animator> animator) {
    _animator = std::move(animator);
    // Cleared before the empty check, so that unbinding never leaves the previous body's layer
    // index behind.
    _armsLayer = -1;
    if (!_animator) return;
    _animator->SetBool(kRunning, false);
    _animator->SetBool(kDancing, false);
    _animator->SetBool(kCrouch, false);
    // A surprise that was fired but not yet played would otherwise still be waiting after the
    // reset.
    _animator->ResetTrigger(kSurprise);
    _animator->SetTrigger(kReset);
    _armsLayer = _animator->GetLayerIndex(kArmsLayerName);
    // Uses the index found just above, so it has to follow the lookup; without that layer it does
    // nothing.
    SetArmsLayer(0.0f);
}

void PlayerAnimator::SetArmsLayer(float weight) {
    if (_animator && _armsLayer >= 0) _animator->SetLayerWeight(_armsLayer, weight);
}

// OutQuint moves quickly at first and settles slowly, so the arms respond at once.
void PlayerAnimator::TweenArmsLayer(float value) {
    if (_animator && _armsLayer >= 0)
        TweenExtensions::DOLayerWeight(*_animator, _armsLayer, value, 0.2f).SetEase(engine::Ease::OutQuint);
}

void PlayerAnimator::SetRunning(bool running) {
    if (_animator) _animator->SetBool(kRunning, running);
}

void PlayerAnimator::SetCrouch(bool crouch) {
    if (_animator) _animator->SetBool(kCrouch, crouch);
}

// The dance number is set before the bool, so it is in place when dancing turns on. In this class
// only Setup turns dancing off again.
void PlayerAnimator::SetVictory(float dance) {
    if (!_animator) return;
    _animator->SetFloat(kVictoryDance, dance);
    _animator->SetBool(kDancing, true);
}

void PlayerAnimator::SetSurprise() {
    if (_animator) _animator->SetTrigger(kSurprise);
}

// Running is a bool and would stay on beneath the excited trigger, so it is cleared first.
void PlayerAnimator::SetExcited() {
    if (!_animator) return;
    _animator->SetBool(kRunning, false);
    _animator->SetTrigger(kExcited);
}

void PlayerAnimator::SetHit() {
    if (_animator) _animator->SetTrigger(kHit);
}

}  // namespace game
