// Scene queries, collider shapes, layers and bodies.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Builds small scenes of boxes, balls and capsules and checks what rays, swept shapes and overlap
// queries report about them, along with world-space collider shapes, layer names and body motion.
// Most tests walk a table of named cases: run the query, compare the hit flag, then compare
// distance, normal and point when a hit was expected. Queries run straight after the scene is set
// up or changed; only the last test ticks the engine, because body motion is applied in steps.
// Layer names are shared between tests, so the fixture resets them after each one.
constexpr float kNear = 1e-4f;

// Compares each component separately, so a failure shows which axis is off; the label tells which
// table row or quantity was being checked.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kNear) << what;
    EXPECT_NEAR(actual.y, expected.y, kNear) << what;
    EXPECT_NEAR(actual.z, expected.z, kNear) << what;
}

class PhysicsTest : public EngineTest {
protected:
    // SetName writes names through a static call, so without this reset "Walls" or "Player" could
    // still be known to a later test. It also runs when an ASSERT ends a test early.
    void TearDown() override { Layers::ResetNames(); }

    // The size is full edge lengths, not half extents: a 10 x 1 x 10 box at y = -0.5 has its top
    // at y = 0. Each call makes a new object, so call order is creation order, which the tie and
    // overlap-list checks depend on.
    BoxCollider& Box(Vector3 position, Vector3 size, Quaternion rotation = QuaternionIdentity(), int layer = 0) {
        GameObject& go = GameObject::Create("Box");
        go.transform().SetPositionAndRotation(position, rotation);
        go.SetLayer(layer);
        auto& box = go.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }
    SphereCollider& Ball(Vector3 position, float radius) {
        GameObject& go = GameObject::Create("Ball");
        go.transform().SetPosition(position);
        auto& ball = go.AddComponent<SphereCollider>();
        ball.SetRadius(radius);
        return ball;
    }
};

// The floor's top face is y = 0. The player's floor ray is a few thousandths
// long and starts at its feet.
struct FloorRayCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    // The greatest distance the ray may travel, in the same units as the direction, which has
    // length 1 in each row.
    float length;
    bool hits;
    // Read only when a hit is expected; the rows that miss just fill it with 0.
    float distance;
};
// The start point decides most rows. 1e-6 below the face still counts as touching and gives
// distance 0, while 0.5 below is inside and gives no hit. A touching ray must also head into the
// box, so looking up from the face misses. The floor spans -5 to 5 in x and z: x = 6 misses, but
// the exact corner (5, 0, 5) counts as floor.
constexpr FloorRayCase kFloorRays[] = {
    {"on the face", {0, 0, 0}, {0, -1, 0}, 0.003f, true, 0.0f},
    {"a hair above", {1, 1e-7f, 2}, {0, -1, 0}, 0.003f, true, 1e-7f},
    {"a hair below", {1, -1e-6f, 2}, {0, -1, 0}, 0.003f, true, 0.0f},
    {"within reach", {0, 0.002f, 0}, {0, -1, 0}, 0.003f, true, 0.002f},
    {"out of reach", {0, 0.004f, 0}, {0, -1, 0}, 0.003f, false, 0.0f},
    {"on the face, looking up", {0, 0, 0}, {0, 1, 0}, 0.003f, false, 0.0f},
    {"inside", {0, -0.5f, 0}, {0, -1, 0}, 10.0f, false, 0.0f},
    {"from high up", {3, 2, -4}, {0, -1, 0}, 10.0f, true, 2.0f},
    {"beside the floor", {6, 1, 0}, {0, -1, 0}, 10.0f, false, 0.0f},
    {"on the rim", {5, 0, 5}, {0, -1, 0}, 0.003f, true, 0.0f},
};

