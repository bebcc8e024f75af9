/*
 * Setup switches the bodies, then looks up the owning player to bind its animator wrapper and to
 * move the carried stack onto the backpack. Move is separate: it only builds a tween sequence that
 * toggles the "running" parameter around a walk.
 */
#include "floor/player/character.h"

#include "engine/core/game_object.h"
#include "engine/random.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "floor/economy/game_parameters.h"
#include "floor/economy/tuning_holder.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/level/level_director.h"
#include "floor/player/player_animator.h"
#include "floor/player/player_manager.h"

namespace game {

const int32_t Character::kRunning = engine::Animator::StringToHash("running");

namespace {

// Switches the whole game object that holds the animator, so a hidden body does not stay visible
// in its last pose.
void ShowBody(const engine::Ref<engine::Animator>& animator, bool shown, float speed) {
    if (!animator) return;
    animator->gameObject().SetActive(shown);
    animator->speed = speed;
}

}  // namespace

PlayerManager* Character::OwnerPlayer() const {
    if (auto* player = GetComponentInParent<PlayerManager>()) return player;
    return MainPlayer();
}

void Character::Setup() {
    ShowBody(nubboAnimator, false, animatorSpeed);
    ShowBody(zefAnimator, true, animatorSpeed);
    if (PlayerManager* player = OwnerPlayer(); player && player->playerAnimator)
        player->playerAnimator->Setup(zefAnimator);
    SetBackpack(zefBackpack.TryGet());
}

engine::Ref<engine::Animator> Character::GetAnimator() { return zefAnimator; }

void Character::SetBackpack(engine::Transform* backpack) {
    if (!backpack) return;
    PlayerManager* player = OwnerPlayer();
    if (!player || !player->physicalCurrencyManager) return;
    engine::Transform& stack = player->physicalCurrencyManager->transform();
    // Parenting comes first because the position and rotation set next are relative to the new
    // parent.
    stack.SetParent(backpack, true);
    stack.SetLocalPosition(kBackpackLocalPosition);
    stack.SetLocalRotation(engine::Euler(kBackpackLocalEuler));
}

engine::Sequence Character::Move(engine::Vector3 targetPosition, float duration) {
    // The callbacks run later, when this character may be gone; the reference lets them notice
    // that and do nothing.
    engine::Ref<Character> self(this);
    engine::Sequence sequence = engine::Tweens::Sequence();
    // Paused so that the walk does not start before the caller has placed it.
    sequence.Pause();
    sequence.AppendCallback([self] {
        if (!self) return;
        // The animator is asked for when the callback runs, not when the sequence is built, so an
        // override of GetAnimator or a changed body is respected.
        if (auto animator = self->GetAnimator()) animator->SetBool(kRunning, true);
    });
    sequence.Append(engine::tween::Move(transform(), targetPosition, duration).SetEase(engine::Ease::InOutQuad));
    sequence.AppendCallback([self] {
        if (!self) return;
        if (auto animator = self->GetAnimator()) animator->SetBool(kRunning, false);
    });
    return sequence;
}

engine::Sequence Character::Move(engine::Vector3 targetPosition) {
    return Move(targetPosition, TuningHolder::Parameters().consumerMovementDuration);
}

void Character::ForceZefTest() { Setup(); }

// Only stores the number; the bodies take it at the next Setup.
void Character::RandomizeAnimatorSpeed() { animatorSpeed = engine::Random::Range(0.9f, 1.1f); }

}  // namespace game
