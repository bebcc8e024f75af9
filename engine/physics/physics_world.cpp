#include "engine/physics/physics_world.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/geometry.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

void CheckLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("A layer is a number from 0 to 31, not " + std::to_string(layer));
}

}  // namespace

// Sends one callback to the active, enabled behaviours on `self`'s object and,
// when the collider sits on a child of its rigidbody, on the rigidbody's
// object, that listen to it.
void PhysicsWorld::Notify(Collider& self, Collider& other, Contact contact) {
    // Held for the whole delivery: a callback may change the hierarchy and
    // with it the collider's list.
    const std::shared_ptr<const std::vector<Ref<Behaviour>>> receivers = self.triggerReceivers();
    if (receivers->empty()) return;
    const uint8_t callback = contact == Contact::Enter  ? Behaviour::kTriggerEnter
                             : contact == Contact::Stay ? Behaviour::kTriggerStay
                                                        : Behaviour::kTriggerExit;
    Ref<Collider> otherRef(other);
    for (const Ref<Behaviour>& ref : *receivers) {
        Behaviour* b = ref.TryGet();
        if (!b || !b->HearsTrigger(callback) || !b->isActiveAndEnabled()) continue;
        if (!otherRef) return;  // a callback destroyed the collider it was told about
        switch (contact) {
        case Contact::Enter: Engine::Guarded("OnTriggerEnter", [&] { b->OnTriggerEnter(other); }); break;
        case Contact::Stay: Engine::Guarded("OnTriggerStay", [&] { b->OnTriggerStay(other); }); break;
        case Contact::Exit: Engine::Guarded("OnTriggerExit", [&] { b->OnTriggerExit(other); }); break;
        }
    }
}