TEST_F(PhysicsTest, FloorRayHitsFromTheSurfaceAndNeverFromInside) {
    BoxCollider& floor = Box({0, -0.5f, 0}, {10, 1, 10});
    for (const auto& c : kFloorRays) {
        RaycastHit hit;
        bool hits = Physics::Raycast(c.origin, c.direction, c.length, Physics::kDefaultRaycastLayers, hit);
        ASSERT_EQ(hits, c.hits) << c.name;
        if (!hits) continue;
        // Tighter than kNear because the reaches here are tiny: against an expected 0.002, a
        // tolerance of 1e-4 would let a 5% error pass.
        EXPECT_NEAR(hit.distance, c.distance, 1e-6f) << c.name;
        ExpectNear(hit.normal, {0, 1, 0}, c.name);
        // Uses the reported distance rather than the table's, so it checks that point and distance
        // agree with each other.
        ExpectNear(hit.point, c.origin + c.direction * hit.distance, c.name);
        EXPECT_EQ(hit.collider, &floor) << c.name;
    }
}

struct ShapeRayCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    bool hits;
    float distance;
    // The outward normal of the struck surface, facing against the ray; left unread for rows that
    // miss.
    Vector3 normal;
};

TEST_F(PhysicsTest, RayAgainstARotatedBoxReportsTheTurnedFace) {
    Quaternion turn = Euler(0, 30, 0);
    Box({0, 0, 0}, {1, 1, 1}, turn);
    // A face 0.5 from the centre, turned by 30 degrees, is met on the z axis at 0.5 / cos 30 =
    // 0.577, so the front ray travels about 4.423.
    const float face = 0.5f / std::cos(glm::radians(30.0f));  // the turned face along the z axis
    // The turned front face ends at x = 0.183, so the ray at x = 0.45 passes it and lands on the
    // side face. That face satisfies x cos 30 - z sin 30 = 0.5, giving z = -0.221 and a distance
    // of about 4.779. Normals are turned by the same rotation as the box.
    const ShapeRayCase cases[] = {
        {"front", {0, 0, -5}, {0, 0, 1}, true, 5 - face, turn * Vector3(0, 0, -1)},
        {"top", {0.1f, 3, 0.1f}, {0, -1, 0}, true, 2.5f, {0, 1, 0}},
        {"along its right axis", turn * Vector3(4, 0, 0), turn * Vector3(-1, 0, 0), true, 3.5f,
         turn * Vector3(1, 0, 0)},
        // Past the turned front face's end, onto the side face.
        {"onto the side", {0.45f, 0, -5}, {0, 0, 1}, true,
         5 - (0.5f - 0.45f * std::cos(glm::radians(30.0f))) / std::sin(glm::radians(30.0f)),
         turn * Vector3(1, 0, 0)},
        {"miss", {2, 0, -5}, {0, 0, 1}, false, 0, {}},
    };
    for (const auto& c : cases) {
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(c.origin, c.direction, hit), c.hits) << c.name;
        if (!c.hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, kNear) << c.name;
        ExpectNear(hit.normal, c.normal, c.name);
    }
}

TEST_F(PhysicsTest, RayAgainstSpheresAndCapsules) {
    Ball({0, 0, 0}, 1.0f);
    GameObject& pillar = GameObject::Create("Pillar");
    // Ten units to the side, so the sphere rows and the capsule rows can't hit each other's shape.
    pillar.transform().SetPosition({10, 0, 0});
    auto& capsule = pillar.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    // Height includes both caps: 3 / 2 - 0.5 = 1 gives the cap centres and puts the tips at y =
    // +-1.5. A ray down from y = 5 therefore travels 3.5, and one at y = 1.6 passes over.
    capsule.SetHeight(3.0f);  // caps centred at y = +-1
    // Round shapes follow the floor's rule: a start on the surface hits at distance 0 when heading
    // in and misses when heading out, and a start inside misses.
    const ShapeRayCase cases[] = {
        {"sphere front", {0, 0, -5}, {0, 0, 1}, true, 4, {0, 0, -1}},
        {"sphere on surface, going in", {0, 1, 0}, {0, -1, 0}, true, 0, {0, 1, 0}},
        {"sphere on surface, going out", {0, 1, 0}, {0, 1, 0}, false, 0, {}},
        {"sphere from inside", {0, 0.5f, 0}, {0, 0, 1}, false, 0, {}},
        {"capsule side", {10, 0.5f, -5}, {0, 0, 1}, true, 4.5f, {0, 0, -1}},
        {"capsule top cap", {10, 5, 0}, {0, -1, 0}, true, 3.5f, {0, 1, 0}},
        {"capsule bottom cap", {10, -5, 0}, {0, 1, 0}, true, 3.5f, {0, -1, 0}},
        {"capsule on its side, going in", {10, 0.3f, -0.5f}, {0, 0, 1}, true, 0, {0, 0, -1}},
        {"capsule on its side, going out", {10, 0.3f, -0.5f}, {0, 0, -1}, false, 0, {}},
        {"capsule from inside", {10, 1.2f, 0}, {0, 0, 1}, false, 0, {}},
        {"capsule past the cap", {10, 1.6f, -5}, {0, 0, 1}, false, 0, {}},
    };
    for (const auto& c : cases) {
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(c.origin, c.direction, hit, 20.0f), c.hits) << c.name;
        if (!c.hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, kNear) << c.name;
        ExpectNear(hit.normal, c.normal, c.name);
    }
}

