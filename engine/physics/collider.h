#pragma once
// Colliders: the solid or trigger shapes of a game object. Queries
// (engine/physics/physics.h) hit them and the trigger pass pairs them each
// fixed step. Sizes are in the object's local space; the world shape follows
// the transform's position, rotation and lossy scale at the moment it is read,
// so a moved object is seen at its new place by the next query or step.
// Only an enabled collider on an object active in the hierarchy takes part.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/bounds.h"
#include "engine/core/component.h"
#include "engine/math.h"
#include "engine/physics/shapes.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

using WorldShape = std::variant<OrientedBox, Sphere, Capsule>;

class Collider : public Component {
public:
    ~Collider() override;

    bool enabled() const { return enabledSelf; }
    // Disabling ends the collider's trigger contacts: the other side gets
    // OnTriggerExit at the next fixed step.
    void SetEnabled(bool value);
    bool isTrigger() const { return trigger; }
    void SetIsTrigger(bool value) { trigger = value; }
    Vector3 center() const { return localCenter; }
    void SetCenter(Vector3 value) { localCenter = value; }

    // The Rigidbody on this object or the nearest parent that has one.
    Rigidbody* attachedRigidbody() const;
    // The behaviours that hear this collider's trigger contacts: those on its
    // object and, when its rigidbody sits on a parent, on the rigidbody's
    // object, leaving out any known not to listen. The list is shared, so a
    // caller may keep it through callbacks that change the hierarchy.
    std::shared_ptr<const std::vector<Ref<Behaviour>>> triggerReceivers() const;
    // True while enabled on an object active in the hierarchy: what queries
    // and triggers see.
    bool isLive() const { return live; }

    // World-space shape and axis-aligned bounds, from the transform as it is now.
    virtual WorldShape worldShape() const = 0;
    Bounds bounds() const;
    // The point of the collider nearest `position` (itself when inside).
    Vector3 ClosestPoint(Vector3 position) const;

    // Creation order: the tie-break of every query and of the trigger pass.
    uint64_t creationOrder() const { return order; }

protected:
    Collider();

private:
    friend class PhysicsWorld;

    void EngineAwake() override { woken = true; }
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDestroy() override;
    bool IsEnabledForLifecycle() const override { return enabledSelf; }

    // The body and the receivers, found again only when the hierarchy has
    // changed since (GameObject::HierarchyVersion), not at every step.
    void Refresh() const;

    PhysicsWorld* world;
    mutable uint64_t cachedVersion = 0;
    mutable Rigidbody* cachedBody = nullptr;
    mutable std::shared_ptr<const std::vector<Ref<Behaviour>>> cachedReceivers;
    uint64_t order;
    size_t slot;  // index in the world's list
    Vector3 localCenter{0.0f};
    bool enabledSelf = true;
    bool woken = false;
    bool live = false;
    bool trigger = false;
};

// A box of `size` around `center`, turned with the transform and scaled by
// its lossy scale.
class BoxCollider final : public Collider {
public:
    Vector3 size() const { return localSize; }
    // Throws invalid_argument for a negative component.
    void SetSize(Vector3 value);
    OrientedBox worldBox() const;
    WorldShape worldShape() const override { return worldBox(); }

private:
    Vector3 localSize{1.0f};
};

// A sphere; the radius scales with the largest absolute axis of the lossy scale.
class SphereCollider final : public Collider {
public:
    float radius() const { return localRadius; }
    // Throws invalid_argument for a negative radius.
    void SetRadius(float value);
    Sphere worldSphere() const;
    WorldShape worldShape() const override { return worldSphere(); }

private:
    float localRadius = 0.5f;
};

// A capsule along local axis `direction` (0 = x, 1 = y, 2 = z): `height` is
// the whole length, caps included; a height below twice the radius is a sphere.
class CapsuleCollider final : public Collider {
public:
    float radius() const { return localRadius; }
    void SetRadius(float value);  // throws invalid_argument when negative
    float height() const { return localHeight; }
    void SetHeight(float value);  // throws invalid_argument when negative
    int direction() const { return axis; }
    void SetDirection(int value);  // throws out_of_range outside 0-2
    Capsule worldCapsule() const;
    WorldShape worldShape() const override { return worldCapsule(); }

private:
    float localRadius = 0.5f;
    float localHeight = 2.0f;
    int axis = 1;
};

}  // namespace engine
