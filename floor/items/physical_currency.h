#pragma once
// One carried item, one unit of a coin: it sits on a slot of a stack and
// flies to its next slot when it changes hands.

#include <functional>
#include <optional>

#include "core/coin_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math.h"
#include "engine/render/renderer.h"

namespace game {

class PhysicalCurrency : public engine::Behaviour {
public:
    static constexpr float kMoveDuration = 0.5f;

    CoinType coinType = CoinType::IceCream;
    // The part whose material alternates light/dark by stack position.
    engine::Ref<engine::MeshRenderer> meshRenderer;

    // Light material at even positions, dark at odd ones; shown only below the visual limit.
    void Setup(int32_t index, int32_t visualLimit);
    // Re-parents onto `newParent` keeping the world position, then flies to
    // the slot (or to `transformPosition`) over 0.5 s, or jumps there without
    // `tween`. Nothing happens when the item already is on that parent;
    // `onComplete` runs only at the end of a tween.
    void MoveTo(engine::Transform& newParent, std::optional<engine::Vector3> transformPosition, bool tween,
                std::function<void()> onComplete = {});
    // Shrinks to nothing over 0.5 s and destroys the item's object.
    void Disappear();
    // Grows from nothing over 0.5 s.
    void Appear();
};

}  // namespace game