TEST_F(PhysicsTest, RaysSeeOnlyLiveCollidersOnTheMaskedLayers) {
    Layers::SetName(8, "Walls");
    BoxCollider& wall = Box({0, 0, 5}, {4, 4, 1}, QuaternionIdentity(), 8);
    // Stands in front of the wall, with its face at z = 1.5 against 4.5, so a ray can reach the
    // wall only if its mask leaves this box out.
    BoxCollider& near = Box({0, 0, 2}, {4, 4, 1}, QuaternionIdentity(), 0);
    const int32_t walls = LayerMask::GetMask({"Walls"});
    EXPECT_EQ(walls, 1 << 8);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, walls, hit));
    EXPECT_EQ(hit.collider, &wall);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &near);
    // "Water" is a known layer, but no collider in this scene is on it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, LayerMask::GetMask({"Water"})));

    // The built-in "Ignore Raycast" layer is out of the default mask.
    near.gameObject().SetLayer(Layers::kIgnoreRaycast);
    // With no mask given the default one applies, so the ray passes through the nearer box and
    // reaches the wall.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &wall);

    // The nearer box stays on the ignored layer, so the wall is the only thing these rays can hit.
    // Disabling the collider and deactivating its object are tried one at a time, each undone
    // before the next check, to show that either alone hides it, and without a step in between.
    wall.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    wall.SetEnabled(true);
    wall.gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    wall.gameObject().SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(PhysicsTest, TriggersAreHitOnlyWhenTheQueryAllowsIt) {
    BoxCollider& zone = Box({0, 0, 5}, {2, 2, 2});
    zone.SetIsTrigger(true);
    struct Case {
        bool global;
        QueryTriggerInteraction query;
        bool hits;
    };
    // UseGlobal follows the global switch; Ignore and Collide override it, so each is paired with
    // the opposite global value.
    const Case cases[] = {
        {true, QueryTriggerInteraction::UseGlobal, true},  {true, QueryTriggerInteraction::Ignore, false},
        {false, QueryTriggerInteraction::UseGlobal, false}, {false, QueryTriggerInteraction::Collide, true},
    };
    for (const auto& c : cases) {
        Physics::SetQueriesHitTriggers(c.global);
        EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f, Physics::kAllLayers, c.query), c.hits)
            << c.global << " " << static_cast<int>(c.query);
        // Overlap queries must obey the same rule as rays; the small sphere sits at the zone's
        // centre, so only the trigger setting can empty the result.
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.1f, Physics::kAllLayers, c.query).size(), c.hits ? 1u : 0u);
    }
}

TEST_F(PhysicsTest, RaycastAllRunsClosestFirstAndTiesByCreation) {
    // Created first but farthest away, so a list left in creation order would fail.
    BoxCollider& far = Box({0, 0, 8}, {1, 1, 1});
    BoxCollider& tieA = Box({0, 0, 4}, {1, 1, 1});
    // Wider than tieA but equally deep, so both front faces are at z = 3.5 and only creation order
    // can separate them.
    BoxCollider& tieB = Box({0, 0, 4}, {2, 2, 1});
    auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100.0f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, &tieA);
    EXPECT_EQ(hits[1].collider, &tieB);
    EXPECT_EQ(hits[2].collider, &far);
    RaycastHit first;
    // The single-hit query must settle the tie as the list does. The direction has length 2, so
    // callers need not normalize it.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 2}), first));
    EXPECT_EQ(first.collider, &tieA);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));  // no direction, no ray
}

