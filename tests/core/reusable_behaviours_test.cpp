// The small scene behaviours: vibration cues, footsteps, the floor render and
// the one-line helpers.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/aspect_ratio_helper.h"
#include "core/check_enables.h"
#include "core/draw_arrow.h"
#include "core/events_manager.h"
#include "core/follow_scene_object.h"
#include "core/haptics_helper.h"
#include "core/keep_across_scenes.h"
#include "core/keep_rotation.h"
#include "core/keep_square.h"
#include "core/particle_self_destruct.h"
#include "core/render_tex.h"
#include "core/steps_controller.h"
#include "core/ui_button_standard.h"
#include "core/update_manager.h"
#include "engine/anim/particle_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/device/device.h"
#include "engine/di/project_context.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "support/engine_fixture.h"

using namespace game;
using engine::Vector3;

namespace {

class BehavioursTest : public testing_support::EngineTest {
protected:
    // Events are reset on both sides of a test, so handlers left behind by one cannot fire in
    // another. The UpdateManager is added after the reset, so the reset cannot undo anything it
    // sets up.
    void SetUp() override {
        EventsManager::ResetAllForTests();
        engine::GameObject::Create("Relay").AddComponent<UpdateManager>();
    }
    void TearDown() override {
        EventsManager::ResetAllForTests();
    }
};

// ---- HapticsHelper ----

TEST_F(BehavioursTest, EachCueVibratesOnceOnlyWhileVibrationIsOn) {
    using Cue = void (*)();
    for (Cue cue : {&HapticsHelper::SoftImpact, &HapticsHelper::RigidImpact, &HapticsHelper::Win, &HapticsHelper::Die})
        cue();
    // Four cues and a count of four: one vibration each. Nothing is bound for IVibrationSetting
    // yet, and that counts as on.
    EXPECT_EQ(engine::Device::vibrationCount(), 4) << "on without a settings source";

    struct SettingDouble : IVibrationSetting {
        bool VibrationEnabled() const override { return on; }
        // Starts off, so the first cue after binding has to be dropped.
        bool on = false;
    };
    auto setting = std::make_shared<SettingDouble>();
    // Cues already ran before this binding and the next one still obeys it, so the helper has to
    // look the setting up on each call and not keep an earlier answer.
    engine::di::ProjectContext::Get().Bind<IVibrationSetting>().FromInstance(setting);
    bool& vibrationOn = setting->on;
    HapticsHelper::SoftImpact();
    EXPECT_EQ(engine::Device::vibrationCount(), 4);
    // Flips the flag inside the bound object without binding again; the following cue must read
    // the new value.
    vibrationOn = true;
    HapticsHelper::SoftImpact();
    EXPECT_EQ(engine::Device::vibrationCount(), 5);
}

// ---- StepsController ----

class StepsControllerTest : public BehavioursTest {
protected:
    StepsController& MakeFoot(bool left) {
        // Holds back waking until the function returns, so StepsController wakes with its particle
        // system and side already set.
        engine::WakeBatch batch;
        engine::GameObject& foot = engine::GameObject::Create("Foot");
        engine::GameObject& vfx = engine::GameObject::Create("Steps", &foot.transform());
        particles = &vfx.AddComponent<engine::ParticleSystem>();
        // With automatic play and emission both off, each particle counted in the tests comes from
        // a step.
        particles->main.playOnAwake = false;
        particles->emission.enabled = false;
        auto& steps = foot.AddComponent<StepsController>();
        steps.stepsVFX = particles;
        steps.isLeft = left;
        return steps;
    }
    // Points at the system of the foot made last; every MakeFoot call replaces it.
    engine::ParticleSystem* particles = nullptr;
};

TEST_F(StepsControllerTest, AStepOnTheFloorPuffsOneParticleAtThatFoot) {
    struct Case { bool left; engine::Color color; Vector3 position; };
    // The side decides both colour and offset: left is cyan at x = 0.2, right is white at x =
    // -0.2.
    const Case cases[] = {{true, engine::Color::Cyan(), {0.2f, 0.05f, 0}}, {false, engine::Color::White(), {-0.2f, 0.05f, 0}}};
    for (const auto& c : cases) {
        StepsController& steps = MakeFoot(c.left);
        engine::GameObject& floor = engine::GameObject::Create("Floor");
        // The tag is what marks a floor; the wall below has the same kind of collider but no tag.
        floor.SetTag("Floor");
        auto& floorCollider = floor.AddComponent<engine::BoxCollider>();
        engine::GameObject& wall = engine::GameObject::Create("Wall");
        auto& wallCollider = wall.AddComponent<engine::BoxCollider>();

        // Calls the handler directly, so no physics step or real overlap is needed. The wall goes
        // first, while the count is still 0, to show that it adds nothing.
        steps.OnTriggerEnter(wallCollider);
        EXPECT_EQ(particles->particleCount(), 0) << c.left;
        steps.OnTriggerEnter(floorCollider);
        EXPECT_EQ(particles->particleCount(), 1) << c.left;
        EXPECT_EQ(particles->main.startColor, c.color) << c.left;
        EXPECT_EQ(particles->transform().localPosition(), c.position) << c.left;
        EXPECT_TRUE(log.Contains("step"));
    }
}

TEST_F(StepsControllerTest, PausedStepsEmitNothingUntilEnabledAgainAndRemovingClearsThem) {
    StepsController& steps = MakeFoot(true);
    steps.StepVFX(true);
    steps.PauseSteps();
    EXPECT_TRUE(particles->isPaused());
    steps.StepVFX(true);
    // Still the one particle from before the pause: the step taken while paused is dropped, not
    // queued.
    EXPECT_EQ(particles->particleCount(), 1);

    // Enabling is what lifts the pause, and the component has to be disabled first for that to be
    // a change.
    steps.SetEnabled(false);
    steps.SetEnabled(true);
    steps.StepVFX(false);
    // The particle from before the pause plus the new one; no time passes in this test, so the
    // first has not expired.
    EXPECT_EQ(particles->particleCount(), 2);

    steps.RemoveSteps();
    EXPECT_EQ(particles->particleCount(), 0);
    EXPECT_FALSE(particles->isPlaying());
}

// ---- RenderTex ----

class RenderTexTest : public BehavioursTest {
protected:
    // Builds the grid, then the camera, and adds RenderTex last, because there is no wake batch
    // here: everything it looks for has to be in place already. The grid tag is a parameter so
    // that a test can make a grid that will not be found.
    RenderTex& MakeRig(Vector3 gridScale, const char* gridTag = "Grid") {
        engine::GameObject& grid = engine::GameObject::Create("Floor grid");
        grid.SetTag(gridTag);
        grid.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::Mesh::Primitive(engine::MeshKind::Box));
        grid.AddComponent<engine::MeshRenderer>();
        grid.transform().SetPosition({5, 0, -3});
        grid.transform().SetLocalScale(gridScale);