PhysicsWorld::PhysicsWorld() {
    std::fill(std::begin(collisionMatrix), std::end(collisionMatrix), ~0u);
    Engine::Current().Hook(FramePhase::FixedStep, [this] { Step(Time::fixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().System<PhysicsWorld>(); }

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    CheckLayer(layer1);
    CheckLayer(layer2);
    if (ignore) {
        collisionMatrix[layer1] &= ~(1u << layer2);
        collisionMatrix[layer2] &= ~(1u << layer1);
    } else {
        collisionMatrix[layer1] |= 1u << layer2;
        collisionMatrix[layer2] |= 1u << layer1;
    }
}

uint64_t PhysicsWorld::Register(Collider& collider) {
    collider.slot = colliderList.size();
    colliderList.push_back(&collider);
    return nextOrder++;
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.slot < colliderList.size() && colliderList[collider.slot] == &collider) {
        colliderList[collider.slot] = nullptr;
        needsCompact = true;
    }
    // Normally gone already (OnColliderDestroyed); this covers teardown.
    std::erase_if(pairs, [&](const Pair& p) { return p.first == &collider || p.second == &collider; });
}

void PhysicsWorld::Register(Rigidbody& body) { bodies.push_back(&body); }

void PhysicsWorld::Unregister(Rigidbody& body) {
    auto it = std::find(bodies.begin(), bodies.end(), &body);
    if (it != bodies.end()) {
        *it = nullptr;
        needsCompact = true;
    }
}

void PhysicsWorld::Compact() {
    std::erase(colliderList, nullptr);
    for (size_t i = 0; i < colliderList.size(); ++i) colliderList[i]->slot = i;
    std::erase(bodies, nullptr);
    needsCompact = false;
}

void PhysicsWorld::OnColliderDestroyed(Collider& collider) {
    // The destroyed collider is still whole here, so the side that stays can
    // be told with a reference that is good for the length of its callback.
    std::vector<Ref<Collider>> others;
    for (const Pair& p : pairs) {
        if (p.first != &collider && p.second != &collider) continue;
        bool firstTold = true;
        bool secondTold = true;
        for (const Entering& e : entering)
            if (e.first == p.first && e.second == p.second) {
                firstTold = e.firstTold;
                secondTold = e.secondTold;
            }
        if (p.first == &collider && secondTold) others.emplace_back(p.second);
        if (p.second == &collider && firstTold) others.emplace_back(p.first);
    }
    std::erase_if(pairs, [&](const Pair& p) { return p.first == &collider || p.second == &collider; });
    Ref<Collider> self(collider);
    for (const Ref<Collider>& other : others)
        if (Collider* o = other.TryGet(); o && self) Notify(*o, collider, Contact::Exit);
}

void PhysicsWorld::FindPairs(std::vector<Pair>& out) {
    out.clear();
    entries.clear();
    size_t triggers = 0;
    for (Collider* c : colliderList) {
        if (!c || !c->isLive()) continue;
        WorldShape shape = c->worldShape();
        Bounds b = geometry::BoundsOf(shape);
        entries.push_back({c, c->attachedRigidbody(), shape, b, c->gameObject().layer(), c->isTrigger()});
        if (c->isTrigger()) ++triggers;
    }
    if (triggers == 0) return;

    // Sort and sweep along x: only colliders whose x ranges overlap are tested.
    byMinX.resize(entries.size());
    for (uint32_t i = 0; i < byMinX.size(); ++i) byMinX[i] = i;
    // Ties go by creation order, as a stable sort would leave them, without
    // the buffer a stable sort allocates.
    std::sort(byMinX.begin(), byMinX.end(), [&](uint32_t a, uint32_t b) {
        const float minA = entries[a].bounds.center.x - entries[a].bounds.extents.x;
        const float minB = entries[b].bounds.center.x - entries[b].bounds.extents.x;
        return minA != minB ? minA < minB : a < b;
    });
    open.clear();
    for (uint32_t index : byMinX) {
        const Entry& e = entries[index];
        Vector3 lo = e.bounds.min();
        std::erase_if(open, [&](uint32_t k) { return entries[k].bounds.max().x < lo.x; });
        for (uint32_t k : open) {
            const Entry& o = entries[k];
            if (!e.trigger && !o.trigger) continue;
            if (!e.body && !o.body) continue;
            if (e.body == o.body) continue;  // parts of one body do not trigger each other
            if (!LayersCollide(e.layer, o.layer)) continue;
            if (!e.bounds.Intersects(o.bounds)) continue;
            if (!geometry::Overlap(e.shape, o.shape)) continue;
            // Entries are in creation order, so the lower index is the older collider.
            const Entry& first = k < index ? o : e;
            const Entry& second = k < index ? e : o;
            out.push_back({first.collider, second.collider, first.collider->creationOrder(),
                           second.collider->creationOrder()});
        }
        open.push_back(index);
    }
    std::sort(out.begin(), out.end());
}

void PhysicsWorld::Step(float deltaTime) {
    if (needsCompact) Compact();

    // Bodies first, so this step's pairs see this step's moves.
    for (size_t i = 0; i < bodies.size(); ++i) {
        Rigidbody* body = bodies[i];
        if (body && body->gameObject().activeInHierarchy()) body->Step(gravity, deltaTime);
    }

    std::vector<Pair>& now = foundPairs;
    FindPairs(now);

    events.clear();
    size_t i = 0;
    size_t j = 0;
    while (i < pairs.size() || j < now.size()) {
        if (j == now.size() || (i < pairs.size() && pairs[i] < now[j])) {
            events.push_back({pairs[i].first, pairs[i].second, Contact::Exit, 0});
            ++i;
        } else if (i == pairs.size() || now[j] < pairs[i]) {
            events.push_back({now[j].first, now[j].second, Contact::Enter, entering.size()});
            entering.push_back({now[j].first, now[j].second});
            ++j;
        } else {
            events.push_back({now[j].first, now[j].second, Contact::Stay, 0});
            ++i;
            ++j;
        }
    }
    std::swap(pairs, now);

    // Callbacks may destroy colliders; each event checks both sides first.
    // They may not step physics again, so `events` holds still meanwhile.
    for (const Event& e : events) {
        Entering* told = e.contact == Contact::Enter ? &entering[e.entering] : nullptr;
        if (Collider* a = e.first.TryGet(); a && e.second) {
            if (told) told->firstTold = true;
            Notify(*a, *e.second.TryGet(), e.contact);
        }
        if (told) told->secondTold = true;
        if (Collider* b = e.second.TryGet(); b && e.first) Notify(*b, *e.first.TryGet(), e.contact);
    }
    entering.clear();
}

}  // namespace engine
