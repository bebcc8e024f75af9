// The safe-area fitter of the canvas and the notch fitter of UI containers.

#include <gtest/gtest.h>

#include <string>

#include "core/canvas_helper.h"
#include "core/container_fix_ratio.h"
#include "core/device_info.h"
#include "core/events_manager.h"
#include "core/update_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

using namespace game;
using engine::RectTransform;
using engine::ScreenOrientation;
using engine::Vector2;

namespace {

// Anchors are fractions of the screen; across 2340 pixels this tolerance is about 0.002 of a
// pixel.
constexpr float kTolerance = 1e-6f;

void ExpectVector(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

// A 1080 × 2340 phone with the hub's ticks relayed.
class UIFitterTest : public testing_support::EngineTest {
protected:
    // The hub, the canvas helpers and the device info keep static state, so it is cleared before
    // the scene is built. The resolution matters to the expected anchors below, which are pixels
    // divided by 1080 or 2340. The Relay object passes on the ticks that make the helpers do their
    // fitting when a test calls Frame.
    void SetUp() override {
        EventsManager::ResetAllForTests();
        CanvasHelper::ResetForTests();
        DeviceInfo::ResetForTests();
        engine::Screen::SetResolution(1080, 2340);
        engine::GameObject::Create("Relay").AddComponent<UpdateManager>();
    }
    // Tests add lambdas to the static events that capture their locals by reference, so these must
    // not be raised once the test body has returned.
    void TearDown() override {
        EventsManager::ResetAllForTests();
        CanvasHelper::ResetForTests();
        DeviceInfo::ResetForTests();
    }

    // A canvas with a helper and, when asked, a "SafeArea" child.
    CanvasHelper& MakeCanvas(const std::string& name, bool withSafeArea) {
        // The batch holds back waking until it goes out of scope at the return. The helper
        // therefore wakes with its canvas and its SafeArea child in place, and the caller gets it
        // with safeAreaTransform already set, or empty when no child was asked for.
        engine::WakeBatch batch;
        engine::GameObject& object = engine::ui::CreateUIObject(name);
        object.AddComponent<engine::Canvas>();
        if (withSafeArea) engine::ui::CreateUIObject("SafeArea", &object.transform());
        return object.AddComponent<CanvasHelper>();
    }

    static RectTransform& SafeArea(CanvasHelper& helper) { return *helper.safeAreaTransform; }
};

// ---- CanvasHelper ----

TEST_F(UIFitterTest, TheSafeAreaChildFitsTheScreensSafeAreaOnTheFirstFrame) {
    // The rectangle is x, y, width, height, so the top edge lies at 100 + 2140 = 2240 of 2340
    // pixels. The anchors stay at 0.5 until the first tick does the fitting.
    engine::Screen::SetSafeArea({0, 100, 1080, 2140});
    CanvasHelper& helper = MakeCanvas("Canvas", true);
    ASSERT_TRUE(helper.safeAreaTransform);
    ExpectVector(SafeArea(helper).anchorMin(), {0.5f, 0.5f}, "not fitted before its first frame");

    Frame();
    ExpectVector(SafeArea(helper).anchorMin(), {0.0f, 100.0f / 2340.0f}, "min");
    ExpectVector(SafeArea(helper).anchorMax(), {1.0f, 2240.0f / 2340.0f}, "max");
    EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), SafeArea(helper).rect().size());
    EXPECT_EQ(CanvasHelper::GetCanvasSize(), Vector2(1080, 2340));
}

TEST_F(UIFitterTest, WithoutASafeAreaChildNothingIsFittedButTheChecksStillRun) {
    CanvasHelper& helper = MakeCanvas("Canvas", false);
    int resolutionChanges = 0;
    CanvasHelper::onResolutionChange += engine::Delegate<void()>::FromLambda([&] { ++resolutionChanges; });
    Frame();
    EXPECT_FALSE(helper.safeAreaTransform);
    // With no child to measure, the safe area size falls back to the canvas size.
    EXPECT_EQ(CanvasHelper::GetSafeAreaSize(), CanvasHelper::GetCanvasSize());

    engine::Screen::SetResolution(2340, 1080);
    Frame(2);
    // Two frames but one event, so a change is reported once and then remembered. The count also
    // shows that the very first frame did not report the initial size as a change.
    EXPECT_EQ(resolutionChanges, 1);
    EXPECT_TRUE(CanvasHelper::isLandscape());
}