        engine::GameObject& cameraObject = engine::GameObject::Create("Floor camera");
        // Starts away from the grid's centre, and at a height that must be kept.
        cameraObject.transform().SetPosition({0, 50, 0});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->orthographic = true;
        return cameraObject.AddComponent<RenderTex>();
    }
    engine::Camera* camera = nullptr;
};

TEST_F(RenderTexTest, TheCameraCentresOverTheGridAndPublishesTheTexturePlacement) {
    RenderTex& render = MakeRig({20, 1, 10});
    Frame();
    // x and z come from the grid, while y stays at the camera's own 50.
    EXPECT_EQ(camera->transform().position(), Vector3(5, 50, -3));
    // An orthographic size is half the visible height, so a grid 10 deep needs 5.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
    ASSERT_TRUE(render.rt);
    // The texture has the grid's 20 to 10 shape: 4096 / 20 and 2048 / 10 are both 204.8 texels per
    // unit, so the image is not stretched on the floor.
    EXPECT_EQ(render.rt->width(), 4096);
    EXPECT_EQ(render.rt->height(), 2048);
    EXPECT_EQ(render.rt->depth(), 16);
    EXPECT_EQ(camera->targetTexture, render.rt);
    EXPECT_TRUE(log.Contains("sizex= 4096"));
    EXPECT_TRUE(log.Contains("sizeY= 2048"));

    // Packs the grid's width and depth, then its centre x and z, into one global that shaders can
    // read.
    EXPECT_EQ(engine::Shader::GetGlobalVector("_RenderTex_ST"), engine::Vector4(20, 10, 5, -3));
    EXPECT_EQ(engine::Shader::GetGlobalMatrix("_CameraMatrix"), render.projectionMatrix);
}

TEST_F(RenderTexTest, WithoutAGridOrWithAFlatOneItWarnsAndRendersNothing) {
    struct Case { const char* name; Vector3 scale; const char* tag; };
    // The flat grid has the right tag but a depth of 0, which would give an orthographic size of 0
    // and a division by zero in the width to depth ratio.
    const Case cases[] = {{"no grid", {20, 1, 10}, "Untagged"}, {"no depth", {20, 1, 0}, "Grid"}};
    for (const auto& c : cases) {
        // Warnings are counted per case, so those from the round before must go.
        log.Clear();
        RenderTex& render = MakeRig(c.scale, c.tag);
        Frame();
        EXPECT_FALSE(render.rt) << c.name;
        EXPECT_FALSE(camera->targetTexture) << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << c.name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << c.name;
        // Removes the camera along with the RenderTex, so the next round meets only its own rig.
        // The camera pointer is stale until MakeRig sets it again.
        engine::DestroyImmediate(render.gameObject());
        if (auto* grid = engine::Engine::Current().scenes().GetActiveScene().Find("Floor grid"))
            engine::DestroyImmediate(*grid);
    }
}

