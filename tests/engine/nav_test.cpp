#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/navigation.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// A 20 x 20 floor whose top is at y = 0, with a 4 x 4 block in the middle.
NavGeometry FloorWithBlock() {
    NavGeometry g;
    g.floors.push_back(NavBox{Vector3(0, -0.5f, 0), Vector3(10, 0.5f, 10), QuaternionIdentity()});
    g.obstacles.push_back(NavBox{Vector3(0, 1, 0), Vector3(2, 1, 2), QuaternionIdentity()});
    return g;
}

class NavTest : public EngineTest {};

}  // namespace

TEST_F(NavTest, Smoke) {
    ASSERT_TRUE(Navigation::Build(FloorWithBlock()));
    NavMeshPath path;
    ASSERT_TRUE(Navigation::CalculatePath(Vector3(-5, 0, 0), Vector3(5, 0, 0), path));
    for (auto& c : path.corners) printf("%f %f %f\n", c.x, c.y, c.z);
    printf("len %f polys %d\n", path.Length(), Navigation::navMesh()->polygonCount());
}