TEST_F(UIFitterTest, AMobileSafeAreaChangeRefitsEveryCanvasAndTheOrientationIsComparedOnce) {
    CanvasHelper::isMobilePlatform = true;
    CanvasHelper& first = MakeCanvas("Hud", true);
    CanvasHelper& second = MakeCanvas("Popups", true);
    int orientationChanges = 0;
    CanvasHelper::onOrientationChange += engine::Delegate<void()>::FromLambda([&] { ++orientationChanges; });
    Frame();
    ASSERT_EQ(CanvasHelper::helpers().size(), 2u);

    engine::Screen::SetSafeArea({0, 0, 1080, 2260});
    engine::Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    Frame();
    for (CanvasHelper* helper : {&first, &second})
        ExpectVector(SafeArea(*helper).anchorMax(), {1.0f, 2260.0f / 2340.0f}, helper->gameObject().name());
    // Both canvases are refitted, yet the event comes once rather than once per helper. The
    // landscape flag follows the orientation here, as the resolution is still 1080 wide and 2340
    // high.
    EXPECT_EQ(orientationChanges, 1);
    EXPECT_TRUE(CanvasHelper::isLandscape());

    // A resolution change alone is not what a handheld watches.
    int resolutionChanges = 0;
    CanvasHelper::onResolutionChange += engine::Delegate<void()>::FromLambda([&] { ++resolutionChanges; });
    engine::Screen::SetResolution(1000, 2000);
    Frame();
    EXPECT_EQ(resolutionChanges, 0);
    CanvasHelper::isMobilePlatform = false;
}

TEST_F(UIFitterTest, ADesktopIgnoresSafeAreaChangesAndADestroyedHelperHandsTheChecksOn) {
    CanvasHelper& first = MakeCanvas("Hud", true);
    CanvasHelper& second = MakeCanvas("Popups", true);
    Frame();
    engine::Screen::SetSafeArea({0, 0, 1080, 2000});
    Frame();
    // This is still the fit of the first frame, when the safe area filled the screen; following
    // the change would give 2000 / 2340, about 0.855.
    ExpectVector(SafeArea(second).anchorMax(), {1.0f, 1.0f}, "desktop: no refit");

    int resolutionChanges = 0;
    CanvasHelper::onResolutionChange += engine::Delegate<void()>::FromLambda([&] { ++resolutionChanges; });
    // With the first helper gone, the second heads the list and has to notice the change to 1200 ×
    // 1600 by itself. That size is taller than wide, hence not landscape.
    engine::Destroy(first.gameObject());
    Frame();
    ASSERT_EQ(CanvasHelper::helpers().size(), 1u);
    EXPECT_EQ(CanvasHelper::helpers().front().TryGet(), &second);
    engine::Screen::SetResolution(1200, 1600);
    Frame();
    EXPECT_EQ(resolutionChanges, 1);
    EXPECT_FALSE(CanvasHelper::isLandscape());
}

// However the helpers are switched off, the first one that still gets ticks
// watches, and every helper, on or off, is re-fitted.
struct SwitchedOffCase {
    const char* name;
    bool objectOff;  // else only the component is disabled
    int switchedOff;  // which of the three
};
// The first two rows take out the watching helper, once through its object and once through its
// component. The others take out one that does not watch but must still be fitted.
constexpr SwitchedOffCase kSwitchedOffCases[] = {
    {"first canvas hidden", true, 0},
    {"first helper disabled", false, 0},
    {"middle canvas hidden", true, 1},
    {"last canvas hidden", true, 2},
};

