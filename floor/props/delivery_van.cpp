/*
 * Tweens the van between its parked pose and a point ahead of it. The isOut flag flips when a trip
 * is requested, not when it ends, so ComeBack is accepted as soon as GoAway was called.
 */
#include "floor/props/delivery_van.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/shortcuts.h"

namespace game {

void DeliveryVan::Awake() { initialPos = transform().localPosition(); }

std::string DeliveryVan::AwayTweenId() const { return gameObject().name() + "_Van" + std::to_string(index); }

void DeliveryVan::GoAway(float delay, std::function<void()> OnComplete) {
    isOut = true;
    const engine::Vector3 forward(0.0f, 0.0f, 1.0f);
    // Measured from the parked pose, so repeated calls share one target: parked at z 4, it is 22.
    engine::tween::LocalMove(transform(), initialPos + forward * distance, 2.0f)
        .SetDelay(delay)
        .SetEase(engine::Ease::InOutSine)
        .SetId(AwayTweenId())
        .OnComplete([done = std::move(OnComplete)] {
            // Calling an empty std::function throws, so the callback may be left out.
            if (done) done();
        });
}

void DeliveryVan::ComeBack(float delay, std::function<void()> OnComplete) {
    if (!isOut) return;
    isOut = false;
    engine::tween::LocalMove(transform(), initialPos, 1.0f).SetDelay(delay).OnComplete([done = std::move(OnComplete)] {
        if (done) done();
    });
}

}  // namespace game