TEST_F(PhysicsTest, SphereCastStopsAtTheWall) {
    BoxCollider& wall = Box({0, 0, 5}, {10, 4, 1});  // its near face is z = 4.5
    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        float radius;
        float maxDistance;
        bool hits;
        // How far the sphere's centre travels, not the gap to the wall: head on, 4.5 - 0.5 = 4.
        float distance;
        Vector3 normal;
        // The contact on the wall's surface, not the sphere's centre at that moment.
        Vector3 point;
    };
    // Slanted at 45 degrees, the centre must still reach z = 4, so it travels 4 * sqrt(2) = 5.657
    // and touches at x = 4. The wall's top is y = 2: a sphere at 2.6 clears it by 0.1, while one
    // at 2.4 is 0.4 above the edge and meets it when sqrt(0.25 - 0.16) = 0.3 short of the face,
    // after 4.2, with normal (0, 0.8, -0.6). A sphere already overlapping the wall reports no hit,
    // like a ray from inside.
    const Case cases[] = {
        {"head on", {0, 0, 0}, {0, 0, 1}, 0.5f, 10, true, 4.0f, {0, 0, -1}, {0, 0, 4.5f}},
        {"short of it", {0, 0, 0}, {0, 0, 1}, 0.5f, 3.9f, false, 0, {}, {}},
        {"slanted", {0, 0, 0}, Normalize(Vector3(1, 0, 1)), 0.5f, 10, true, 4.0f * std::sqrt(2.0f), {0, 0, -1},
         {4, 0, 4.5f}},
        {"over the top", {0, 2.6f, 0}, {0, 0, 1}, 0.5f, 10, false, 0, {}, {}},
        {"grazing the top edge", {0, 2.4f, 0}, {0, 0, 1}, 0.5f, 10, true, 4.5f - std::sqrt(0.25f - 0.16f),
         Normalize(Vector3(0, 0.4f, -std::sqrt(0.25f - 0.16f))), {0, 2, 4.5f}},
        {"touching, moving in", {0, 0, 4.0f}, {0, 0, 1}, 0.5f, 10, true, 0, {0, 0, -1}, {0, 0, 4.5f}},
        {"touching, moving away", {0, 0, 4.0f}, {0, 0, -1}, 0.5f, 10, false, 0, {}, {}},
        {"overlapping at the start", {0, 0, 4.2f}, {0, 0, 1}, 0.5f, 10, false, 0, {}, {}},
    };
    for (const auto& c : cases) {
        RaycastHit hit;
        ASSERT_EQ(Physics::SphereCast(c.origin, c.radius, c.direction, hit, c.maxDistance), c.hits) << c.name;
        if (!c.hits) continue;
        EXPECT_EQ(hit.collider, &wall) << c.name;
        // Sweeps are allowed 1e-3, ten times kNear, which is why ExpectNear is not used here.
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3f) << c.name;
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3f) << c.name;
        EXPECT_NEAR(hit.normal.z, c.normal.z, 1e-3f) << c.name;
        EXPECT_NEAR(Distance(hit.point, c.point), 0.0f, 1e-3f) << c.name;
    }
}

