/*
 * Checks the transform helpers on small scenes that the tests build themselves: single-axis
 * setters, child and component lookup, and lerps of transforms, cameras and a physics body. The
 * tests call static helpers on engine objects and read the results back through the objects' own
 * getters and fields. The transform and camera helpers take effect at the call, while the overload
 * for a body needs simulated time to pass first. Lerped rotations are compared by angle with a
 * small tolerance.
 */
#include "core/transform_extensions.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::TransformExtensions;

class TransformExtensionsTest : public testing_support::EngineTest {};

struct Marker : engine::Component {};

TEST_F(TransformExtensionsTest, AxisSettersChangeOneComponent) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetPosition({10, 0, 0});
    GameObject& child = GameObject::Create("child", &parent.transform());
    engine::Transform& t = child.transform();
    t.SetLocalPosition({1, 2, 3});

    // This setter works in world space, the next two in local space. The parent is offset on x
    // alone, so world (11, 2, 3) becomes (11, 5, 3) and the local y turns into 5 as well. After
    // that, x = -1 and z = 3 + 2 give (-1, 5, 5).
    TransformExtensions::SetYPosition(t, 5);
    EXPECT_EQ(t.position(), Vector3(11, 5, 3));
    TransformExtensions::SetXLocalPosition(t, -1);
    TransformExtensions::AddZLocalPosition(t, 2);
    EXPECT_EQ(t.localPosition(), Vector3(-1, 5, 5));

    TransformExtensions::SetZLocalScale(t, 3);
    TransformExtensions::FlipXScale(t);
    EXPECT_EQ(t.localScale(), Vector3(-1, 1, 3));

    // The reset puts the world position at the origin. Under a parent at x = 10, zeroing the local
    // position would read (10, 0, 0) here.
    TransformExtensions::ResetTransform(t);
    EXPECT_EQ(t.position(), Vector3(0, 0, 0));
    EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));
}

TEST_F(TransformExtensionsTest, ChildrenAreMadeFoundAndReused) {
    GameObject& root = GameObject::Create("root");
    root.transform().SetPosition({4, 0, 0});
    GameObject& made = TransformExtensions::AddChild(root.transform(), "slot");
    EXPECT_EQ(made.transform().parent(), &root.transform());
    EXPECT_EQ(made.transform().localPosition(), Vector3(0, 0, 0));
    // The same address and an unchanged child count show that the existing slot was returned; an
    // unknown name adds a second child instead.
    EXPECT_EQ(&TransformExtensions::GetOrAddChild(root.transform(), "slot"), &made.transform());
    EXPECT_EQ(root.transform().childCount(), 1);
    TransformExtensions::GetOrAddChild(root.transform(), "other");
    EXPECT_EQ(root.transform().childCount(), 2);

    Marker& marker = TransformExtensions::GetOrAddComponent<Marker>(root.transform());
    EXPECT_EQ(&TransformExtensions::GetOrAddComponent<Marker>(root.transform()), &marker);
}

TEST_F(TransformExtensionsTest, RecursiveSearchPrefersADirectChildThenDepthFirst) {
    GameObject& root = GameObject::Create("root");
    GameObject& a = GameObject::Create("a", &root.transform());
    GameObject& deepInA = GameObject::Create("target", &a.transform());
    GameObject& b = GameObject::Create("b", &root.transform());
    GameObject::Create("target", &b.transform());
    // Both matches lie two levels down, so the branch of the first child, a, decides. The direct
    // child added next is the last of its siblings and still wins over the deeper ones.
    EXPECT_EQ(TransformExtensions::FindChildByRecursion(&root.transform(), "target"), &deepInA.transform());

    GameObject& direct = GameObject::Create("target", &root.transform());
    EXPECT_EQ(TransformExtensions::FindChildByRecursion(&root.transform(), "target"), &direct.transform());
    EXPECT_EQ(TransformExtensions::FindChildByRecursion(&root.transform(), "missing"), nullptr);
    EXPECT_EQ(TransformExtensions::FindChildByRecursion(nullptr, "target"), nullptr);
}