TEST_F(UIFitterTest, EveryHelperRefitsWhenTheFirstCanvasIsSwitchedOff) {
    CanvasHelper::isMobilePlatform = true;
    for (const auto& c : kSwitchedOffCases) {
        // Each case starts over in portrait with a full safe area. Otherwise the second case would
        // begin in the LandscapeLeft that the first one left behind, and no orientation change
        // would be seen.
        CanvasHelper::ResetForTests();
        engine::Screen::SetSafeArea({0, 0, 1080, 2340});
        engine::Screen::SetOrientation(ScreenOrientation::Portrait);
        std::vector<CanvasHelper*> helpers;
        for (const char* name : {"Hud", "Popups", "Toasts"}) helpers.push_back(&MakeCanvas(name, true));
        int orientationChanges = 0;
        CanvasHelper::onOrientationChange += engine::Delegate<void()>::FromLambda([&] { ++orientationChanges; });
        Frame();
        CanvasHelper& off = *helpers[static_cast<size_t>(c.switchedOff)];
        if (c.objectOff)
            off.gameObject().SetActive(false);
        else
            off.SetEnabled(false);

        engine::Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
        engine::Screen::SetSafeArea({0, 0, 1080, 2200});
        Frame();
        for (CanvasHelper* helper : helpers)
            ExpectVector(SafeArea(*helper).anchorMax(), {1.0f, 2200.0f / 2340.0f},
                         std::string(c.name) + ": " + helper->gameObject().name());
        EXPECT_EQ(orientationChanges, 1) << c.name;
        // Removed at once, so that these helpers are not ticked alongside those of the next case.
        for (CanvasHelper* helper : helpers) engine::DestroyNow(helper->gameObject());
    }
    CanvasHelper::isMobilePlatform = false;
}

// ---- ContainerFixRatio ----

struct NotchCase {
    const char* name;
    ScreenOrientation orientation;
    ContainerFixRatio::AnchorType anchorType;
    // Near is the edge on the side the container is anchored to, far the opposite one: for Top
    // these are anchorMax.y and anchorMin.y.
    ContainerFixRatio::AnchorChange anchorChange;
    int32_t notchTop, notchBottom;
    Vector2 anchorMin, anchorMax;
    Vector2 expectedMin, expectedMax;
};

using enum ContainerFixRatio::AnchorType;
using enum ContainerFixRatio::AnchorChange;
// Must match the resolution in SetUp. They turn notch pixels into anchor fractions: 80 / W is
// about 0.074.
constexpr float H = 2340.0f;
constexpr float W = 1080.0f;

// In the first row the near edge moves from 2340 to 2260 pixels and the far edge from 1170 to
// 1090, so the container shifts down by 80 and keeps its height. The edges need not move alike:
// for "upside down top" the near edge goes in by 30, to 2310, and the far edge up by 80, to 1250.
// The last two rows expect no move, because their anchor side does not belong to the orientation.
const NotchCase kNotchCases[] = {
    {"portrait top, both", ScreenOrientation::Portrait, Top, Both, 80, 0, {0, 0.5f}, {1, 1},
     {0, (0.5f * H - 80) / H}, {1, (H - 80) / H}},
    {"portrait top, near only", ScreenOrientation::Portrait, Top, OnlyNearNotch, 80, 0, {0, 0.5f}, {1, 1},
     {0, 0.5f}, {1, (H - 80) / H}},
    {"portrait top, far only", ScreenOrientation::Portrait, Top, OnlyFarNotch, 80, 0, {0, 0.5f}, {1, 1},
     {0, (0.5f * H - 80) / H}, {1, 1}},
    {"portrait bottom without a bottom notch", ScreenOrientation::Portrait, Bottom, Both, 80, 0, {0, 0}, {1, 0.2f},
     {0, 0}, {1, 0.2f}},
    {"portrait bottom", ScreenOrientation::Portrait, Bottom, Both, 80, 40, {0, 0}, {1, 0.2f},
     {0, 40 / H}, {1, (0.2f * H + 40) / H}},
    {"upside down top", ScreenOrientation::PortraitUpsideDown, Top, Both, 80, 30, {0, 0.5f}, {1, 1},
     {0, (0.5f * H + 80) / H}, {1, (H - 30) / H}},
    {"upside down bottom", ScreenOrientation::PortraitUpsideDown, Bottom, Both, 80, 30, {0, 0}, {1, 0.2f},
     {0, 80 / H}, {1, (0.2f * H + 30) / H}},
    {"landscape left, left", ScreenOrientation::LandscapeLeft, Left, Both, 80, 30, {0, 0}, {0.3f, 1},
     {80 / W, 0}, {(0.3f * W + 30) / W, 1}},
    {"landscape left, right", ScreenOrientation::LandscapeLeft, Right, Both, 80, 30, {0.7f, 0}, {1, 1},
     {(0.7f * W - 30) / W, 0}, {(W - 30) / W, 1}},
    {"landscape right, left", ScreenOrientation::LandscapeRight, Left, Both, 80, 30, {0, 0}, {0.3f, 1},
     {30 / W, 0}, {(0.3f * W + 80) / W, 1}},
    {"landscape right, right", ScreenOrientation::LandscapeRight, Right, Both, 80, 30, {0.7f, 0}, {1, 1},
     {(0.7f * W - 30) / W, 0}, {(W - 80) / W, 1}},
    {"a side anchor in portrait", ScreenOrientation::Portrait, Right, Both, 80, 30, {0.7f, 0}, {1, 1},
     {0.7f, 0}, {1, 1}},
    {"a top anchor in landscape", ScreenOrientation::LandscapeLeft, Top, Both, 80, 30, {0, 0.5f}, {1, 1},
     {0, 0.5f}, {1, 1}},
};

