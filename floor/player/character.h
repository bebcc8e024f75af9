#pragma once
// The visible body of the player's avatar: shows the Zef body over the
// default one, hands its animator to the player's animator wrapper and hangs
// the carried stack on its backpack. It also walks a character to a point,
// animated, for the scripted scenes.

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math.h"
#include "engine/tween/sequence.h"

namespace game {

class PlayerManager;

class Character : public engine::Behaviour {
public:
    static const int32_t kRunning;
    static constexpr engine::Vector3 kBackpackLocalPosition{0.5f, 0.0f, 0.0f};
    static constexpr engine::Vector3 kBackpackLocalEuler{0.0f, -90.0f, 0.0f};

    // The default body, hidden by Setup.
    engine::Ref<engine::Animator> nubboAnimator;
    // The body the player sees.
    engine::Ref<engine::Animator> zefAnimator;
    float animatorSpeed = 1.0f;
    engine::Ref<engine::Transform> nubboBackpack;
    engine::Ref<engine::Transform> zefBackpack;

    // Shows the Zef body, gives both bodies animatorSpeed, binds the Zef
    // animator into the player's wrapper and re-anchors the carried stack on
    // the Zef backpack. Repeating it gives the same result. Unset fields are
    // skipped.
    virtual void Setup();
    // The animator the player's wrapper drives: the Zef body's.
    virtual engine::Ref<engine::Animator> GetAnimator();

    // Parents the player's carried stack to `backpack` keeping its world
    // pose, then seats it at (0.5, 0, 0) turned -90° about up. Null changes nothing.
    void SetBackpack(engine::Transform* backpack);

    // A paused sequence: "running" on, an in-out quadratic world move to
    // `targetPosition` over `duration` seconds, "running" off. The caller
    // appends it to its own sequence.
    engine::Sequence Move(engine::Vector3 targetPosition, float duration);
    // The same over consumerMovementDuration.
    engine::Sequence Move(engine::Vector3 targetPosition);

    // What Setup does; kept for trying the body out in a scene.
    void ForceZefTest();
    // animatorSpeed from [0.9, 1.1] on the global generator.
    void RandomizeAnimatorSpeed();

protected:
    // The player this body belongs to: the one it hangs under, else the main player.
    PlayerManager* OwnerPlayer() const;
};

}  // namespace game