// ---- one-line behaviours ----

TEST_F(BehavioursTest, FollowSceneObjectTakesTheTargetsPositionEachPhysicsStep) {
    engine::GameObject& target = engine::GameObject::Create("Target");
    auto& follower = engine::GameObject::Create("Follower").AddComponent<FollowSceneObject>();
    // Several frames without a target must neither fail nor move the follower.
    Frame(3);
    EXPECT_EQ(follower.transform().position(), Vector3(0.0f)) << "no target: stays";

    follower.target = &target;
    target.transform().SetPosition({3, 1, 2});
    // Long enough for at least one physics step, which is when the follower copies the position.
    Advance(0.05f);
    EXPECT_EQ(follower.transform().position(), Vector3(3, 1, 2));

    // A disabled follower stays where it last was, although the target moves on.
    follower.SetEnabled(false);
    target.transform().SetPosition({9, 9, 9});
    Advance(0.05f);
    EXPECT_EQ(follower.transform().position(), Vector3(3, 1, 2));
}

TEST_F(BehavioursTest, KeepRotationHoldsTheWorldRotationAtIdentityUnderATurningParent) {
    engine::GameObject& parent = engine::GameObject::Create("Character");
    engine::GameObject& label = engine::GameObject::Create("Label", &parent.transform());
    label.AddComponent<KeepRotation>();
    // The parent turns after the label is attached, so the label would inherit the 90 degrees if
    // nothing corrected it.
    parent.transform().SetRotation(engine::Euler(0, 90, 0));
    Frame();
    engine::Quaternion q = label.transform().rotation();
    // q and -q are the same rotation, so identity may show as w = 1 or w = -1. An uncorrected
    // quarter turn would leave w near 0.707.
    EXPECT_NEAR(std::abs(q.w), 1.0f, 1e-5f);
}