TEST_F(PhysicsTest, CastsAgainstRoundShapes) {
    SphereCollider& ball = Ball({0, 0, 10}, 1.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
    // The centres start 10 apart and contact comes at the summed radii: 10 - 1 - 0.5 = 8.5.
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
    ExpectNear(hit.point, {0, 0, 9}, "sphere contact");
    EXPECT_EQ(hit.collider, &ball);
    // A lying capsule catches what a sphere of its radius would miss.
    EXPECT_FALSE(Physics::SphereCast({3, 0, 0}, 0.5f, {0, 0, 1}, hit));
    // The two points are the centres of the capsule's end caps. Its segment crosses x = 0 and
    // meets the ball, whereas the lone sphere at x = 3 passes outside the summed radii of 1.5.
    ASSERT_TRUE(Physics::CapsuleCast({-3, 0, 0}, {3, 0, 0}, 0.5f, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
}

TEST_F(PhysicsTest, OverlapsFollowTheTrueShapes) {
    // Turned by 45 degrees, its corners reach 1.414 along x and z, while its faces stay 1 from the
    // centre. The point (1.2, 0, 1.2) is within the bounds but 1.697 out along the face normal;
    // (0.6, 0, 0.6) is at 0.849, inside.
    BoxCollider& diamond = Box({0, 0, 0}, {2, 2, 2}, Euler(0, 45, 0));
    SphereCollider& ball = Ball({5, 0, 0}, 1.0f);
    GameObject& post = GameObject::Create("Post");
    post.transform().SetPosition({0, 0, 5});
    auto& capsule = post.AddComponent<CapsuleCollider>();
    capsule.SetDirection(2);  // lying along z, from z = 4 to 6 including caps
    capsule.SetHeight(2.0f);

    using List = std::vector<Collider*>;
    // Inside the diamond's axis-aligned bounds but off its turned corner.
    EXPECT_EQ(Physics::OverlapSphere({1.2f, 0, 1.2f}, 0.1f), List{});
    EXPECT_EQ(Physics::OverlapSphere({0.6f, 0, 0.6f}, 0.1f), List{&diamond});
    EXPECT_EQ(Physics::OverlapBox({1.2f, 0, 1.2f}, {0.1f, 0.1f, 0.1f}), List{});
    // The box argument is half extents: turned to point at the diamond, 0.8 reaches in to 1.697 -
    // 0.8 = 0.897, past the face at 1. As a full size it would stop at 1.297 and miss.
    EXPECT_EQ(Physics::OverlapBox({1.2f, 0, 1.2f}, {0.1f, 0.1f, 0.8f}, Euler(0, 45, 0)), List{&diamond});
    // Results come in creation order; the capsule is beyond the radius of 4.
    EXPECT_EQ(Physics::OverlapSphere({2.5f, 0, 0}, 4.0f), (List{&diamond, &ball}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 6.4f}, 0.5f), List{&capsule});
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 6.6f}, 0.05f), List{});
    EXPECT_EQ(Physics::OverlapCapsule({0, 0, 3}, {5, 0, 3}, 0.6f), List{});
    // Reaches z = 3.6 + 0.6 = 4.2, past the capsule's tip at 4; the query above ends at 3.6 and
    // misses.
    EXPECT_EQ(Physics::OverlapCapsule({-5, 0, 3.6f}, {5, 0, 3.6f}, 0.6f), List{&capsule});
    EXPECT_TRUE(Physics::CheckSphere({5, 1.5f, 0}, 0.6f));
    EXPECT_THROW(Physics::OverlapSphere({0, 0, 0}, -1.0f), std::invalid_argument);
}

TEST_F(PhysicsTest, ColliderShapesFollowTheTransform) {
    GameObject& parent = GameObject::Create("Parent");
    // Different scales per axis, so using the wrong one gives a wrong number below. The child's
    // local x of 1 lands at world x = 2.
    parent.transform().SetLocalScale({2, 3, 4});
    GameObject& child = GameObject::Create("Child", &parent.transform());
    child.transform().SetLocalPosition({1, 0, 0});

    auto& box = child.AddComponent<BoxCollider>();
    box.SetCenter({0, 1, 0});
    box.SetSize({1, 1, 1});
    Bounds b = box.bounds();
    // The local centre is scaled as well: y = 1 * 3, added to the child's position (2, 0, 0).
    ExpectNear(b.center, {2, 3, 0}, "box centre");
    ExpectNear(b.extents, {1, 1.5f, 2}, "box extents");
    ExpectNear(b.min(), {1, 1.5f, -2}, "box min");
    ExpectNear(b.max(), {3, 4.5f, 2}, "box max");

    auto& ball = child.AddComponent<SphereCollider>();
    // A sphere can't stretch, so its radius takes the largest axis scale, 4.
    EXPECT_NEAR(ball.worldSphere().radius, 0.5f * 4, kNear);

    auto& capsule = child.AddComponent<CapsuleCollider>();
    capsule.SetDirection(0);
    capsule.SetRadius(0.25f);
    capsule.SetHeight(2.0f);
    Capsule c = capsule.worldCapsule();
    EXPECT_NEAR(c.radius, 1.0f, kNear);  // 0.25 times the larger cross-axis scale
    // The height runs along x and takes that axis's scale: 2 * 2 / 2 = 2, less the radius of 1,
    // leaves the ends 1 either side of x = 2.
    ExpectNear(c.a, {1, 0, 0}, "capsule end a");  // half length 2, less the radius
    ExpectNear(c.b, {3, 0, 0}, "capsule end b");

    parent.transform().SetRotation(Euler(0, 90, 0));  // +x turns to -z
    // The shape follows a turn of the parent without a step, and the axis has length 1 despite the
    // scale.
    ExpectNear(box.worldBox().axes[0], {0, 0, -1}, "turned box axis");

    EXPECT_THROW(box.SetSize({1, -1, 1}), std::invalid_argument);
    EXPECT_THROW(ball.SetRadius(-0.1f), std::invalid_argument);
    EXPECT_THROW(capsule.SetDirection(3), std::out_of_range);
    // The body is looked up through the parents: none at first, then the one added to the parent
    // after the collider already existed.
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    auto& body = parent.AddComponent<Rigidbody>();
    EXPECT_EQ(box.attachedRigidbody(), &body);
}

