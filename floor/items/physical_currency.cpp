/*
 * Gives one carried item its look, its place and its size changes. The stack that holds the item
 * calls Setup and MoveTo as positions change, and an item on its way out ends with Disappear.
 * Flights and size changes share kMoveDuration, and the end of a tween is reported through a
 * callback.
 */
#include "floor/items/physical_currency.h"

#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "floor/economy/game_parameters.h"
#include "floor/economy/tuning_holder.h"

namespace game {

void PhysicalCurrency::Setup(int32_t index, int32_t visualLimit) {
    if (meshRenderer) {
        const GameParameters& parameters = TuningHolder::Parameters();
        meshRenderer->SetSharedMaterial(index % 2 == 0 ? parameters.lightResourceMaterial
                                                       : parameters.darkResourceMaterial);
    }
    gameObject().SetActive(index < visualLimit);
}

void PhysicalCurrency::MoveTo(engine::Transform& newParent, std::optional<engine::Vector3> transformPosition, bool tween,
                              std::function<void()> onComplete) {
    engine::Transform& self = transform();
    if (self.parent() == &newParent) return;
    // Keeping the world position lets the flight start where the item is seen now; the new
    // parent's origin is then the default target.
    self.SetParent(&newParent, true);
    if (tween) {
        // A slot change can come while the item is still flying, so the old tween ends first and
        // does not pull against the new target.
        engine::Tweens::Kill(self);
        engine::Tween move = transformPosition
                                 ? engine::tween::Move(self, *transformPosition, kMoveDuration)
                                 : engine::tween::LocalMove(self, engine::Vector3(0.0f), kMoveDuration);
        move.SetEase(engine::Ease::InOutQuad);
        if (onComplete) move.OnComplete(std::move(onComplete));
        engine::tween::LocalRotate(self, engine::Vector3(0.0f), kMoveDuration).SetEase(engine::Ease::InOutQuad);
        return;
    }
    if (transformPosition)
        self.SetPosition(*transformPosition);
    else
        self.SetLocalPosition(engine::Vector3(0.0f));
    self.SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

void PhysicalCurrency::Disappear() {
    // The callback tests this Ref because the object may already be gone when the shrinking ends.
    engine::Ref<engine::GameObject> item(&gameObject());
    engine::tween::Scale(transform(), 0.0f, kMoveDuration).SetEase(engine::Ease::InQuad).OnComplete([item] {
        if (item) engine::Destroy(*item);
    });
}

void PhysicalCurrency::Appear() {
    transform().SetLocalScale(engine::Vector3(0.0f));
    engine::tween::Scale(transform(), 1.0f, kMoveDuration).SetEase(engine::Ease::OutQuad);
}

}  // namespace game
