/*
 * Drives the real camera, the virtual cameras it follows and the manager that chooses between them
 * in fixed time steps, and compares the poses with hand-computed ones. A virtual camera moves with
 * its target or a temporary focus, and the real camera then eases toward it, blends to another or
 * cuts. The fixture creates the real camera and the manager, while each test places its own
 * virtual cameras. Camera tuning and events are shared state, so both are set up before each test
 * and put back after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/easings.h"
#include "core/events_manager.h"
#include "core/update_manager.h"
#include "engine/core/game_object.h"
#include "engine/input/screen.h"
#include "engine/math.h"
#include "engine/render/camera.h"
#include "floor/cameras/camera_controller.h"
#include "floor/cameras/camera_for_game_state.h"
#include "floor/cameras/camera_manager.h"
#include "floor/cameras/main_camera.h"
#include "floor/cameras/multiplier_camera.h"
#include "floor/characters/spawned_characters.h"
#include "floor/economy/game_parameters.h"
#include "flow/game_info_manager.h"
#include "support/engine_fixture.h"

namespace {

using game::CameraForGameState;
using game::Structs;
using engine::Vector3;

// Frames of an exact binary fraction of a second, so that blend times and
// glide distances add up without rounding.
constexpr float kDt = 0.125f;

// Compares each axis on its own, so a failure names the axis as well as the step given in where.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& where, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps) << where;
    EXPECT_NEAR(actual.y, expected.y, eps) << where;
    EXPECT_NEAR(actual.z, expected.z, eps) << where;
}

class CameraRigTest : public testing_support::EngineTest {
protected:
    // The camera fields of the shared tuning asset that these tests set.
    struct Tuning {
        float cameraSpeed, cameraGeneralTransitionDuration, cameraTransitionToGameDuration;
        static Tuning Of(const game::GameParameters& p) {
            // Fills the struct by position, so the order here must match the order in which the
            // fields are declared.
            return {p.cameraSpeed, p.cameraGeneralTransitionDuration, p.cameraTransitionToGameDuration};
        }
        void ApplyTo(game::GameParameters& p) const {
            p.cameraSpeed = cameraSpeed;
            p.cameraGeneralTransitionDuration = cameraGeneralTransitionDuration;
            p.cameraTransitionToGameDuration = cameraTransitionToGameDuration;
        }
    };

    void SetUp() override {
        game::EventsManager::ResetAllForTests();
        auto& p = game::GameInfoManager::Parameters();
        saved = Tuning::Of(p);
        // At the fixed step this gives a follow factor of 6 × 0.125 = 0.75 per frame, unless a
        // test sets another speed.
        p.cameraSpeed = 6.0f;
        p.cameraGeneralTransitionDuration = 1.0f;
        p.cameraTransitionToGameDuration = 1.0f;

        // Supplies the per-frame updates that the camera components run on.
        engine::GameObject::Create("Ticks").AddComponent<game::UpdateManager>();
        auto& realObject = engine::GameObject::Create("Main Camera");
        // Starts away from the places where the tests put virtual cameras, so a switch that did
        // nothing cannot pass for a correct pose.
        realObject.transform().SetPosition({50.0f, 50.0f, 50.0f});
        realObject.AddComponent<engine::Camera>();
        real = &realObject.AddComponent<game::MainCamera>();
        manager = &engine::GameObject::Create("Cameras").AddComponent<game::CameraManager>();
        manager->mainCamera = real;
        // Runs one frame so that the new components have started before a test uses them.
        Tick();
    }

    void TearDown() override {
        saved.ApplyTo(game::GameInfoManager::Parameters());
        game::EventsManager::ResetAllForTests();
    }

    // Eight ticks make one second, the length of the blends set up above.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Tick(kDt);
    }

    engine::Transform& Point(const std::string& name, Vector3 position) {
        auto& object = engine::GameObject::Create(name);
        object.transform().SetPosition(position);
        return object.transform();
    }

    // A virtual camera as the level places one; its engine camera is wired
    // the way the scene wires it, so it serves on an inactive object too.
    CameraForGameState& Virtual(const std::string& name, Vector3 position, float fov,
                                Structs::GameState state = Structs::GameState::Menu, int32_t mask = -1,
                                engine::Transform* target = nullptr) {
        auto& object = engine::GameObject::Create(name);
        object.transform().SetPosition(position);
        // The yaw comes from the length of the name: "Source" turns 60 degrees and "TargetCam" 90,
        // so a rotation check can tell them apart. Names of equal length share a yaw.
        object.transform().SetRotation(engine::Euler(30.0f, static_cast<float>(name.size()) * 10.0f, 0.0f));
        auto& camera = object.AddComponent<engine::Camera>();
        camera.fieldOfView = fov;
        camera.cullingMask = mask;
        auto& controller = object.AddComponent<CameraForGameState>();
        controller.myCamera = &camera;
        controller.gameState = state;
        // With a null target the camera has nothing to follow and stays where it was placed.
        controller.target = target;
        return controller;
    }

    engine::Camera& RealCamera() { return *real->mainCamera; }
    Vector3 RealPosition() { return RealCamera().transform().position(); }

    Tuning saved{};
    game::MainCamera* real = nullptr;
    game::CameraManager* manager = nullptr;
};

TEST_F(CameraRigTest, RealCameraFollowsTheVirtualPoseOfTheSameFrame) {
    // factor = frame time × cameraSpeed: 1 lands on the virtual camera, 0.5
    // goes half way, both toward where it stands after this frame's move.
    struct Case {
        float cameraSpeed;
        float factor;
    };
    // 1000 × 0.125 = 125 is far above 1 and must be clamped to it, or the camera would overshoot;
    // 4 × 0.125 gives exactly 0.5.
    for (const Case c : {Case{1000.0f, 1.0f}, Case{4.0f, 0.5f}}) {
        const std::string where = "cameraSpeed " + std::to_string(c.cameraSpeed);
        game::GameInfoManager::Parameters().cameraSpeed = c.cameraSpeed;
        engine::Transform& target = Point("Target", {0.0f, 0.0f, 0.0f});
        auto& follower = Virtual("Follower", {0.0f, 10.0f, -10.0f}, 50.0f, Structs::GameState::Game, -1, &target);
        Tick();  // the follower records its offset
        // A duration of zero cuts, so the follow below starts exactly on the virtual camera.
        real->SwitchCamera(&follower, 0.0f);
        ExpectNear(RealPosition(), follower.transform().position(), where + " cut");

        for (int frame = 1; frame <= 3; ++frame) {
            const Vector3 before = RealPosition();
            target.SetPosition(target.position() + Vector3(1.0f, 0.0f, 2.0f));
            Tick();
            const Vector3 now = follower.transform().position();
            ExpectNear(now, target.position() + Vector3(0.0f, 10.0f, -10.0f), where + " virtual");
            // In the first frame at factor 0.5 the virtual camera goes from (0, 10, -10) to (1,
            // 10, -8), so the real one must reach (0.5, 10, -9). Had it read the pose from before
            // this frame's move, it would not have moved at all.
            ExpectNear(RealPosition(), before + c.factor * (now - before), where + " frame " + std::to_string(frame));
        }
        EXPECT_FLOAT_EQ(RealCamera().fieldOfView, 50.0f) << "the follow leaves the field of view alone";
    }
}

TEST_F(CameraRigTest, BlendRunsTheInOutCubicCurveAndBecomesTheGameCameraAtItsEnd) {
    const Vector3 from{0.0f, 10.0f, 0.0f};
    const Vector3 to{8.0f, 20.0f, -4.0f};
    auto& menu = Virtual("Menu", from, 40.0f);
    auto& play = Virtual("Play", to, 80.0f, Structs::GameState::Game);
    manager->cameraForGameStates = {&menu, &play};
    // The game camera is picked by its state, not by its place in the list: it is the second entry
    // here.
    EXPECT_EQ(manager->GameCamera(), &play);

    real->SwitchCamera(&menu, 0.0f);
    real->SwitchCamera(&play, 1.0f);
    // Checks come before the tick, so frame 0 sees the untouched start and frame 7 the curve at
    // 0.875. At frame 4 the curve is at one half, which gives the position (4, 15, -2) and a field
    // of view of 60.
    for (int frame = 0; frame < 8; ++frame) {
        const float eased = game::Easings::EaseInOutCubic(static_cast<float>(frame) * kDt);
        const std::string where = "frame " + std::to_string(frame);
        ExpectNear(RealPosition(), from + eased * (to - from), where);
        EXPECT_NEAR(RealCamera().fieldOfView, 40.0f + 40.0f * eased, 1e-3f) << where;
        EXPECT_FALSE(real->IsGameCamera()) << where;
        EXPECT_EQ(real->nextCamera, &play) << where;
        Tick();
    }
    EXPECT_TRUE(real->IsGameCamera());
    EXPECT_FALSE(real->nextCamera);
    // The end sets no last interpolation; only blends and cuts move the field of view.
    const float lastFov = 40.0f + 40.0f * game::Easings::EaseInOutCubic(7.0f * kDt);
    // Each of these frames closes three quarters of the remaining distance, so the position
    // settles on the target while the field of view stays put.
    Tick(20);
    EXPECT_NEAR(RealCamera().fieldOfView, lastFov, 1e-3f);
    ExpectNear(RealPosition(), to, "settled on the game camera", 1e-2f);
}

TEST_F(CameraRigTest, ShortSwitchesAndOtherMasksCutAtOnce) {
    struct Case {
        float duration;
        int32_t targetMask;
        bool cut;
    };
    // The limit for a cut lies between 0.001 and 0.01 seconds. The last case has a long duration
    // but a different culling mask, which forces a cut all the same.
    constexpr Case kCases[] = {
        {0.0f, -1, true}, {0.001f, -1, true}, {0.01f, -1, false}, {1.0f, -1, false}, {1.0f, 0x100, true},
    };
    for (const Case& c : kCases) {
        const std::string where = "duration " + std::to_string(c.duration) + " mask " + std::to_string(c.targetMask);
        auto& source = Virtual("Source", {0.0f, 5.0f, 0.0f}, 45.0f);
        auto& target = Virtual("TargetCam", {3.0f, 9.0f, -6.0f}, 70.0f, Structs::GameState::Menu, c.targetMask);
        real->SwitchCamera(&source, 0.0f);
        // Set explicitly, so each case compares the target's mask with the same starting value.
        RealCamera().cullingMask = -1;

        real->SwitchCamera(&target, c.duration);
        // No frame runs after the switch, so a blend still shows its source exactly while a cut
        // already shows its target.
        const CameraForGameState& shown = c.cut ? target : source;
        ExpectNear(RealPosition(), shown.transform().position(), where);
        const engine::Quaternion rotation = RealCamera().transform().rotation();
        // A quaternion and its negative describe the same rotation, so the absolute value of the
        // dot product is compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(rotation, shown.transform().rotation())), 1.0f, 1e-5f) << where;
        EXPECT_FLOAT_EQ(RealCamera().fieldOfView, shown.myCamera->fieldOfView) << where;
        EXPECT_EQ(RealCamera().cullingMask, c.cut ? c.targetMask : -1) << where;
        EXPECT_EQ(real->currentCamera, c.cut ? &target : &source) << where;
        EXPECT_EQ(real->nextCamera, c.cut ? nullptr : &target) << where;
    }
}

TEST_F(CameraRigTest, FirstSwitchTakesTheTargetAndANewSwitchAbandonsTheBlend) {
    auto& first = Virtual("First", {0.0f, 10.0f, 0.0f}, 40.0f);
    auto& second = Virtual("Second", {10.0f, 10.0f, 0.0f}, 60.0f);
    auto& third = Virtual("Third", {0.0f, 10.0f, 10.0f}, 90.0f);
    ASSERT_FALSE(real->currentCamera);

    // Nothing was followed yet: the blend runs from the target to itself.
    real->SwitchCamera(&first, 1.0f);
    EXPECT_EQ(real->currentCamera, &first);
    ExpectNear(RealPosition(), first.transform().position(), "first switch");
    EXPECT_FLOAT_EQ(RealCamera().fieldOfView, 40.0f);
    // Runs the full second, so the first blend has ended before the next switch.
    Tick(8);
    EXPECT_EQ(real->currentCamera, &first);

    real->SwitchCamera(&second, 1.0f);
    Tick(3);
    // Three frames are 0.375 of the blend, where the curve is at about 0.21, so x is near 2.1.
    EXPECT_GT(RealPosition().x, 1.0f) << "half way toward the second camera";
    // The abandoned blend leaves the first camera current: the view jumps back to it.
    real->SwitchCamera(&third, 1.0f);
    EXPECT_EQ(real->currentCamera, &first);
    EXPECT_EQ(real->nextCamera, &third);
    ExpectNear(RealPosition(), first.transform().position(), "restart");
    EXPECT_FLOAT_EQ(RealCamera().fieldOfView, 40.0f);
    Tick(8);
    EXPECT_EQ(real->currentCamera, &third);
    EXPECT_FALSE(real->nextCamera);

    real->SwitchCamera(nullptr, 1.0f);
    EXPECT_EQ(real->currentCamera, &third) << "a null camera is ignored";
}

TEST_F(CameraRigTest, FocusGlidesOverHoldsAndGlidesBackToHardFollow) {
    const Vector3 offset{0.0f, 10.0f, -10.0f};
    engine::Transform& home = Point("Player", {0.0f, 0.0f, 0.0f});
    engine::Transform& focus = Point("Warehouse", {30.0f, 0.0f, 0.0f});
    auto& player = Virtual("PlayerCam", offset, 50.0f, Structs::GameState::Game, -1, &home);
    manager->playerCamera = &player;
    Tick();
    const float step = player.speed * kDt;  // 3.75: the 30 units take 8 frames

    // The camera already follows this transform as its main target, so casting it as a focus must
    // start no glide.
    game::EventsManager::CastFocus(home);
    EXPECT_FALSE(player.lerped) << "the main target is no focus";
    EXPECT_FALSE(player.temporalTarget);

    game::EventsManager::CastFocus(focus);
    EXPECT_TRUE(player.lerped);
    for (int frame = 1; frame <= 8; ++frame) {
        // Tested before each tick: the wait for the clean-up must not begin until the eighth step
        // has covered the 30 units.
        EXPECT_FALSE(player.waitClean) << frame;
        Tick();
        ExpectNear(player.transform().position(), offset + Vector3(step * static_cast<float>(frame), 0.0f, 0.0f),
                   "glide frame " + std::to_string(frame));
    }
    EXPECT_TRUE(player.waitClean);
    EXPECT_TRUE(player.IsInvoking("CleanTarget"));

    // Held for delay = 1.5 s = 12 frames after arriving, still tracking the focus.
    focus.SetPosition({30.0f, 0.0f, 2.0f});
    // Stops one frame before the hold ends; the single tick after the checks is the twelfth and
    // releases the focus.
    Tick(11);
    EXPECT_EQ(player.temporalTarget, &focus);
    ExpectNear(player.transform().position(), focus.position() + offset, "tracking the moved focus");
    Tick();
    EXPECT_FALSE(player.temporalTarget);
    EXPECT_FALSE(player.waitClean);

    int frames = 0;
    // The frame limit ends the loop if the glide never finishes, so a failure shows as a wrong
    // count and not as a hang.
    while (player.lerped && frames < 30) {
        const Vector3 before = player.transform().position();
        Tick();
        // The way back is limited to the same step as the way out, so releasing the focus causes
        // no jump.
        EXPECT_LE(engine::Distance(before, player.transform().position()), step + 1e-4f);
        ++frames;
    }
    EXPECT_FALSE(player.lerped);
    // 30.07 units at 3.75 a frame: the eighth ends 0.07 short, inside the arrival radius.
    EXPECT_EQ(frames, 8);
    // The target moves about 5.1 units, more than one glide step of 3.75, so arriving within a
    // single tick proves that the glide is over.
    home.SetPosition({-5.0f, 0.0f, 1.0f});
    Tick();
    ExpectNear(player.transform().position(), home.position() + offset, "hard follow again");
}

TEST_F(CameraRigTest, SecondFocusKeepsTheFirstCleanUpTime) {
    const Vector3 offset{0.0f, 10.0f, -10.0f};
    engine::Transform& home = Point("Player", {0.0f, 0.0f, 0.0f});
    engine::Transform& first = Point("Station", {30.0f, 0.0f, 0.0f});
    engine::Transform& second = Point("Assistant", {31.0f, 0.0f, 0.0f});
    auto& player = Virtual("PlayerCam", offset, 50.0f, Structs::GameState::Game, -1, &home);
    manager->playerCamera = &player;
    Tick();

    game::EventsManager::CastFocus(first);
    Tick(8);
    ASSERT_TRUE(player.waitClean);
    // Four frames of the hold pass before the second focus is cast, leaving eight until the
    // clean-up.
    Tick(4);
    // Replaces the focus but does not restart the running wait. The second point is 1 unit from
    // the first, so a single step reaches it.
    game::EventsManager::CastFocus(second);
    Tick(7);  // 11 frames since the first arrival, the second reached long ago
    EXPECT_EQ(player.temporalTarget, &second);
    ExpectNear(player.transform().position(), second.position() + offset, "on the second focus");
    Tick();
    EXPECT_FALSE(player.temporalTarget) << "cleared at the first focus's time";
    // The clean-up has run and none is left pending: the second arrival scheduled no wait of its
    // own.
    EXPECT_FALSE(player.IsInvoking("CleanTarget"));
}

TEST_F(CameraRigTest, RelativeToTargetCameraRidesOnItsTarget) {
    engine::Transform& vehicle = Point("Vehicle", {2.0f, 0.0f, 0.0f});
    engine::Transform& focus = Point("Elsewhere", {40.0f, 0.0f, 0.0f});
    auto& rider = Virtual("Rider", {2.0f, 5.0f, -5.0f}, 50.0f, Structs::GameState::Game, -1, &vehicle);
    // Has to be set before the first tick, because that is when the camera initialises and
    // attaches itself to the target.
    rider.rotationType = Structs::CameraRotationType::RelativeToTarget;
    EXPECT_FALSE(rider.initialized);
    Tick();
    EXPECT_TRUE(rider.initialized);
    EXPECT_EQ(rider.transform().parent(), &vehicle);
    ExpectNear(rider.transform().position(), {2.0f, 5.0f, -5.0f}, "world pose kept");

    // Both the focus and the offset must have no effect on a riding camera. The vehicle moves by
    // (4, 0, 1), which takes the rider from (2, 5, -5) to (6, 5, -4); an applied offset would show
    // as a y of 8.
    rider.SetTemporalTarget(focus);
    rider.AddTemporalOffset({0.0f, 3.0f, 0.0f});
    vehicle.SetPosition({6.0f, 0.0f, 1.0f});
    Tick(5);
    ExpectNear(rider.transform().position(), {6.0f, 5.0f, -4.0f}, "moved only as a child");
}

TEST_F(CameraRigTest, GameStateSelectsItsCamera) {
    auto& base = Virtual("Base", {0.0f, 1.0f, 0.0f}, 60.0f, Structs::GameState::GameOver);
    base.gameObject().SetActive(false);
    auto& menuHidden = Virtual("MenuHidden", {1.0f, 1.0f, 0.0f}, 60.0f, Structs::GameState::Menu);
    menuHidden.gameObject().SetActive(false);
    auto& menuShown = Virtual("MenuShown", {2.0f, 1.0f, 0.0f}, 60.0f, Structs::GameState::Menu);
    auto& endHidden = Virtual("EndHidden", {3.0f, 1.0f, 0.0f}, 60.0f, Structs::GameState::EndPhase);
    endHidden.gameObject().SetActive(false);
    auto& play = Virtual("Play", {4.0f, 1.0f, 0.0f}, 60.0f, Structs::GameState::Game);
    auto& other = Virtual("Other", {5.0f, 1.0f, 0.0f}, 60.0f, Structs::GameState::Menu);
    // Lists four of the six cameras before loading, so a count of 6 shows that the other two were
    // added and none was entered twice.
    manager->cameraForGameStates = {&menuHidden, &menuShown, &endHidden, &play};
    manager->LoadAllCameras();
    EXPECT_EQ(manager->cameraForGameStates.size(), 6u) << "inactive cameras are found too";
    EXPECT_EQ(manager->mainCamera, real);
    // Fixes the order again, since the choice between cameras of the same state depends on it. The
    // hidden menu camera comes before the shown one and must be passed over, and "Other" comes too
    // late to win.
    manager->cameraForGameStates = {&base, &menuHidden, &menuShown, &endHidden, &play, &other};

    struct Case {
        Structs::GameState state;
        CameraForGameState* expected;  // null: nothing switches
    };
    // The end phase has just an inactive camera, which is used because no active one matches. No
    // camera has the multiplier state, so that case must leave the view alone.
    const Case cases[] = {
        {Structs::GameState::Menu, &menuShown},
        {Structs::GameState::EndPhase, &endHidden},
        {Structs::GameState::Game, &play},
        {Structs::GameState::EndMultiplier, nullptr},
    };
    for (const Case& c : cases) {
        const int state = static_cast<int>(c.state);
        // Cutting back to the base ends the blend of the previous case and clears nextCamera;
        // otherwise the null case would still see the camera chosen before it.
        real->SwitchCamera(&base, 0.0f);
        manager->OnChangeGameState(c.state);
        EXPECT_EQ(real->nextCamera, c.expected) << state;
        EXPECT_EQ(real->currentCamera, &base) << state;
    }
}

TEST_F(CameraRigTest, CrowdFramingBacksOffUntilTheLastFigureFits) {
    // The framing is checked in screen pixels, so the resolution is fixed: the limit below is 0.95
    // × 1920 = 1824 pixels from the bottom.
    engine::Screen::SetResolution(1080, 1920);
    auto& crowd = engine::GameObject::Create("Crowd").AddComponent<game::SpawnedCharacters>();
    engine::Transform& anchor = Point("Anchor", {0.0f, 0.0f, 0.0f});
    auto& crowdCamera = Virtual("CrowdCam", {0.0f, 2.0f, -10.0f}, 60.0f, Structs::GameState::EndMultiplier, -1, &anchor);
    // Removes the tilt that Virtual gives its cameras, so the camera looks straight along z and
    // backing off changes z alone.
    crowdCamera.transform().SetRotation(engine::Quaternion());
    auto& framing = engine::GameObject::Create("Framing").AddComponent<game::MultiplierCamera>();
    framing.cameraForGameState = &crowdCamera;
    framing.camera = crowdCamera.myCamera;
    Tick();

    // No crowd: nothing to frame, the target stays.
    game::EventsManager::CastChangeGameState(Structs::GameState::EndMultiplier);
    EXPECT_EQ(crowdCamera.target, &anchor);

    // The order of adding sets the index of each figure. C comes last and stands 12 units high, so
    // it is the one that does not fit at first.
    for (const auto& [name, at] : {std::pair{"A", Vector3(0.0f, 0.0f, 0.0f)}, std::pair{"B", Vector3(0.0f, 1.0f, 0.0f)},
                                   std::pair{"C", Vector3(0.0f, 12.0f, 0.0f)}})
        crowd.AddNewCharacter(Point(name, at).gameObject().AddComponent<game::OfficeMan>());
    const float limit = 0.95f * 1920.0f;
    // Makes sure the figure starts above the limit; otherwise the camera would have no reason to
    // move and the checks below would show nothing.
    ASSERT_GT(crowdCamera.myCamera->WorldToScreenPoint({0.0f, 12.0f, 0.0f}).y, limit);
    const Vector3 start = crowdCamera.transform().position();
    // No tick follows, so the new target, the displacement and the offset must all be in place
    // when the event returns.
    game::EventsManager::CastChangeGameState(Structs::GameState::EndMultiplier);
    EXPECT_EQ(crowdCamera.target, &crowd.spawnedCharacters[1]->transform());
    const Vector3 moved = crowdCamera.transform().position() - start;
    // The displacement is also stored as the offset, so that following the target in later frames
    // keeps the camera backed off.
    ExpectNear(crowdCamera.temporalOffset, moved, "offset is the displacement");
    EXPECT_LT(moved.z, 0.0f);
    EXPECT_FLOAT_EQ(moved.z, std::round(moved.z)) << "whole steps back";
    EXPECT_LE(crowdCamera.myCamera->WorldToScreenPoint({0.0f, 12.0f, 0.0f}).y, limit);
    // Moving one unit forward again must push the figure over the limit, which shows that the
    // camera stopped at the first step that fitted.
    crowdCamera.transform().Translate({0.0f, 0.0f, 1.0f});
    EXPECT_GT(crowdCamera.myCamera->WorldToScreenPoint({0.0f, 12.0f, 0.0f}).y, limit) << "no step too many";

    game::EventsManager::CastChangeGameState(Structs::GameState::Game);
    ExpectNear(crowdCamera.temporalOffset, {0.0f, 0.0f, 0.0f}, "play clears the framing");
}

}  // namespace
