#pragma once
// The current engine's physics: the registry of colliders and bodies in
// creation order, the settings behind Physics::, and the fixed-step pass
// (bodies move, then trigger pairs are found and their callbacks sent).
//
// Trigger contacts: a trigger collider and any other collider whose shapes
// overlap, with a Rigidbody on at least one side, make a pair. OnTriggerEnter
// goes out on the first step of a pair, OnTriggerStay on each later one and
// OnTriggerExit on the first step it no longer holds, to the active, enabled
// behaviours of each collider's object and, when the collider sits on a
// child, of its rigidbody's object; each gets the other collider. A pair
// broken by deactivation, disabling or a removed rigidbody ends at the next
// step like any other; the collider is still there to be passed. A pair broken
// by destruction ends at once, while the destroyed collider still exists, and
// only the other side hears of it (unloading a scene, or ending the engine,
// is destruction too). When a collider goes while a new pair's enters are
// still going out, the other side hears the exit only if it heard the enter.
// Callbacks run over a snapshot, so they may move, deactivate or destroy
// anything.

#include <cstdint>
#include <vector>

#include "engine/bounds.h"
#include "engine/core/engine.h"
#include "engine/math.h"
#include "engine/physics/collider.h"

namespace engine {

class Collider;
class Rigidbody;

class PhysicsWorld : public FrameSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Current();

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool LayersCollide(int layer1, int layer2) const { return (collisionMatrix[layer1] >> layer2 & 1u) != 0; }

    // Runs one fixed step's physics (the engine does it in FramePhase::FixedStep).
    void Step(float deltaTime);
    // The number of trigger pairs that held in the last step.
    size_t activePairCount() const { return pairs.size(); }

    // Live colliders in creation order (nulls where some were removed).
    const std::vector<Collider*>& colliders() const { return colliderList; }

private:
    friend class Collider;
    friend class Rigidbody;

    // A trigger contact; `first` is the older collider. Pairs sort by the
    // creation order of both, which is the order their callbacks go out in,
    // the older side first.
    struct Pair {
        Collider* first;
        Collider* second;
        uint64_t firstOrder;
        uint64_t secondOrder;
        bool operator<(const Pair& p) const {
            return firstOrder != p.firstOrder ? firstOrder < p.firstOrder : secondOrder < p.secondOrder;
        }
    };

    enum class Contact { Enter, Stay, Exit };
    // Sends one callback to the listeners of `self` (Collider::triggerReceivers).
    static void Notify(Collider& self, Collider& other, Contact contact);

    uint64_t Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void OnColliderDestroyed(Collider& collider);
    void FindPairs(std::vector<Pair>& out);
    void Compact();

    std::vector<Collider*> colliderList;
    std::vector<Rigidbody*> bodies;
    std::vector<Pair> pairs;  // sorted by creation order
    // New pairs of the step being delivered, and which sides have had their
    // enter: a destruction mid-delivery sends an exit only to a side that
    // was told it entered.
    struct Entering {
        Collider* first;
        Collider* second;
        bool firstTold = false;
        bool secondTold = false;
    };
    std::vector<Entering> entering;

    // Scratch of the step, kept so that a step in a steady scene allocates
    // nothing: the live colliders, their order along x, the sweep's open
    // set, this step's pairs and the callbacks to send.
    struct Entry {
        Collider* collider;
        Rigidbody* body;
        WorldShape shape;
        Bounds bounds;
        int layer;
        bool trigger;
    };
    struct Event {
        Ref<Collider> first;
        Ref<Collider> second;
        Contact contact;
        size_t entering;  // index in `entering` for an enter
    };
    std::vector<Entry> entries;
    std::vector<uint32_t> byMinX;
    std::vector<uint32_t> open;
    std::vector<Pair> foundPairs;
    std::vector<Event> events;
    uint64_t nextOrder = 0;
    bool needsCompact = false;
    uint32_t collisionMatrix[32];
};

}  // namespace engine
