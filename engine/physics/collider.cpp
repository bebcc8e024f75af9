/*
 * Turns a collider's local settings and its object's transform into a world-space box, sphere or
 * capsule, and keeps the flags that decide whether it takes part. Registration with one physics
 * world lasts from constructor to destructor, while SetEnabled and the enable and disable hooks
 * move only the live flag. Shapes are computed afresh on each read, and bounds and ClosestPoint
 * pass them on to geometry. The rigidbody and the trigger listeners are cached against the
 * hierarchy version instead.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/geometry.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

// A mirrored object has negative scale components; without the absolute value its extents and
// radii would turn negative.
Vector3 AbsScale(const Transform& t) { return glm::abs(t.lossyScale()); }

// NaN compares false with everything, so it needs its own test. Zero passes.
void CheckNotNegative(float value, const char* what) {
    if (value < 0.0f || std::isnan(value))
        throw std::invalid_argument(std::string("A collider's ") + what + " can't be negative, not " +
                                    std::to_string(value));
}

}  // namespace

// `world` is declared before `order`, so it is already set when the second initializer calls
// through it.
Collider::Collider() : world(&PhysicsWorld::Current()), order(world->Register(*this)) {}

Collider::~Collider() { world->Unregister(*this); }

void Collider::SetEnabled(bool value) {
    if (enabledSelf == value) return;
    enabledSelf = value;
    // Before its object wakes, the activation that wakes it reads the flag.
    if (woken) live = value && gameObject().activeInHierarchy();
}

void Collider::EngineEnable() {
    if (enabledSelf) live = true;
}

void Collider::EngineDisable() { live = false; }

void Collider::EngineDestroy() { world->OnColliderDestroyed(*this); }

void Collider::Refresh() const {
    const uint64_t version = GameObject::HierarchyVersion();
    if (cachedVersion == version) return;
    cachedVersion = version;
    cachedBody = GetComponentInParent<Rigidbody>();
    // A new vector is built rather than the old one refilled, because a caller may still be
    // walking the list it was handed earlier.
    auto receivers = std::make_shared<std::vector<Ref<Behaviour>>>();
    auto collect = [&](const GameObject& object) {
        for (Behaviour* b : object.GetComponents<Behaviour>())
            if (b->HearsTrigger(Behaviour::kTriggerEnter) || b->HearsTrigger(Behaviour::kTriggerStay) ||
                b->HearsTrigger(Behaviour::kTriggerExit))
                receivers->emplace_back(b);
    };
    collect(gameObject());
    // A body on this same object was covered by the first collect; a second one would list its
    // behaviours twice.
    if (cachedBody && &cachedBody->gameObject() != &gameObject()) collect(cachedBody->gameObject());
    cachedReceivers = std::move(receivers);
}

Rigidbody* Collider::attachedRigidbody() const {
    Refresh();
    return cachedBody;
}

std::shared_ptr<const std::vector<Ref<Behaviour>>> Collider::triggerReceivers() const {
    Refresh();
    return cachedReceivers;
}

Bounds Collider::bounds() const { return geometry::BoundsOf(worldShape()); }

Vector3 Collider::ClosestPoint(Vector3 position) const { return geometry::ClosestPoint(worldShape(), position); }

void BoxCollider::SetSize(Vector3 value) {
    CheckNotNegative(std::min({value.x, value.y, value.z}), "size");
    localSize = value;
}

OrientedBox BoxCollider::worldBox() const {
    const Transform& t = transform();
    Quaternion rotation = t.rotation();
    OrientedBox box;
    box.center = t.TransformPoint(center());
    box.halfExtents = localSize * AbsScale(t) * 0.5f;
    box.axes[0] = rotation * Vector3(1.0f, 0.0f, 0.0f);
    box.axes[1] = rotation * Vector3(0.0f, 1.0f, 0.0f);
    box.axes[2] = rotation * Vector3(0.0f, 0.0f, 1.0f);
    return box;
}

void SphereCollider::SetRadius(float value) {
    CheckNotNegative(value, "radius");
    localRadius = value;
}

Sphere SphereCollider::worldSphere() const {
    const Transform& t = transform();
    Vector3 s = AbsScale(t);
    return {t.TransformPoint(center()), localRadius * std::max({s.x, s.y, s.z})};
}

void CapsuleCollider::SetRadius(float value) {
    CheckNotNegative(value, "radius");
    localRadius = value;
}

void CapsuleCollider::SetHeight(float value) {
    CheckNotNegative(value, "height");
    localHeight = value;
}

void CapsuleCollider::SetDirection(int value) {
    if (value < 0 || value > 2)
        throw std::out_of_range("A capsule's direction is 0 (x), 1 (y) or 2 (z), not " + std::to_string(value));
    axis = value;
}

Capsule CapsuleCollider::worldCapsule() const {
    const Transform& t = transform();
    Vector3 s = AbsScale(t);
    // The two axes across the capsule: for axis 1 (y) these are 2 (z) and 0 (x).
    float radial = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float radius = localRadius * radial;
    // Height 2 and radius 0.5 at scale 1 give 1 - 0.5 = 0.5 each way from the center. With x
    // scaled by 3 the radius is 1.5, the difference is negative, and the clamp leaves a sphere.
    float halfSegment = std::max(0.0f, localHeight * s[axis] * 0.5f - radius);
    Vector3 unit(0.0f);
    unit[axis] = 1.0f;
    Vector3 along = t.rotation() * unit * halfSegment;
    Vector3 c = t.TransformPoint(center());
    return {c - along, c + along, radius};
}

}  // namespace engine
