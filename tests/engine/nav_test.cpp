/*
 * Checks mesh building, path queries, point sampling and walking agents in a small world whose
 * answers can be worked out by hand. The fixture builds a 20 x 20 floor with a 4 x 4 block before
 * each test, and a test that needs other ground builds again, which replaces that mesh. Queries
 * and agents reach the mesh through Navigation's static functions, so nothing hands it to them.
 * Agent tests mostly run in one order: create an agent, give it a destination, run frames until it
 * arrives, then compare its transform with the goal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_markers.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// The agents' clearance from walls, as built.
constexpr float kRadius = 0.3f;

// Extents are halves, as NavBox takes them: Vector3(10, 0.5f, 10) is a slab 20 wide, 1 thick and
// 20 deep.
NavBox Box(Vector3 center, Vector3 halfExtents, Quaternion rotation = QuaternionIdentity()) {
    return NavBox{center, halfExtents, rotation};
}

// A 20 x 20 floor whose top is at y = 0, with a 4 x 4 block in its middle.
NavGeometry FloorWithBlock() {
    NavGeometry g;
    // Centred at -0.5 with a half height of 0.5, the slab spans y from -1 to 0, which is why the
    // tests expect agents and path corners at y = 0.
    g.floors.push_back(Box(Vector3(0, -0.5f, 0), Vector3(10, 0.5f, 10)));
    // Spans y from 0 to 2, so it rests on the floor's top, and reaches 2 m from the origin along x
    // and z. With the agents' radius added, walkable ground begins about 2.3 m out.
    g.obstacles.push_back(Box(Vector3(0, 1, 0), Vector3(2, 1, 2)));
    return g;
}

// Tests the bare block without the agents' clearance, and a point exactly on its side counts as
// outside. It catches an agent cutting through, not one walking too close.
bool InsideBlock(Vector3 p) { return std::abs(p.x) < 2.0f && std::abs(p.z) < 2.0f; }

// Distance on the ground plane. Height is left out so that a small vertical offset can't hide or
// cause a failure; tests that care about y check it separately.
float Flat(Vector3 a, Vector3 b) { return Distance(Vector2(a.x, a.z), Vector2(b.x, b.z)); }

// Each test starts on the mesh of FloorWithBlock and drives agents by running frames on the engine
// that the base fixture provides.
class NavTest : public EngineTest {
protected:
    // Built with the default settings, so the expectations written with kRadius hold only while
    // the default agent radius stays at 0.3. A failed assertion here makes gtest skip the test
    // body.
    void SetUp() override { ASSERT_TRUE(Navigation::Build(FloorWithBlock())); }

    // The object is placed before the component is added, so the agent starts life at the given
    // position and can take a destination at once, without a frame in between. The returned
    // reference dangles once the object is destroyed.
    NavMeshAgent& MakeAgent(Vector3 position, const char* name = "walker") {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
        // Speed and acceleration are pinned because the frame counts and distances below are
        // worked out from them: 3.5 m/s is reached after 3.5 / 20 = 0.175 s, about 11 frames.
        agent.SetSpeed(3.5f);
        agent.SetAcceleration(20.0f);
        return agent;
    }
    // Runs frames until the agent stands within its stopping distance (at
    // most `limit` frames), calling `each` after every frame.
    template <class F>
    int WalkUntilArrived(NavMeshAgent& agent, F&& each, int limit = 1200) {
        // Frames are counted from 1, so a positive result means arrival and -1 means the limit ran
        // out; callers assert on > 0. The default 1200 frames are 20 s of game time.
        for (int frame = 1; frame <= limit; ++frame) {
            Frame();
            each();
            // An agent without a path reports a remaining distance of 0 and would count as arrived
            // after one frame, so callers first assert that SetDestination succeeded. With a
            // stopping distance of 0, the remaining distance has to reach exactly 0.
            if (agent.remainingDistance() <= agent.stoppingDistance) return frame;
        }
        return -1;
    }
    // For walks where just the end matters. An empty callback keeps the loop in one place.
    int WalkUntilArrived(NavMeshAgent& agent) {
        return WalkUntilArrived(agent, [] {});
    }
};

}  // namespace

// --- The mesh ----------------------------------------------------------------

TEST_F(NavTest, PathsGoAroundObstaclesAndKeepTheAgentsClearance) {
    NavMeshPath path;
    // Start and goal lie on opposite sides of the block, so the straight 12 m line is blocked.
    // Rounding two corners near (-2.3, 2.3) and (2.3, 2.3) takes about 4.36 + 4.6 + 4.36 = 13.3 m,
    // hence the bound of 12.5 below.
    ASSERT_TRUE(Navigation::CalculatePath(Vector3(-6, 0, 0), Vector3(6, 0, 0), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    // Start, goal and at least one turn. The exact number isn't fixed, since the mesh may place
    // more than one corner on the way round.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_GT(path.Length(), 12.5f);
    EXPECT_NEAR(path.corners.front().x, -6.0f, 1e-3f);
    EXPECT_NEAR(path.corners.back().x, 6.0f, 1e-3f);
    for (const Vector3& c : path.corners) {
        EXPECT_NEAR(c.y, 0.0f, 0.01f) << "agents stand on the floor's top";
        // How far the corner lies beyond the block's square outline, by its larger coordinate:
        // (-2.3, 2.3) gives 0.3, and the start at x = -6 gives 4. A negative value would mean a
        // corner inside the block.
        const float outside = std::max(std::abs(c.x), std::abs(c.z)) - 2.0f;
        EXPECT_GT(outside, kRadius - 0.11f) << c.x << "," << c.z;  // within a cell of the radius
    }
    // Nothing in the way: the path is the straight line.
    ASSERT_TRUE(Navigation::CalculatePath(Vector3(-6, 0, -6), Vector3(6, 0, -6), path));
    // The same path object is used again, so this also shows that a query replaces the corners of
    // the one before.
    EXPECT_EQ(path.corners.size(), 2u);
    EXPECT_NEAR(path.Length(), 12.0f, 1e-3f);
}

// Each case gives a point, a reach and the expected answer. From (12, 0, 0) the nearest walkable
// point is at x = 9.7, which is 2.3 m away: a reach of 3 finds it and a reach of 1 doesn't. From
// the block's centre the nearest edge is also 2.3 m off, beyond the reach of 1.
TEST_F(NavTest, SamplePositionFindsTheNearestWalkablePointWithinReach) {
    struct Case {
        Vector3 point;
        float maxDistance;
        bool hit;
        Vector3 expected;
    };
    const Case cases[] = {
        {{3, 0.5f, 3}, 1.0f, true, {3, 0, 3}},           // above the floor
        {{0, 0, 0}, 1.0f, false, {}},                    // deep inside the block
        {{0, 0, -1}, 2.0f, true, {0, 0, -2.3f}},         // inside the block, near its edge
        {{12, 0, 0}, 3.0f, true, {10 - kRadius, 0, 0}},  // past the floor's edge
        {{12, 0, 0}, 1.0f, false, {}},
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(Navigation::SamplePosition(c.point, c.maxDistance, hit), c.hit) << c.point.x << "," << c.point.z;
        // The return value and the flag in the result must agree, on a miss as well as on a hit.
        EXPECT_EQ(hit.hit, c.hit);
        if (!c.hit) continue;
        // Where the mesh edge decides the answer, x and z can be off by about a cell, so they get
        // 0.11. The height comes from the floor's top and is held to 0.01.
        EXPECT_NEAR(hit.position.x, c.expected.x, 0.11f);
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.01f);
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.11f);
        // The distance is measured in 3D from the point asked for, so the case above the floor
        // reports about 0.5 although it moves straight down.
        EXPECT_NEAR(hit.distance, Distance(c.point, hit.position), 1e-4f);
    }
    NavMeshHit hit;
    // A negative reach is a caller's error and throws, unlike a plain miss, which returns false.
    EXPECT_THROW(Navigation::SamplePosition(Vector3(0), -1.0f, hit), std::invalid_argument);
}

TEST_F(NavTest, ATurnedObstacleTakesOutItsOwnFootprint) {
    NavGeometry g;
    g.floors.push_back(Box(Vector3(0, -0.5f, 0), Vector3(10, 0.5f, 10)));
    // A long wall turned 45 degrees, from (-2.8, 2.8) to (2.8, -2.8): its
    // axis-aligned bounds would take out far more.
    g.obstacles.push_back(Box(Vector3(0, 1, 0), Vector3(4, 1, 0.25f), Euler(0, 45, 0)));
    ASSERT_TRUE(Navigation::Build(g));
    NavMeshHit hit;
    EXPECT_FALSE(Navigation::SamplePosition(Vector3(0, 0, 0), 0.3f, hit));
    // The turned wall's axis-aligned bounds reach about 4 x 0.707 + 0.25 x 0.707 = 3 m along each
    // axis, so (2, 2) lies within them. It is 2.8 m from the wall's centre line, though, well
    // clear of the half thickness of 0.25 plus the radius.
    EXPECT_TRUE(Navigation::SamplePosition(Vector3(2, 0, 2), 0.1f, hit)) << "inside the bounds, off the wall";
    NavMeshPath path;
    // Start and goal face each other across the wall, whose centre line their direct 8.5 m line
    // crosses at the origin. The path has to go round one end of the wall, which makes it clearly
    // longer.
    ASSERT_TRUE(Navigation::CalculatePath(Vector3(-3, 0, -3), Vector3(3, 0, 3), path));
    EXPECT_GT(path.Length(), Distance(Vector3(-3, 0, -3), Vector3(3, 0, 3)) + 0.5f);
}

TEST_F(NavTest, NothingWalkableBuildsNoMesh) {
    NavGeometry none;
    EXPECT_FALSE(Navigation::Build(none));
    // A build that finds nothing to walk on also drops the mesh that SetUp made. Compare
    // BadSettingsAreRefused, where the build throws and the old mesh stays.
    EXPECT_FALSE(Navigation::hasNavMesh());
    NavGeometry covered;
    covered.floors.push_back(Box(Vector3(0, -0.5f, 0), Vector3(2, 0.5f, 2)));
    // The obstacle reaches 3 m from the centre and the floor 2 m, so there is a floor to start
    // from but no walkable part of it is left.
    covered.obstacles.push_back(Box(Vector3(0, 1, 0), Vector3(3, 1, 3)));
    EXPECT_FALSE(Navigation::Build(covered));
    EXPECT_TRUE(log.Contains("Navigation mesh not built", LogLevel::Warning));
    NavMeshPath path;
    // With no mesh, a query fails by its return value and marks the path Invalid; it doesn't
    // throw.
    EXPECT_FALSE(Navigation::CalculatePath(Vector3(0), Vector3(1, 0, 0), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
}

TEST_F(NavTest, BadSettingsAreRefused) {
    struct Case {
        // A pointer to member lets one table cover several settings: each case starts from the
        // defaults and spoils a single field, so an exception can be put down to that field.
        float NavMeshBuildSettings::*field;
        float value;
    };
    const Case cases[] = {
        {&NavMeshBuildSettings::cellSize, 0.0f},     {&NavMeshBuildSettings::cellHeight, -0.1f},
        {&NavMeshBuildSettings::agentRadius, NAN},   {&NavMeshBuildSettings::agentHeight, 0.0f},
        {&NavMeshBuildSettings::agentMaxClimb, -1.0f}, {&NavMeshBuildSettings::agentMaxSlope, 90.0f},
    };
    for (const Case& c : cases) {
        NavMeshBuildSettings settings;
        settings.*c.field = c.value;
        EXPECT_THROW(Navigation::Build(FloorWithBlock(), settings), std::invalid_argument) << c.value;
    }
    EXPECT_TRUE(Navigation::hasNavMesh()) << "a refused build leaves the mesh alone";
}

TEST_F(NavTest, TheSceneMeshComesFromMarkedFloorAndObstacleColliders) {
    GameObject& floor = GameObject::Create("floor");
    floor.AddComponent<NavMeshFloor>();
    floor.transform().SetPosition(Vector3(0, -0.5f, 0));
    // Size is a full extent, so 20 x 1 x 20 comes back from CollectGeometry as half extents of 10,
    // 0.5 and 10.
    floor.AddComponent<BoxCollider>().SetSize(Vector3(20, 1, 20));
    // Sits on the same marked object as the solid box. That one floor is collected below shows
    // that triggers are passed over collider by collider, not object by object.
    floor.AddComponent<BoxCollider>().SetIsTrigger(true);  // a zone, not ground

    GameObject& block = GameObject::Create("block");
    block.AddComponent<NavMeshObstacle>();
    block.transform().SetPosition(Vector3(0, 1, 0));
    // The default box collider is a unit cube, so the scale alone makes it 4 x 2 x 4: the same
    // block as in FloorWithBlock, which lets the 12.5 and 12 m bounds be used again.
    block.transform().SetLocalScale(Vector3(4, 2, 4));
    block.AddComponent<BoxCollider>();
    // A part of the block with no mark of its own is part of the obstacle.
    GameObject& part = GameObject::Create("part", &block.transform());
    // This is a world position. Set as a local one, the parent's scale of 4 would carry the part
    // to z = 24, off the floor.
    part.transform().SetPosition(Vector3(0, 1, 6));
    part.AddComponent<SphereCollider>().SetRadius(0.25f);  // 1 m at the block's scale, taken as its bounds

    GameObject& crate = GameObject::Create("crate");  // no mark: walked through
    crate.transform().SetPosition(Vector3(-6, 0.5f, -6));
    crate.AddComponent<BoxCollider>();
    GameObject& gone = GameObject::Create("gone");
    gone.AddComponent<NavMeshObstacle>();
    gone.AddComponent<BoxCollider>().SetSize(Vector3(30, 4, 30));
    // Its box would cover the whole floor, so if inactive objects were collected the build below
    // would find nothing walkable.
    gone.SetActive(false);

    const NavGeometry found = Navigation::CollectGeometry();
    ASSERT_EQ(found.floors.size(), 1u);
    EXPECT_EQ(found.floors[0].halfExtents, Vector3(10, 0.5f, 10));
    ASSERT_EQ(found.obstacles.size(), 2u);
    // Relies on the block being collected before its child.
    EXPECT_EQ(found.obstacles[0].halfExtents, Vector3(2, 1, 2));

    // Without arguments, the build takes its geometry from the scene's marked colliders.
    ASSERT_TRUE(Navigation::Build());
    NavMeshPath path;
    ASSERT_TRUE(Navigation::CalculatePath(Vector3(-6, 0, 0), Vector3(6, 0, 0), path));
    EXPECT_GT(path.Length(), 12.5f);
    ASSERT_TRUE(Navigation::CalculatePath(Vector3(-6, 0, -6), Vector3(6, 0, -6), path));
    EXPECT_NEAR(path.Length(), 12.0f, 1e-3f) << "through the unmarked crate";
    NavMeshHit hit;
    // The part covers 1 m around (0, 6), and the radius widens that to about 1.3 m, so a reach of
    // 0.5 from its centre finds nothing.
    EXPECT_FALSE(Navigation::SamplePosition(Vector3(0, 0, 6), 0.5f, hit)) << "the part's footprint is out";

    // The part is a child of the block and goes with it. Rebuild has to collect the scene again to
    // notice, and then the straight 12 m line is open.
    block.SetActive(false);
    ASSERT_TRUE(Navigation::Rebuild());
    ASSERT_TRUE(Navigation::CalculatePath(Vector3(-6, 0, 0), Vector3(6, 0, 0), path));
    EXPECT_NEAR(path.Length(), 12.0f, 1e-3f);
}

// --- Agents ------------------------------------------------------------------

TEST_F(NavTest, AnAgentWalksAroundTheBlockAndKnowsItsRemainingDistanceAtOnce) {
    // The path is ready when SetDestination returns, so the checks that follow it run before any
    // frame has passed.
    NavMeshAgent& agent = MakeAgent(Vector3(-6, 0, 0));
    ASSERT_TRUE(agent.SetDestination(Vector3(6, 0, 0)));
    EXPECT_TRUE(agent.hasPath());
    EXPECT_FALSE(agent.pathPending());
    NavMeshPath path;
    ASSERT_TRUE(Navigation::CalculatePath(Vector3(-6, 0, 0), Vector3(6, 0, 0), path));
    EXPECT_NEAR(agent.remainingDistance(), path.Length(), 0.02f);
    EXPECT_GT(agent.remainingDistance(), 12.5f);

    Transform& t = agent.transform();
    float last = agent.remainingDistance();
    const int frames = WalkUntilArrived(agent, [&] {
        // A fatal assertion in a lambda returns from the lambda alone, so the walk continues after
        // a failure and can report more frames.
        ASSERT_FALSE(InsideBlock(t.position())) << t.position().x << "," << t.position().z;
        // Remaining distance may never grow on the way, apart from rounding; a rise would mean
        // that the agent turned back or planned a longer way.
        EXPECT_LE(agent.remainingDistance(), last + 1e-3f);
        EXPECT_LE(Magnitude(agent.velocity()), agent.speed() + 1e-3f);
        last = agent.remainingDistance();
    });
    ASSERT_GT(frames, 0);
    // At most the speed allows (plus the start and the braking).
    EXPECT_GT(frames, static_cast<int>(path.Length() / 3.5f * 60.0f));
    // The path of about 13.3 m at 3.5 m/s and 60 frames a second takes about 228 frames. Arriving
    // sooner would mean exceeding the speed; the 40 extra frames leave room for speeding up and
    // slowing down.
    EXPECT_LT(frames, static_cast<int>(path.Length() / 3.5f * 60.0f) + 40);
    EXPECT_NEAR(Flat(t.position(), Vector3(6, 0, 0)), 0.0f, 0.02f);
    EXPECT_NEAR(t.position().y, 0.0f, 0.01f);
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    Frame();
    EXPECT_EQ(agent.velocity(), Vector3Zero());
    EXPECT_TRUE(agent.hasPath()) << "an arrived agent keeps its path until told otherwise";
}

TEST_F(NavTest, AnAgentStopsAtItsStoppingDistance) {
    // The last value is longer than the 12 m path, so that agent counts as arrived after the first
    // frame and must not have moved: min(20, 12) leaves the full 12 m.
    for (float stopping : {0.0f, 1.0f, 2.5f, 20.0f}) {
        NavMeshAgent& agent = MakeAgent(Vector3(-6, 0, -6));
        agent.stoppingDistance = stopping;
        ASSERT_TRUE(agent.SetDestination(Vector3(6, 0, -6)));
        ASSERT_GT(WalkUntilArrived(agent), 0) << stopping;
        const float left = std::min(stopping, 12.0f);
        EXPECT_NEAR(Distance(agent.transform().position(), Vector3(6, 0, -6)), left, 0.02f) << stopping;
        EXPECT_LE(agent.remainingDistance(), stopping);
        const Vector3 rest = agent.transform().position();
        Frame(30);
        // Compared exactly: an agent at rest must not creep at all, not even by a rounding error
        // per frame.
        EXPECT_EQ(agent.transform().position(), rest) << stopping;
        EXPECT_EQ(agent.velocity(), Vector3Zero());
        DestroyImmediate(agent.gameObject());
    }
}

TEST_F(NavTest, AStoppedAgentStandsStillAndWalksOnWhenResumed) {
    NavMeshAgent& agent = MakeAgent(Vector3(-6, 0, -6));
    ASSERT_TRUE(agent.SetDestination(Vector3(6, 0, -6)));
    Frame(30);
    EXPECT_GT(Magnitude(agent.velocity()), 0.0f);
    agent.SetIsStopped(true);
    // Stopping takes effect within the call, without braking. The held position is read after it
    // for that reason.
    EXPECT_EQ(agent.velocity(), Vector3Zero());
    const Vector3 held = agent.transform().position();
    const float remaining = agent.remainingDistance();
    Frame(30);
    EXPECT_EQ(agent.transform().position(), held);
    EXPECT_TRUE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), remaining);
    agent.SetIsStopped(false);
    ASSERT_GT(WalkUntilArrived(agent), 0);
    EXPECT_NEAR(Flat(agent.transform().position(), Vector3(6, 0, -6)), 0.0f, 0.02f);
}

TEST_F(NavTest, WarpMovesTheAgentAndDropsItsPath) {
    NavMeshAgent& agent = MakeAgent(Vector3(-6, 0, -6));
    ASSERT_TRUE(agent.SetDestination(Vector3(6, 0, -6)));
    Frame(10);
    ASSERT_TRUE(agent.Warp(Vector3(5, 0, 5)));
    // After a warp the old destination no longer counts: the path is gone, the remaining distance
    // reads 0, and the next ten frames must not carry the agent off.
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
    EXPECT_NEAR(Flat(agent.transform().position(), Vector3(5, 0, 5)), 0.0f, 1e-3f);
    Frame(10);
    EXPECT_NEAR(Flat(agent.transform().position(), Vector3(5, 0, 5)), 0.0f, 1e-3f);
    ASSERT_TRUE(agent.SetDestination(Vector3(5, 0, 8)));
    EXPECT_NEAR(agent.remainingDistance(), 3.0f, 0.01f) << "walks on from where it was warped";

    const Vector3 before = agent.transform().position();
    // The point is some 90 m from the floor along each axis, so there is no mesh to land on.
    EXPECT_FALSE(agent.Warp(Vector3(100, 0, 100)));
    EXPECT_EQ(agent.transform().position(), before);
    EXPECT_TRUE(agent.hasPath()) << "a refused warp changes nothing";
}

TEST_F(NavTest, AnAgentEnabledOnAnInactiveObjectJoinsWhenTheObjectIsActivated) {
    NavMeshAgent& agent = MakeAgent(Vector3(-6, 0, -6));
    GameObject& object = agent.gameObject();
    // Switches off the object and then the component, so enabling the component again leaves it
    // enabled but not yet active. The agent can join the mesh only when the object follows.
    object.SetActive(false);
    agent.SetEnabled(false);
    agent.SetSpeed(2.0f);
    agent.stoppingDistance = 0.5f;
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.enabled());
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination(Vector3(6, 0, -6)));
    EXPECT_TRUE(log.Contains("SetDestination needs an active and enabled agent", LogLevel::Error));
    Frame(5);

    object.SetActive(true);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_EQ(agent.speed(), 2.0f);
    ASSERT_TRUE(agent.SetDestination(Vector3(6, 0, -6)));
    Advance(1.0f);
    const float walked = Distance(agent.transform().position(), Vector3(-6, 0, -6));
    // At 2 m/s after a start of 2 / 20 = 0.1 s, one second covers about 1.9 m. The bounds show
    // that the speed set while disabled was kept.
    EXPECT_GT(walked, 1.5f);
    EXPECT_LE(walked, 2.0f + 1e-3f);
    ASSERT_GT(WalkUntilArrived(agent), 0);
    EXPECT_NEAR(Distance(agent.transform().position(), Vector3(6, 0, -6)), 0.5f, 0.02f);

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.hasPath()) << "a disabled agent leaves its path";
    EXPECT_FALSE(agent.isOnNavMesh());
}

TEST_F(NavTest, ADestinationOffTheMeshSnapsToTheNearestWalkablePoint) {
    struct Case {
        Vector3 goal;
        Vector3 expected;
    };
    // The snaps cover about 0.8, 5.3 and 5 m, while the goal at x = 100 further down is some 90 m
    // from the floor and is refused.
    const Case cases[] = {
        {{-0.5f, 0, -1.5f}, {-0.5f, 0, -2.3f}},  // inside the block
        {{-15, 0, -6}, {-10 + kRadius, 0, -6}},  // beyond the floor's edge
        {{-6, 5, -3}, {-6, 0, -3}},              // above the floor
    };
    for (const Case& c : cases) {
        NavMeshAgent& agent = MakeAgent(Vector3(-6, 0, -6));
        ASSERT_TRUE(agent.SetDestination(c.goal));
        // The agent reports the point it snapped to, not the goal it was given, and that point is
        // what arrival is measured against below.
        EXPECT_NEAR(agent.destination().x, c.expected.x, 0.11f) << c.goal.x;
        EXPECT_NEAR(agent.destination().y, c.expected.y, 0.01f);
        EXPECT_NEAR(agent.destination().z, c.expected.z, 0.11f) << c.goal.z;
        ASSERT_GT(WalkUntilArrived(agent), 0);
        EXPECT_NEAR(Flat(agent.transform().position(), agent.destination()), 0.0f, 0.02f);
        DestroyImmediate(agent.gameObject());
    }
    NavMeshAgent& agent = MakeAgent(Vector3(-6, 0, -6));
    EXPECT_FALSE(agent.SetDestination(Vector3(100, 0, 0))) << "too far from any floor";
    EXPECT_FALSE(agent.hasPath());
}

TEST_F(NavTest, AnAgentFollowsItsTransformWhenATweenMovesItWhileStopped) {
    for (bool withPath : {false, true}) {
        NavMeshAgent& agent = MakeAgent(Vector3(-6, 0, -6));
        if (withPath) {
            ASSERT_TRUE(agent.SetDestination(Vector3(6, 0, -6)));
            agent.SetIsStopped(true);
        }
        tween::Move(agent.transform(), Vector3(5, 0, 5), 0.5f);
        // The tween takes 0.5 s, so it has finished here. The exact comparison that follows would
        // fail if the stopped agent had written its own position back to the transform.
        Advance(0.6f);
        EXPECT_EQ(agent.transform().position(), Vector3(5, 0, 5)) << "the agent left the tween alone";
        Frame();
        EXPECT_NEAR(Flat(agent.nextPosition(), Vector3(5, 0, 5)), 0.0f, 1e-3f) << withPath;
        if (withPath) {
            // Resumed, it walks on to its destination from where it was carried.
            NavMeshPath path;
            ASSERT_TRUE(Navigation::CalculatePath(Vector3(5, 0, 5), Vector3(6, 0, -6), path));
            EXPECT_NEAR(agent.remainingDistance(), path.Length(), 0.02f);
            agent.SetIsStopped(false);
        } else {
            ASSERT_TRUE(agent.SetDestination(Vector3(5, 0, 8)));
            EXPECT_NEAR(agent.remainingDistance(), 3.0f, 0.01f);
        }
        Frame();
        // One frame at 3.5 m/s covers less than 0.06 m. An agent that still believed it stood at
        // its old place would jump by more than 10 m.
        EXPECT_LT(Flat(agent.transform().position(), Vector3(5, 0, 5)), 0.2f) << "no jump back";
        ASSERT_GT(WalkUntilArrived(agent), 0);
        DestroyImmediate(agent.gameObject());
    }
}

TEST_F(NavTest, AnAgentTurnsTowardItsVelocityAtItsAngularSpeed) {
    for (bool updateRotation : {true, false}) {
        NavMeshAgent& agent = MakeAgent(Vector3(-6, 0, -6));
        // Full speed is reached within the first frame, so the velocity points along +x from the
        // start and the turn isn't delayed by a slow start.
        agent.SetAcceleration(1000.0f);
        agent.SetAngularSpeed(90.0f);
        agent.updateRotation = updateRotation;
        ASSERT_TRUE(agent.SetDestination(Vector3(6, 0, -6)));  // along +x; it faces +z
        Frame(20);
        const float turned = Angle(agent.transform().forward(), Vector3Forward());
        // 20 frames are a third of a second, and 90 degrees per second gives 30. The 60 frames
        // after that are enough for the remaining 60 degrees, and the turn must stop at +x.
        EXPECT_NEAR(turned, updateRotation ? 30.0f : 0.0f, 0.5f);
        Frame(60);
        if (updateRotation) {
            EXPECT_NEAR(Angle(agent.transform().forward(), Vector3Right()), 0.0f, 0.5f);
        }
        DestroyImmediate(agent.gameObject());
    }
}

TEST_F(NavTest, AgentsWalkTheirOwnWaysAndARebuiltMeshReseatsThem) {
    NavMeshAgent& a = MakeAgent(Vector3(-6, 0, -6), "a");
    NavMeshAgent& b = MakeAgent(Vector3(6, 0, 6), "b");
    ASSERT_TRUE(a.SetDestination(Vector3(6, 0, -6)));
    ASSERT_TRUE(b.SetDestination(Vector3(-6, 0, 6)));
    Frame(30);
    // A wall appears across a's way: it plans around it from where it stands.
    NavGeometry g = FloorWithBlock();
    // Covers x from 2.75 to 3.25 and z from -10 to -4, from the floor's edge across a's line at z
    // = -6. The way round is the gap between the wall's end and the block.
    g.obstacles.push_back(Box(Vector3(3, 1, -7), Vector3(0.25f, 1, 3)));
    // Replaces the mesh while both agents are walking. Neither gets a new destination, so they
    // have to find their places on the new mesh and plan again by themselves.
    ASSERT_TRUE(Navigation::Build(g));
    Frame();
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_GT(a.remainingDistance(), 6.0f);
    ASSERT_GT(WalkUntilArrived(a, [&] {
        const Vector3 p = a.transform().position();
        ASSERT_FALSE(std::abs(p.x - 3) < 0.25f && p.z > -10 && p.z < -4) << p.x << "," << p.z;
    }), 0);
    EXPECT_NEAR(Flat(a.transform().position(), Vector3(6, 0, -6)), 0.0f, 0.02f);
    // b has been walking during a's frames too, so it may already have arrived, in which case this
    // returns after a single frame.
    ASSERT_GT(WalkUntilArrived(b), 0);
    EXPECT_NEAR(Flat(b.transform().position(), Vector3(-6, 0, 6)), 0.0f, 0.02f);
}

TEST_F(NavTest, InvalidAgentSettingsAreRefused) {
    NavMeshAgent& agent = MakeAgent(Vector3(-6, 0, -6));
    EXPECT_THROW(agent.SetSpeed(-1.0f), std::invalid_argument);
    EXPECT_THROW(agent.SetAcceleration(NAN), std::invalid_argument);
    EXPECT_THROW(agent.SetAngularSpeed(-5.0f), std::invalid_argument);
    // A refused value leaves the earlier one in place.
    EXPECT_EQ(agent.speed(), 3.5f);
}

TEST_F(NavTest, WithoutAMeshAnAgentIsNotOnItAndJoinsOnceItIsBuilt) {
    Navigation::Clear();
    NavMeshAgent& agent = MakeAgent(Vector3(-6, 0, -6));
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination(Vector3(6, 0, -6)));
    EXPECT_TRUE(log.Contains("stands on a navigation mesh", LogLevel::Error));
    Frame();
    ASSERT_TRUE(Navigation::Build(FloorWithBlock()));
    // No frame runs between the build and this call, so the agent has to join the new mesh by the
    // time it is asked to walk.
    EXPECT_TRUE(agent.SetDestination(Vector3(6, 0, -6)));
    EXPECT_NEAR(agent.remainingDistance(), 12.0f, 0.01f);
}
