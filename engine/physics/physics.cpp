/*
 * Answers scene queries by brute force over the current world's colliders and forwards the physics
 * settings to that world; Physics keeps no state of its own here. Rays, sweeps and overlaps all
 * pass through ForEachCandidate, which drops colliders by liveness, layer and trigger setting
 * before a geometry test runs. Ray and sweep hits are then sorted by distance, and the single-hit
 * calls take the front of that list, while overlaps stay in creation order. Shapes are read from
 * the colliders at query time, so a moved collider is seen at its new place without waiting for a
 * physics step.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/geometry.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {

// UseGlobal leaves the switch and takes the world's setting; the other two values override it for
// this one query.
bool HitsTriggers(const PhysicsWorld& world, QueryTriggerInteraction triggers) {
    switch (triggers) {
    case QueryTriggerInteraction::Ignore: return false;
    case QueryTriggerInteraction::Collide: return true;
    case QueryTriggerInteraction::UseGlobal: break;
    }
    return world.queriesHitTriggers;
}

// Calls `fn` for each live collider the query may see, in creation order.
template <class Fn>
void ForEachCandidate(int32_t layerMask, QueryTriggerInteraction triggers, Fn&& fn) {
    PhysicsWorld& world = PhysicsWorld::Current();
    bool withTriggers = HitsTriggers(world, triggers);
    // Shifting an unsigned value brings in zeros, so a mask with its top bit set still tests
    // cleanly. With kDefaultRaycastLayers, bit 2 is clear, so a collider on layer 2 yields 0 below
    // and is skipped.
    uint32_t mask = static_cast<uint32_t>(layerMask);
    // This walks the world's own list, so `fn` must not create colliders: registering one can
    // reallocate the list during the loop. Destroyed colliders leave nulls until the next
    // compaction.
    for (Collider* c : world.colliders()) {
        if (!c || !c->isLive()) continue;
        if ((mask >> c->gameObject().layer() & 1u) == 0) continue;
        if (c->isTrigger() && !withTriggers) continue;
        fn(*c);
    }
}

// Unit direction, or nothing for a zero or non-finite one.
std::optional<Vector3> Direction(Vector3 direction) {
    float length = Magnitude(direction);
    // Written as a negated comparison so that a NaN length, which fails every comparison, is
    // turned away along with zero.
    if (!(length > 0.0f) || !std::isfinite(length)) return std::nullopt;
    return direction / length;
}

// Closest first; equal distances keep creation order (the input order).
void SortHits(std::vector<RaycastHit>& hits) {
    // The sort has to be stable, since candidates arrive in creation order and that order is the
    // only tie-break.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

// Collects every hit within maxDistance, sorted. A negative or NaN maxDistance gives an empty
// list, while 0 is allowed and can still report a surface the ray starts on.
std::vector<RaycastHit> RaycastHits(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                                    QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    auto unit = Direction(direction);
    if (!unit || !(maxDistance >= 0.0f)) return hits;
    ForEachCandidate(layerMask, triggers, [&](Collider& c) {
        // The direction is unit here, so hit->distance is in world units and can be multiplied
        // straight back to get the point.
        if (auto hit = geometry::Raycast(c.worldShape(), origin, *unit, maxDistance))
            hits.push_back({origin + *unit * hit->distance, hit->normal, hit->distance, &c});
    });
    SortHits(hits);
    return hits;
}

// Shared by the sphere and capsule casts. Unlike a ray, the contact point comes from the geometry
// test, because it lies on the collider and not on the path of the mover's centre.
std::vector<RaycastHit> SweepHits(const Capsule& mover, Vector3 direction, float maxDistance, int32_t layerMask,
                                  QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    auto unit = Direction(direction);
    if (!unit || !(maxDistance >= 0.0f)) return hits;
    if (!(mover.radius >= 0.0f)) throw std::invalid_argument("A cast's radius can't be negative, not " + std::to_string(mover.radius));
    // The swept volume's box keeps far colliders out of the exact test.
    std::optional<Bounds> swept;
    // The mover travels in a straight line without turning, so a box around its start and end
    // boxes holds everything between. A sphere of radius 0.5 going 10 along x from the origin
    // gives x from -0.5 to 10.5. An infinite distance has no end box, so `swept` stays empty and
    // each candidate gets the exact test.
    if (std::isfinite(maxDistance)) {
        Bounds b = geometry::BoundsOf(mover);
        Capsule end{mover.a + *unit * maxDistance, mover.b + *unit * maxDistance, mover.radius};
        b.Encapsulate(geometry::BoundsOf(end));
        swept = b;
    }
    ForEachCandidate(layerMask, triggers, [&](Collider& c) {
        WorldShape shape = c.worldShape();
        // Returns from the lambda only, so the search goes on with the next collider.
        if (swept && !swept->Intersects(geometry::BoundsOf(shape))) return;
        if (auto hit = geometry::Sweep(mover, *unit, maxDistance, shape))
            hits.push_back({hit->point, hit->normal, hit->distance, &c});
    });
    SortHits(hits);
    return hits;
}

// Expects a sorted list. On a miss `hit` is left as the caller passed it, so its fields mean
// something only when the result is true.
bool First(std::vector<RaycastHit> hits, RaycastHit& hit) {
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

// The cheap box comparison runs first and spares the exact shape test for colliders that are
// clearly apart. The returned pointers are borrowed and own nothing.
std::vector<Collider*> Overlapping(const WorldShape& query, int32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    Bounds queryBounds = geometry::BoundsOf(query);
    ForEachCandidate(layerMask, triggers, [&](Collider& c) {
        WorldShape shape = c.worldShape();
        if (queryBounds.Intersects(geometry::BoundsOf(shape)) && geometry::Overlap(query, shape)) found.push_back(&c);
    });
    return found;
}

// Zero passes, making the query a point or a segment; NaN fails the comparison and throws too.
void CheckRadius(float radius) {
    if (!(radius >= 0.0f)) throw std::invalid_argument("A query's radius can't be negative, not " + std::to_string(radius));
}

}  // namespace

Vector3 Physics::gravity() { return PhysicsWorld::Current().gravity; }
// Takes effect at the next step, when the world hands this value to each active body.
void Physics::SetGravity(Vector3 value) { PhysicsWorld::Current().gravity = value; }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Current().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { PhysicsWorld::Current().queriesHitTriggers = value; }

// Affects trigger pairs only; queries choose layers through their own layerMask.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Current().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // LayersCollide indexes and shifts without checking, so the range has to be enforced before
    // the call. The matrix stores which layers do collide, hence the negation below.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31)
        throw std::out_of_range("Layers are numbers from 0 to 31, not " + std::to_string(layer1) + " and " +
                                std::to_string(layer2));
    return !PhysicsWorld::Current().LayersCollide(layer1, layer2);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    // Putting `hit` after layerMask selects the overload that does the work; the hit itself is
    // thrown away.
    return Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask, RaycastHit& hit,
                      QueryTriggerInteraction triggers) {
    // The full hit list is built and sorted even though one entry is wanted, so this costs about
    // as much as RaycastAll.
    return First(RaycastHits(origin, direction, maxDistance, layerMask, triggers), hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, hit, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastHits(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastHits(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int32_t layerMask, QueryTriggerInteraction triggers) {
    // A capsule whose two ends coincide is a sphere, which lets both casts share one sweep.
    return First(SweepHits({origin, origin, radius}, direction, maxDistance, layerMask, triggers), hit);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int32_t layerMask, QueryTriggerInteraction triggers) {
    return SweepHits({origin, origin, radius}, direction, maxDistance, layerMask, triggers);
}

bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                          float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    return First(SweepHits({point1, point2, radius}, direction, maxDistance, layerMask, triggers), hit);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    CheckRadius(radius);
    return Overlapping(Sphere{center, radius}, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int32_t layerMask, QueryTriggerInteraction triggers) {
    // The smallest of the three decides, so one negative extent is enough to throw; a flat box
    // with a zero extent is accepted.
    if (!(std::min({halfExtents.x, halfExtents.y, halfExtents.z}) >= 0.0f))
        throw std::invalid_argument("A box query's half extents can't be negative");
    OrientedBox box;
    box.center = center;
    box.halfExtents = halfExtents;
    // Normalized first so that the rotated axes keep unit length and halfExtents stay true world
    // distances. Each axis is one of the box's local directions expressed in world space.
    Quaternion q = Normalize(orientation);
    box.axes[0] = q * Vector3(1.0f, 0.0f, 0.0f);
    box.axes[1] = q * Vector3(0.0f, 1.0f, 0.0f);
    box.axes[2] = q * Vector3(0.0f, 0.0f, 1.0f);
    return Overlapping(box, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapCapsule(Vector3 point0, Vector3 point1, float radius, int32_t layerMask,
                                               QueryTriggerInteraction triggers) {
    CheckRadius(radius);
    return Overlapping(Capsule{point0, point1, radius}, layerMask, triggers);
}

bool Physics::CheckSphere(Vector3 center, float radius, int32_t layerMask, QueryTriggerInteraction triggers) {
    // Gathers all overlaps before testing for emptiness, and throws on a negative radius as
    // OverlapSphere does.
    return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

}  // namespace engine