TEST_F(PhysicsTest, LayerNames) {
    struct Case {
        const char* name;
        int layer;
    };
    const Case builtIn[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5},
                            {"Nope", -1},   {"", -1}};
    for (const auto& c : builtIn) EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
    Layers::SetName(9, "Player");
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 9);
    EXPECT_EQ(LayerMask::LayerToName(9), "Player");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // Unknown names add no bit and raise no error, so the mask is 1 + 512 = 513.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Player", "Nope"}), (1 << 0) | (1 << 9));
    EXPECT_TRUE(LayerMask(LayerMask::GetMask({"Player"})).Contains(9));
    // Layers index the bits of a 32-bit mask, so 31 is the last valid one.
    EXPECT_THROW(Layers::SetName(32, "Too far"), std::out_of_range);
    Layers::ResetNames();
    EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
}

TEST_F(PhysicsTest, BodiesFallAndKinematicMovesWaitForTheStep) {
    ASSERT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    GameObject& rock = GameObject::Create("Rock");
    rock.transform().SetPosition({0, 10, 0});
    auto& falling = rock.AddComponent<Rigidbody>();
    GameObject& lift = GameObject::Create("Lift");
    auto& kinematic = lift.AddComponent<Rigidbody>();
    kinematic.isKinematic = true;

    // Only records a target; the transform stays put until a step applies it.
    kinematic.MovePosition({0, 3, 0});
    kinematic.MoveRotation(Euler(0, 90, 0));
    EXPECT_EQ(lift.transform().position(), Vector3(0, 0, 0));  // not before the step
    engine.Tick(0.02f);
    EXPECT_EQ(lift.transform().position(), Vector3(0, 3, 0));
    ExpectNear(kinematic.rotation() * Vector3(0, 0, 1), {1, 0, 0}, "turned lift");
    EXPECT_NEAR(falling.velocity.y, -9.81f * 0.02f, 1e-6f);
    // Velocity is updated before position, so the first step already moves the rock: 0.1962 * 0.02
    // = 0.0039 down. Moving with the old velocity would leave it at 10.
    EXPECT_NEAR(rock.transform().position().y, 10.0f - 9.81f * 0.02f * 0.02f, 1e-6f);
    engine.Tick(0.02f);
    EXPECT_EQ(lift.transform().position(), Vector3(0, 3, 0));  // kinematic bodies ignore gravity

    // With gravity off, the velocity of 1 along x is the only thing left to move the rock;
    // unfrozen, it would shift by 0.02 in the step.
    Physics::SetGravity({0, 0, 0});
    falling.velocity = {1, 0, 0};
    falling.constraints = RigidbodyConstraints::FreezePositionX;
    float x = rock.transform().position().x;
    engine.Tick(0.02f);
    // Compared exactly, since a frozen axis must not drift at all.
    EXPECT_EQ(rock.transform().position().x, x);
}

}  // namespace
