/*
 * Moves an object's transform from stored velocities and requested poses. Each body joins the
 * world's list for its lifetime, and the world calls Step on active bodies before it looks for
 * trigger pairs. Forces change velocity at once, but the transform moves only in Step.
 */
#include "engine/physics/rigidbody.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"

namespace engine {

// The world pointer is kept so that the destructor leaves the same world the body joined.
Rigidbody::Rigidbody() : world(&PhysicsWorld::Current()) { world->Register(*this); }

Rigidbody::~Rigidbody() { world->Unregister(*this); }

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }

// Held until the next Step; a later call before then replaces the earlier one.
void Rigidbody::MovePosition(Vector3 value) { pendingPosition = value; }
void Rigidbody::MoveRotation(Quaternion value) { pendingRotation = Normalize(value); }

void Rigidbody::AddForce(Vector3 force) {
    if (isKinematic || mass <= 0.0f) return;
    // No time step enters here: a force of 10 on a mass of 2 adds 5 to the speed at once.
    velocity += force / mass;
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier) {
    // Lowering the origin tilts the push upwards, and the distance below is measured from this
    // lowered point.
    const Vector3 origin = explosionPosition - Vector3(0.0f, upwardsModifier, 0.0f);
    const Vector3 away = transform().position() - origin;
    const float distance = Magnitude(away);
    if (explosionRadius > 0.0f && distance > explosionRadius) return;
    // Linear falloff: at distance 4 of radius 10 the factor is 0.6. A radius of zero or less means
    // full force at any distance.
    const float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    const Vector3 direction = distance > 1e-5f ? away / distance : Vector3(0.0f, 1.0f, 0.0f);
    AddForce(direction * (explosionForce * falloff));
}

void Rigidbody::Step(Vector3 gravity, float deltaTime) {
    Transform& t = transform();
    // The exchange clears the request, so it applies once. Kinematic bodies get it too, since
    // their return comes later.
    if (pendingPosition) t.SetPosition(*std::exchange(pendingPosition, std::nullopt));
    if (pendingRotation) t.SetRotation(*std::exchange(pendingRotation, std::nullopt));
    if (isKinematic) return;

    if (useGravity) velocity += gravity * deltaTime;
    const RigidbodyConstraints c = constraints;
    // Constraints follow gravity so that a frozen axis keeps no speed from it.
    if (HasConstraint(c, RigidbodyConstraints::FreezePositionX)) velocity.x = 0.0f;
    if (HasConstraint(c, RigidbodyConstraints::FreezePositionY)) velocity.y = 0.0f;
    if (HasConstraint(c, RigidbodyConstraints::FreezePositionZ)) velocity.z = 0.0f;
    if (HasConstraint(c, RigidbodyConstraints::FreezeRotationX)) angularVelocity.x = 0.0f;
    if (HasConstraint(c, RigidbodyConstraints::FreezeRotationY)) angularVelocity.y = 0.0f;
    if (HasConstraint(c, RigidbodyConstraints::FreezeRotationZ)) angularVelocity.z = 0.0f;

    if (velocity != Vector3(0.0f)) t.SetPosition(t.position() + velocity * deltaTime);
    float speed = Magnitude(angularVelocity);
    if (speed > 0.0f) {
        // Converts radians to degrees for AngleAxis; a speed of 1 over 0.02 seconds turns about
        // 1.146 degrees.
        float degrees = speed * deltaTime * 57.29577951308232f;
        t.SetRotation(Normalize(AngleAxis(degrees, angularVelocity / speed) * t.rotation()));
    }
}

}  // namespace engine