class ContainerFixRatioTest : public UIFitterTest {
protected:
    void SetUp() override {
        UIFitterTest::SetUp();
        canvas = &engine::ui::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    ContainerFixRatio& MakeContainer(ContainerFixRatio::AnchorType type, ContainerFixRatio::AnchorChange change,
                                     Vector2 anchorMin, Vector2 anchorMax) {
        // Anchors, type and change are set while the batch holds back waking, since the fitter
        // reads them when it wakes at the return. Without the batch it would lay out with its
        // default settings before the two fields are assigned.
        engine::WakeBatch batch;
        engine::GameObject& object = engine::ui::CreateUIObject("Container", &canvas->transform());
        RectTransform& rect = engine::ui::RectOf(object);
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        auto& fitter = object.AddComponent<ContainerFixRatio>();
        fitter.anchorType = type;
        fitter.anchorChange = change;
        return fitter;
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(ContainerFixRatioTest, EachOrientationAndAnchorMovesTheEdgesTheTableNames) {
    for (const auto& c : kNotchCases) {
        // The device values go in before the container is made: the layout runs as it wakes, and
        // no frame passes before the checks.
        DeviceInfo::currentOrientation = c.orientation;
        DeviceInfo::notchTop = c.notchTop;
        DeviceInfo::notchBottom = c.notchBottom;
        ContainerFixRatio& fitter = MakeContainer(c.anchorType, c.anchorChange, c.anchorMin, c.anchorMax);
        ExpectVector(fitter.container->anchorMin(), c.expectedMin, std::string(c.name) + ": min");
        ExpectVector(fitter.container->anchorMax(), c.expectedMax, std::string(c.name) + ": max");
        EXPECT_TRUE(log.Contains("Holi " + OrientationName(c.orientation))) << c.name;
        engine::DestroyImmediate(fitter.gameObject());
    }
}

TEST_F(ContainerFixRatioTest, ARotationRelaysOutAnEnabledContainerAndADisabledOneIgnoresIt) {
    DeviceInfo::notchTop = 80;
    ContainerFixRatio& enabled = MakeContainer(Left, OnlyNearNotch, {0, 0}, {0.3f, 1});
    ContainerFixRatio& disabled = MakeContainer(Left, OnlyNearNotch, {0, 0}, {0.3f, 1});
    disabled.SetEnabled(false);

    // The new orientation is handed over with the event. The enabled container moves its left edge
    // to 80 of 1080 pixels, while the disabled one keeps the edge it was made with.
    DeviceInfo::OnOrientationChange.Raise(ScreenOrientation::LandscapeLeft);
    ExpectVector(enabled.container->anchorMin(), {80 / W, 0}, "enabled");
    ExpectVector(disabled.container->anchorMin(), {0, 0}, "disabled");

    // Laid out again from the edges it had when it woke, not from the moved ones.
    DeviceInfo::OnOrientationChange.Raise(ScreenOrientation::LandscapeLeft);
    // If the moves added up, the edge would be at 160 / W here.
    ExpectVector(enabled.container->anchorMin(), {80 / W, 0}, "again");
}

TEST_F(ContainerFixRatioTest, AContainerWithoutARectangleKeepsQuiet) {
    DeviceInfo::notchTop = 80;
    engine::GameObject& plain = engine::GameObject::Create("Plain");
    // Declared outside the macro, because a reference bound inside it would go out of scope with
    // the macro's block.
    ContainerFixRatio* fitter = nullptr;
    EXPECT_NO_THROW(fitter = &plain.AddComponent<ContainerFixRatio>());
    // A plain object has no RectTransform, so container stays empty, and the event raised next has
    // to pass without an exception, a warning or an error.
    EXPECT_FALSE(fitter->container);
    EXPECT_NO_THROW(DeviceInfo::OnOrientationChange.Raise(ScreenOrientation::Portrait));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