TEST_F(TransformExtensionsTest, LerpsClampTheirFactor) {
    engine::Transform& mover = GameObject::Create("mover").transform();
    engine::Transform& target = GameObject::Create("target").transform();
    target.SetPositionAndRotation({10, 0, 0}, engine::Euler(0, 90, 0));

    // Unclamped, the factors -0.5 and 1.5 would give x = -5 and x = 15. These overloads start from
    // where the mover stands, so the third call goes from 10 halfway to 0.
    TransformExtensions::LerpPosition(mover, target, -0.5f);
    EXPECT_EQ(mover.position(), Vector3(0, 0, 0));
    TransformExtensions::LerpPosition(mover, target, 1.5f);
    EXPECT_EQ(mover.position(), Vector3(10, 0, 0));
    TransformExtensions::LerpPosition(mover, Vector3(0, 0, 0), 0.5f);
    EXPECT_EQ(mover.position(), Vector3(5, 0, 0));

    engine::Transform& source = GameObject::Create("source").transform();
    TransformExtensions::LerpPositionAndRotation(mover, source, target, 0.5f);
    EXPECT_EQ(mover.position(), Vector3(5, 0, 0));
    EXPECT_NEAR(engine::Angle(mover.rotation(), engine::Euler(0, 45, 0)), 0.0f, 1e-2f);

    TransformExtensions::LerpPositionAndRotation(mover, target, 2.0f);
    EXPECT_EQ(mover.position(), Vector3(10, 0, 0));
    TransformExtensions::SetPositionAndRotation(source, target);
    EXPECT_EQ(source.position(), target.position());
    EXPECT_FLOAT_EQ(TransformExtensions::DistanceTo(source, {10, 3, 4}), 5.0f);
}

TEST_F(TransformExtensionsTest, LerpCameraSetsTheFieldOfViewThenThePoseHalfway) {
    // The explicit return type matters: a deduced one would drop the reference and return a Camera
    // by value.
    auto makeCamera = [](const char* name, Vector3 position, float yaw, float fov) -> engine::Camera& {
        auto& camera = GameObject::Create(name).AddComponent<engine::Camera>();
        camera.transform().SetPositionAndRotation(position, engine::Euler(0, yaw, 0));
        camera.fieldOfView = fov;
        return camera;
    };
    engine::Camera& source = makeCamera("start", {0, 10, -10}, 0, 40);
    engine::Camera& target = makeCamera("game", {8, 2, 0}, 90, 60);
    engine::Camera& real = makeCamera("real", {100, 100, 100}, 180, 90);

    // The camera being moved starts far from both ends, so a lerp from its own state would show.
    // Halfway from 40 to 60 is 50, and halfway from (0, 10, -10) to (8, 2, 0) is (4, 6, -5).
    TransformExtensions::LerpCamera(real, source, target, 0.5f);
    EXPECT_FLOAT_EQ(real.fieldOfView, 50.0f);
    EXPECT_EQ(real.transform().position(), Vector3(4, 6, -5)) << "between the two cameras, not from its own pose";
    EXPECT_NEAR(engine::Angle(real.transform().rotation(), engine::Euler(0, 45, 0)), 0.0f, 1e-2f);

    TransformExtensions::LerpCamera(real, source, target, 1.5f);
    EXPECT_FLOAT_EQ(real.fieldOfView, 60.0f);
    EXPECT_EQ(real.transform().position(), Vector3(8, 2, 0));
}

TEST_F(TransformExtensionsTest, BodyLerpMovesThroughThePhysicsStep) {
    GameObject& mover = GameObject::Create("van");
    auto& body = mover.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    engine::Transform& target = GameObject::Create("dock").transform();
    target.SetPositionAndRotation({10, 0, 4}, engine::Euler(0, 90, 0));

    // A quarter of the way to (10, 0, 4) and yaw 90 is (2.5, 0, 1) and yaw 22.5. Code that reads
    // the transform right after this call still sees the old pose.
    TransformExtensions::LerpPositionAndRotation(body, target, 0.25f);
    EXPECT_EQ(mover.transform().position(), Vector3(0, 0, 0)) << "a body moves at the fixed step, not at the call";
    Advance(0.05f);
    EXPECT_EQ(mover.transform().position(), Vector3(2.5f, 0, 1));
    EXPECT_NEAR(engine::Angle(mover.transform().rotation(), engine::Euler(0, 22.5f, 0)), 0.0f, 1e-2f);
}

TEST_F(TransformExtensionsTest, AnchoredSettersChangeOneAxis) {
    engine::RectTransform& rect = engine::ui::RectOf(engine::ui::CreateUIObject("panel"));
    rect.SetAnchoredPosition3D({1, 2, 3});
    TransformExtensions::SetXAnchoredPosition(rect, 7);
    TransformExtensions::SetYAnchoredPosition(rect, -4);
    TransformExtensions::SetZAnchoredPosition(rect, 9);
    EXPECT_EQ(rect.anchoredPosition3D(), Vector3(7, -4, 9));
    // The 2D getter has to follow the change of y, while x keeps its 7.
    TransformExtensions::SetYAnchoredPosition(rect, 0.5f);
    EXPECT_EQ(rect.anchoredPosition(), engine::Vector2(7, 0.5f));
}

}  // namespace
