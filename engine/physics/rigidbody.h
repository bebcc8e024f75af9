#pragma once
// A body the trigger pass pairs: a collider touches triggers only when it or
// the trigger has a Rigidbody on its object or a parent. There is no contact
// solver. Each fixed step, before the trigger pass, a kinematic body takes the
// pose given by MovePosition/MoveRotation; a non-kinematic body gains gravity
// (when useGravity) and moves by its velocity and angular velocity, passing
// through colliders. The game's bodies are kinematic; the rest is here for
// the odd falling prop.

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/math.h"

namespace engine {

class PhysicsWorld;

enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    // The body's pose is its transform's world pose.
    Vector3 position() const;
    Quaternion rotation() const;
    // Takes effect at the next fixed step, before that step's trigger pass;
    // a later call in the same step replaces an earlier one.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    // Forces change the velocity at once, as an impulse (force ÷ mass); a
    // kinematic body ignores them.
    void AddForce(Vector3 force);
    // A push away from `explosionPosition`, fading linearly to nothing at
    // `explosionRadius` (a radius of 0 reaches everywhere at full force);
    // `upwardsModifier` lifts the push's origin below the body.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f);

    bool isKinematic = false;
    bool useGravity = true;
    Vector3 velocity{0.0f};
    Vector3 angularVelocity{0.0f};  // radians per second, world axes
    float mass = 1.0f;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

private:
    friend class PhysicsWorld;

    void Step(Vector3 gravity, float deltaTime);

    PhysicsWorld* world;
    std::optional<Vector3> pendingPosition;
    std::optional<Quaternion> pendingRotation;
};

}  // namespace engine
