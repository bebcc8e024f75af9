/*
 * Drives a hand icon with coroutines: PlayAnim starts the straight or the looping routine, which
 * awaits MoveTo or LoopTowards for each half of a round, and those await the tweens that move the
 * icon. animRoutine holds the outer routine, so a restart can stop it before a new one takes over
 * the same transform.
 */
#include "core/finger_swipe_anim.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/tween/await.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace game {

void FingerSwipeAnim::OnEnable() { PlayAnim(); }

void FingerSwipeAnim::PlayAnim() {
    if (animRoutine) StopRoutine(animRoutine);
    // The stopped routine's swipe would otherwise keep pulling the hand
    // against the new one.
    if (icon) engine::Tweens::Kill(icon->transform());
    animRoutine = movementType == MovementType::linear ? StartRoutine(LinearRoutine()) : StartRoutine(ArcRoutine());
}

void FingerSwipeAnim::KillAnim() {
    if (animRoutine) StopRoutine(animRoutine);
    gameObject().SetActive(false);
}

engine::Routine FingerSwipeAnim::LinearRoutine() {
    icon->transform().SetPosition(handPositionA->position());
    while (true) {
        co_await MoveTo(handPositionB->position());
        co_await MoveTo(handPositionA->position());
        // Read once a round, so a hand that isn't cyclic still goes to B and back to A, and
        // clearing the flag midway lets the round finish.
        if (!cyclic) {
            gameObject().SetActive(false);
            co_return;
        }
    }
}

engine::Routine FingerSwipeAnim::ArcRoutine() {
    // With A at x = 0 and B at x = 10 the hand starts at 5, and each loop ends there again.
    icon->transform().SetPosition((handPositionA->position() + handPositionB->position()) * 0.5f);
    while (true) {
        co_await LoopTowards(handPositionB->position());
        co_await LoopTowards(handPositionA->position());
        if (!cyclic) {
            gameObject().SetActive(false);
            co_return;
        }
    }
}

engine::Routine FingerSwipeAnim::MoveTo(engine::Vector3 point) {
    icon->SetSprite(fingerUp);
    co_await engine::WaitForSeconds{waitDuration};
    icon->SetSprite(fingerTouching);
    engine::Tween move = engine::tween::Move(icon->transform(), point, swipeDuration).SetEase(engine::Ease::InOutCubic);
    co_await engine::WaitForCompletion(move);
}

engine::Routine FingerSwipeAnim::LoopTowards(engine::Vector3 point) {
    engine::Transform& hand = icon->transform();
    const engine::Vector3 origin = hand.position();
    // Half the sideways distance: from x = 5 to x = 10 it is 2.5. With no sideways distance it is
    // 0 and the hand neither rises nor falls.
    const float radius = std::abs(point.x - origin.x) / 2.0f;
    const engine::Vector3 up(0.0f, 1.0f, 0.0f);

    icon->SetSprite(fingerUp);
    co_await engine::WaitForSeconds{waitDuration};
    icon->SetSprite(fingerTouching);

    // Relative moves add up on the hand: the sideways swipe out and back and
    // the vertical rise and fall together draw the loop.
    engine::Tween out =
        engine::tween::BlendableMoveBy(hand, point - origin, swipeDuration).SetEase(engine::Ease::InOutSine);
    // Runs alongside both swipes: with swipeDuration 0.8 it takes 0.4 + 0.8 + 0.4 = 1.6, as long
    // as out and back together, and its moves of r, -2r and r bring the hand back to its starting
    // height. SetTarget ties it to the hand, so the Kill in PlayAnim finds it.
    engine::Tweens::Sequence()
        .Append(engine::tween::BlendableMoveBy(hand, up * radius, swipeDuration / 2.0f).SetEase(engine::Ease::OutSine))
        .Append(engine::tween::BlendableMoveBy(hand, up * (-2.0f * radius), swipeDuration)
                    .SetEase(engine::Ease::InOutSine))
        .Append(engine::tween::BlendableMoveBy(hand, up * radius, swipeDuration / 2.0f).SetEase(engine::Ease::InSine))
        .SetTarget(hand);
    co_await engine::WaitForCompletion(out);
    engine::Tween back =
        engine::tween::BlendableMoveBy(hand, origin - point, swipeDuration).SetEase(engine::Ease::InOutSine);
    co_await engine::WaitForCompletion(back);
}

}  // namespace game