TEST_F(BehavioursTest, KeepSquareMakesTheRectAsHighAsItIsWide) {
    engine::GameObject& canvas = engine::ui::CreateUIObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& box = engine::ui::CreateUIObject("Box", &canvas.transform());
    engine::RectTransform& rect = engine::ui::RectOf(box);
    // The anchors span the left half of the canvas across but meet in one point vertically, so the
    // width follows the canvas and the height starts as the 100 of the size delta.
    rect.SetAnchorMin({0, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta({0, 100});
    box.AddComponent<KeepSquare>().rectTransform = &rect;
    Frame();
    EXPECT_FLOAT_EQ(rect.rect().height, rect.rect().width);
    // Half of a canvas 1080 wide is 540. Checking the number as well as the equality shows that
    // the height followed the width and not the other way round.
    EXPECT_FLOAT_EQ(rect.rect().height, 540.0f);
}

TEST_F(BehavioursTest, ParticleSelfDestructGoesAfterTheSystemsDuration) {
    engine::Ref<engine::GameObject> handle;
    {
        // The duration is scene data, set before the object wakes.
        engine::WakeBatch batch;
        engine::GameObject& burst = engine::GameObject::Create("Burst");
        burst.AddComponent<engine::ParticleSystem>().main.duration = 1.0f;
        burst.AddComponent<ParticleSelfDestruct>();
        // A Ref turns false once its object is destroyed, so it can still be tested afterwards,
        // when a plain pointer would dangle.
        handle = &burst;
    }
    // The two advances stop on either side of the 1 second duration, at 0.9 and 1.1.
    Advance(0.9f);
    EXPECT_TRUE(handle);
    Advance(0.2f);
    EXPECT_FALSE(handle);

    // Without a particle system there is no duration to read, which is reported by a single
    // warning.
    engine::GameObject& bare = engine::GameObject::Create("Bare");
    bare.AddComponent<ParticleSelfDestruct>();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(BehavioursTest, KeepAcrossScenesSurvivesALoadAndCheckEnablesLogsEachEnable) {
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    // The new scene builds nothing, so an object found after the load must have come across from
    // the old one.
    scenes.Register("Next", [](engine::Scene&) {});
    engine::GameObject& kept = engine::GameObject::Create("GameManager");
    kept.AddComponent<KeepAcrossScenes>();
    // The splash object is the control: it lacks the component and has to vanish with its scene.
    engine::Ref<engine::GameObject> keptHandle(kept), lostHandle(engine::GameObject::Create("Splash"));
    scenes.LoadScene("Next");
    Frame(2);
    EXPECT_TRUE(keptHandle);
    EXPECT_FALSE(lostHandle);

    engine::GameObject& panel = engine::GameObject::Create("PanelShop");
    panel.AddComponent<CheckEnables>();
    panel.SetActive(false);
    panel.SetActive(true);
    size_t lines = 0;
    for (const auto& e : log.entries) lines += e.message == "ACTIVADO: PanelShop";
    // One line comes from adding the component to an active object and one from activating it
    // again; deactivating logs nothing.
    EXPECT_EQ(lines, 2u);
}

TEST_F(BehavioursTest, UIButtonStandardColoursAndLabelsByKind) {
    engine::GameObject& canvas = engine::ui::CreateUIObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& buttonObject = engine::ui::CreateUIObject("Button", &canvas.transform());
    engine::GameObject& labelObject = engine::ui::CreateUIObject("Label", &buttonObject.transform());
    auto& button = buttonObject.AddComponent<UIButtonStandard>();
    button.backButton = &buttonObject.AddComponent<engine::Image>();
    button.textButton = &labelObject.AddComponent<engine::TextLabel>();
    const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, grey{0.5f, 0.5f, 0.5f, 1}, black{0, 0, 0, 1};
    // The colour type is the index into both lists, so they have to follow the order of the enum.
    // Cancel takes the third entry of each.
    button.colorsBack = {grey, green, red};
    button.colorsText = {black, black, engine::Color::White()};

    button.Setup(UIButtonStandard::ColorType::Cancel, "No");
    EXPECT_EQ(button.backButton->color(), red);
    EXPECT_EQ(button.textButton->color(), engine::Color::White());
    EXPECT_EQ(button.textButton->text(), "No");
    // Three colours are set and Purple lies beyond them, so the lookup has to be bounds-checked
    // and throw.
    EXPECT_THROW(button.Setup(UIButtonStandard::ColorType::Purple, "?"), std::out_of_range);
}

TEST_F(BehavioursTest, AspectRatioHelperMatchesHeightForANormalRatioElseWidth) {
    engine::GameObject& canvas = engine::ui::CreateUIObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& helper = canvas.AddComponent<AspectRatioHelper>();
    helper.cScaler = &canvas.AddComponent<engine::CanvasScaler>();
    // Passes the ratio flag directly, so the outcome does not depend on the screen the tests run
    // with.
    helper.isNormalRatio(true);
    EXPECT_EQ(helper.cScaler->matchWidthOrHeight, 1.0f);
    helper.isNormalRatio(false);
    EXPECT_EQ(helper.cScaler->matchWidthOrHeight, 0.0f);
}

TEST_F(BehavioursTest, DrawArrowDrawsTheShaftAndTwoHeadStrokesBackFromTheTip) {
    struct Line { Vector3 from, to; };
    struct LinesDouble : IDebugLines {
        // Records the end points in call order and drops the colour, which is not checked here.
        void DrawLine(Vector3 from, Vector3 to, engine::Color) override { lines.push_back({from, to}); }
        std::vector<Line> lines;
    };
    auto drawn = std::make_shared<LinesDouble>();
    engine::di::ProjectContext::Get().Bind<IDebugLines>().FromInstance(drawn);
    // Refers to the double's own list, so lines drawn after this point appear in it.
    const std::vector<Line>& lines = drawn->lines;
    DrawArrow::ForDebug({1, 0, 0}, {0, 0, 2}, engine::Color::Cyan(), 0.5f, 30.0f);
    DrawArrow::ForGizmo({1, 0, 0}, {0, 0, 2});  // no gizmo drawer: nothing
    // One shaft and two head strokes from ForDebug, nothing from ForGizmo. It asserts because the
    // code below indexes the list.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].from, Vector3(1, 0, 0));
    // The second argument is an offset from the start, not an end point: (1, 0, 0) + (0, 0, 2)
    // puts the tip at (1, 0, 2).
    EXPECT_EQ(lines[0].to, Vector3(1, 0, 2));
    // A head 0.5 long at 30 degrees goes about 0.433 back and 0.25 sideways, so the strokes end
    // near z = 1.567 at x = 0.75 and 1.25.
    const float back = 0.5f * std::cos(glm::radians(30.0f));
    const float side = 0.5f * std::sin(glm::radians(30.0f));
    for (int i : {1, 2}) {
        EXPECT_EQ(lines[i].from, Vector3(1, 0, 2));
        EXPECT_NEAR(lines[i].to.z, 2.0f - back, 1e-5f);
        // The absolute value accepts the two strokes in either order.
        EXPECT_NEAR(std::abs(lines[i].to.x - 1.0f), side, 1e-5f);
    }
    // 0.75 + 1.25 is 2. Two strokes on the same side would pass the loop above but add up to 1.5
    // or 2.5.
    EXPECT_NEAR(lines[1].to.x + lines[2].to.x, 2.0f, 1e-5f) << "one stroke each side";
}

}  // namespace
