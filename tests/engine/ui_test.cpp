// The UI canvas: rect geometry, scaling, the event system's hit tests and
// pointer events, the controls, layouts and masks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/test_pointer.h"
#include "engine/ui/text_label.h"
#include "engine/ui/toggle.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine;
using ui::TestPointer;

// The tolerance is absolute and applies to each axis, in whatever unit the caller compares. what
// names the failing check, which matters inside the table loops.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// Records the drag events a scroll list would take.
class DragRecorder : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // One entry per callback, so both the order and the number of drag steps can be compared.
    std::vector<std::string> events;
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

// A portrait 1080 × 1920 screen with one overlay canvas at scale 1, so a
// canvas point (x, y) from the centre is the pixel (540 + x, 960 + y).
class UITest : public testing_support::EngineTest {
protected:
    // The resolution is set before the canvas exists, so the canvas takes its size from the
    // portrait screen. The EventSystem is needed for the pointer tests, since it turns simulated
    // touches into hits and clicks.
    void SetUp() override {
        Screen::SetResolution(1080, 1920);
        canvasObject = &ui::CreateUIObject("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
    }

    // Holds only for a canvas scale of 1 and the 1080 × 1920 screen. Tests that scale the canvas
    // or resize the screen state their pixels directly.
    static Vector2 Pixel(Vector2 canvasPoint) { return Vector2(540.0f, 960.0f) + canvasPoint; }

    // Anchors and pivot keep their defaults, so position is the offset from the parent's centre to
    // the rect's centre. A test that needs other anchors changes them afterwards.
    RectTransform& MakeRect(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
        RectTransform& rt = ui::RectOf(ui::CreateUIObject(name, parent));
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return rt;
    }

    // A button that counts its clicks in `clicks[name]`.
    Button& MakeButton(const std::string& name, Transform* parent, Vector2 position, Vector2 size = {200, 100}) {
        // The Image comes with the button because the pointer hits graphics; a button whose image
        // takes no raycasts gets no click.
        RectTransform& rt = MakeRect(name, parent, position, size);
        rt.gameObject().AddComponent<Image>();
        Button& button = rt.gameObject().AddComponent<Button>();
        // The listener appends the name, so clicks holds the order of the clicks as well as their
        // number. name is copied because the listener outlives this call.
        button.onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    Transform* root() { return &canvasObject->transform(); }

    // Plain pointers that SetUp fills before each test body. The engine object holds the canvas
    // component, and the fixture does not delete either one.
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> clicks;
};

// ---- rect geometry ----

struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;                  // local, relative to the pivot
    Vector2 worldMin, worldMax;  // in screen pixels, under a canvas scaled by 2
};

// The canvas is 540 × 960 units on a 1080 × 1920 screen (scale 2).
const RectCase kRectCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {440, 910}, {640, 1010}},
    {"corner pivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {20, 40}, {220, 140}},
    {"top right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {-100, -50, 100, 50}, {860, 1800}, {1060, 1900}},
    {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {-250, -450, 500, 900}, {40, 60}, {1040, 1860}},
    {"stretched across", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 80}, {-270, -80, 540, 80}, {0, 1750}, {1080, 1910}},
};

// The canvas keeps the scaler it found until a component comes or goes: a
// destroyed scaler is not asked again, and a new one is.
TEST_F(UITest, TheCanvasFollowsItsScalerComingAndGoing) {
    auto* scaler = &canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {540, 960};
    // The factor is the screen divided by the reference: 1080 / 540 and 1920 / 960 both give 2, so
    // the match rule makes no difference here.
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 2.0f);
    DestroyNow(*scaler);
    // The 1 is written by hand after the scaler is gone. A canvas that still consulted the old
    // scaler would put 2 back during the update. From here until it is reassigned, the pointer
    // scaler must not be used.
    canvas->scaleFactor = 1.0f;
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 1.0f);
    scaler = &canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {270, 480};
    Canvas::ForceUpdateCanvases();
    // The new scaler's smaller reference gives 1080 / 270 = 4.
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 4.0f);
}

TEST_F(UITest, AnchorsAndPivotPlaceTheRectUnderAScaledCanvas) {
    auto& scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {540, 960};
    Canvas::ForceUpdateCanvases();
    // An assertion that stops the test, because all the world figures in the table are worked out
    // for a scale of 2.
    ASSERT_FLOAT_EQ(canvas->scaleFactor, 2.0f);
    // The canvas measures itself in its own units: 1080 × 1920 pixels over 2.
    ExpectNear(ui::RectOf(*canvasObject).rect().size(), {540, 960}, "canvas size");

    for (const RectCase& c : kRectCases) {
        RectTransform& rt = ui::RectOf(ui::CreateUIObject(c.name, root()));
        rt.SetAnchorMin(c.anchorMin);
        rt.SetAnchorMax(c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        // The position goes in last, once the anchors and pivot it is measured between are final.
        // The last check of the loop reads it back unchanged.
        rt.SetAnchoredPosition(c.anchoredPosition);
        Rect r = rt.rect();
        ExpectNear(r.position(), c.rect.position(), std::string(c.name) + " rect position");
        ExpectNear(r.size(), c.rect.size(), std::string(c.name) + " rect size");
        auto corners = rt.WorldCorners();
        // Corner 0 is the lower left and corner 2 the one diagonally opposite, so the two together
        // fix the whole box. An overlay canvas places its world coordinates on screen pixels.
        ExpectNear(Vector2(corners[0]), c.worldMin, std::string(c.name) + " lower-left");
        ExpectNear(Vector2(corners[2]), c.worldMax, std::string(c.name) + " upper-right");
        ExpectNear(rt.anchoredPosition(), c.anchoredPosition, std::string(c.name) + " anchored position");
    }
}

// One call of the scaler with the factor it must return. The screen and dpi are passed as
// arguments, so the rows need no change to the real screen.
struct ScaleCase {
    const char* name;
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float matchWidthOrHeight;
    Vector2 screen;
    float dpi;
    float expected;
};

// Against a 1080 × 1920 reference, a 1080 × 1080 screen has a width ratio of 1 and a height ratio
// of 0.5625. A match of 0.5 averages their logarithms, which gives √0.5625 = 0.75 and not the
// plain mean. Expand takes the smaller ratio and Shrink the larger. The physical rows divide the
// dpi by 72, and a dpi of 0 falls back to 96.
const ScaleCase kScaleCases[] = {
    {"width", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, {1080, 1080}, 96, 1.0f},
    {"height", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, {1080, 1080}, 96, 0.5625f},
    {"log-average", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1080, 1080}, 96, 0.75f},
    {"expand", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Expand, 0.0f, {1080, 1080}, 96, 0.5625f},
    {"shrink", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Shrink, 0.0f, {1080, 1080}, 96, 1.0f},
    {"physical points", CanvasScaler::ScaleMode::ConstantPhysicalSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, {1080, 1920}, 144, 2.0f},
    {"physical, no dpi", CanvasScaler::ScaleMode::ConstantPhysicalSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, {1080, 1920}, 0, 96.0f / 72.0f},
};

TEST_F(UITest, ScalerFactorsFollowTheMatchRule) {
    auto& scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler.referenceResolution = {1080, 1920};
    for (const ScaleCase& c : kScaleCases) {
        // Each row sets all three fields, so no row depends on what the one before it left behind.
        scaler.uiScaleMode = c.mode;
        scaler.screenMatchMode = c.match;
        scaler.matchWidthOrHeight = c.matchWidthOrHeight;
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen, c.dpi), c.expected, 1e-4f) << c.name;
    }
}

TEST_F(UITest, ChildrenFollowTheScreenAndTheirParentsSize) {
    RectTransform& panel = ui::RectOf(ui::CreateUIObject("Panel", root()));
    panel.SetAnchorMin({0, 0});
    panel.SetAnchorMax({1, 1});
    // With the anchors on opposite corners a size delta of zero means exactly the parent's size.
    panel.SetSizeDelta({0, 0});
    RectTransform& badge = MakeRect("Badge", &panel, {-20, -20}, {40, 40});
    // Moving the anchors keeps the anchored position, so the badge itself moves: from near the
    // centre to 20 in from the top right corner, pixel (1060, 1900).
    badge.SetAnchorMin({1, 1});
    badge.SetAnchorMax({1, 1});

    ExpectNear(Vector2(badge.position()), {1060, 1900}, "before the resize");
    // The corner moves to (720, 1280) and the badge follows it to (700, 1260), although nothing
    // sets its position again. The frame gives the canvas a chance to take the new size.
    Screen::SetResolution(720, 1280);
    Frame();
    ExpectNear(panel.rect().size(), {720, 1280}, "panel stretched with the screen");
    ExpectNear(Vector2(badge.position()), {700, 1260}, "badge kept to the corner");
    ExpectNear(badge.anchoredPosition(), {-20, -20}, "anchored position kept");

    // A move through the plain transform reads back as an anchored position.
    badge.SetLocalPosition(badge.localPosition() + Vector3(-5, 0, 0));
    ExpectNear(badge.anchoredPosition(), {-25, -20}, "moved by the transform");
}

TEST_F(UITest, ReparentingKeepsTheWorldPose) {
    RectTransform& a = MakeRect("A", root(), {-200, 0}, {300, 300});
    RectTransform& b = MakeRect("B", root(), {200, 0}, {300, 300});
    RectTransform& item = MakeRect("Item", &a, {10, 10}, {50, 50});
    Vector3 before = item.position();
    item.SetParent(&b, true);
    // The item sits at -200 + 10 = -190 from the canvas centre. B's centre is at 200, so keeping
    // the pose requires an offset of -390 in the new parent.
    ExpectNear(Vector2(item.position()), Vector2(before), "world position stays");
    ExpectNear(item.anchoredPosition(), {-390, 10}, "anchored in the new parent");
    // With false the offset is kept and the pose is not: the same -390, now counted from A's
    // centre at -200, puts the item at -590 from the canvas centre.
    item.SetParent(&a, false);
    ExpectNear(item.anchoredPosition(), {-390, 10}, "anchored position kept without world pose");
}

// ---- hit tests and clicks ----

TEST_F(UITest, TheTopmostOfOverlappingButtonsTakesTheClick) {
    // The buttons are 200 wide, so the first covers x from -100 to 100 and the second from -50 to
    // 150. The later sibling lies on top where they overlap, around x = 20.
    MakeButton("below", root(), {0, 0});
    MakeButton("above", root(), {50, 0});
    TestPointer::Click(Pixel({20, 0}));   // both
    TestPointer::Click(Pixel({-80, 0}));  // only the one below
    // This point hits neither button and must add nothing to the list.
    TestPointer::Click(Pixel({400, 400}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below"}));
}

TEST_F(UITest, AHigherSortingOrderCanvasIsOnTop) {
    GameObject& popup = ui::CreateUIObject("Popup");
    popup.AddComponent<Canvas>().sortingOrder = 5;
    // Made after the popup, the main canvas's button would be on top without the order.
    MakeButton("popup", &popup.transform(), {0, 0});
    MakeButton("hud", root(), {0, 0});
    // Both buttons lie under this pixel. A single entry in the list shows that the click stops at
    // the top one and is not passed on to the one behind.
    TestPointer::Click(Pixel({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"popup"}));
}

// One setting of the outer group's flags, with the buttons that should receive a click at a spot
// where "top" covers "under".
struct GroupCase {
    const char* name;
    bool blocksRaycasts;
    bool interactable;
    bool ignoreParentGroups;  // of an inner group that blocks and allows everything
    std::vector<std::string> expected;
};

// Blocking and interactable are separate gates. Without blocking, the pointer passes through to
// "under". Blocking without being interactable swallows the click: "top" refuses it, and "under"
// does not get it either. In the last row the outer group closes both gates, but the inner one
// cuts itself off from it.
const GroupCase kGroupCases[] = {
    {"open", true, true, false, {"top"}},
    {"passes touches through", false, true, false, {"under"}},
    {"not interactable", true, false, false, {}},
    {"inner group ignores the outer one", false, false, true, {"top"}},
};

TEST_F(UITest, CanvasGroupsGateTheButtonsBelowThem) {
    MakeButton("under", root(), {0, 0});
    RectTransform& panel = MakeRect("Panel", root(), {0, 0}, {600, 600});
    auto& group = panel.gameObject().AddComponent<CanvasGroup>();
    RectTransform& inner = MakeRect("Inner", &panel, {0, 0}, {600, 600});
    auto& innerGroup = inner.gameObject().AddComponent<CanvasGroup>();
    // The panel and the inner rect carry no graphic, so the two button images are the only things
    // a pointer can hit here.
    MakeButton("top", &inner, {0, 0});

    for (const GroupCase& c : kGroupCases) {
        clicks.clear();
        group.blocksRaycasts = c.blocksRaycasts;
        group.interactable = c.interactable;
        innerGroup.ignoreParentGroups = c.ignoreParentGroups;
        TestPointer::Click(Pixel({0, 0}));
        EXPECT_EQ(clicks, c.expected) << c.name;
    }
}

TEST_F(UITest, ANonInteractableButtonOrATargetlessGraphicTakesNoClick) {
    Button& button = MakeButton("button", root(), {0, 0});
    button.SetInteractable(false);
    TestPointer::Click(Pixel({0, 0}));
    EXPECT_TRUE(clicks.empty());

    // Made interactable again first, so that the second click can fail only because of the image's
    // raycast flag.
    button.SetInteractable(true);
    button.GetComponent<Image>()->raycastTarget = false;
    TestPointer::Click(Pixel({0, 0}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UITest, MasksHideWhatLiesOutsideThemFromTouches) {
    RectTransform& viewport = MakeRect("Viewport", root(), {0, 0}, {200, 200});
    viewport.gameObject().AddComponent<Image>();
    auto& mask = viewport.gameObject().AddComponent<Mask>();
    // Half of the item hangs out of the viewport, to the right.
    MakeButton("item", &viewport, {100, 0}, {200, 100});

    // The viewport covers x from -100 to 100 and the item from 0 to 200. x = 50 lies in both; x =
    // 150 lies on the item but outside the viewport.
    TestPointer::Click(Pixel({50, 0}));
    TestPointer::Click(Pixel({150, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"item"}));

    clicks.clear();
    // With the first mask off, RectMask2D is the one thing that can clip. The clicks come in the
    // opposite order, so the outside one is tried before any hit has been recorded.
    mask.SetEnabled(false);
    viewport.gameObject().AddComponent<RectMask2D>();
    TestPointer::Click(Pixel({150, 0}));
    TestPointer::Click(Pixel({50, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"item"}));
}

TEST_F(UITest, StencilDepthCountsTheMasksAbove) {
    RectTransform& outer = MakeRect("Outer", root(), {0, 0}, {400, 400});
    outer.gameObject().AddComponent<Image>();
    outer.gameObject().AddComponent<Mask>();
    RectTransform& inner = MakeRect("Inner", &outer, {0, 0}, {300, 300});
    inner.gameObject().AddComponent<Image>();
    auto& innerMask = inner.gameObject().AddComponent<Mask>();
    RectTransform& leaf = MakeRect("Leaf", &inner, {0, 0}, {100, 100});
    auto& image = leaf.gameObject().AddComponent<Image>();

    // The search for masks stops at this transform, here the canvas itself, so both depth calls
    // below count over the same range.
    Transform* stop = MaskUtilities::FindRootSortOverrideCanvas(leaf);
    EXPECT_EQ(stop, root());
    EXPECT_EQ(MaskUtilities::GetStencilDepth(leaf, stop), 2);
    // A mask does not count for its own object: inner lies under outer alone, while the leaf lies
    // under both.
    EXPECT_EQ(MaskUtilities::GetStencilDepth(inner, stop), 1);
    EXPECT_EQ(image.stencilDepth(), 2);
    innerMask.SetEnabled(false);
    // The depth is right straight after the mask is switched off, with no frame in between. An
    // image that is not maskable reports 0 whatever lies above it.
    EXPECT_EQ(image.stencilDepth(), 1);
    image.SetMaskable(false);
    EXPECT_EQ(image.stencilDepth(), 0);
}

TEST_F(UITest, PointerOverTheUiIsKnownBeforeUpdate) {
    MakeButton("button", root(), {0, 0});
    EventSystem* es = EventSystem::current();
    // A hard assertion, since the pointer is dereferenced in the checks below.
    ASSERT_NE(es, nullptr);
    // Two touches at once: the first on the button, the second on empty canvas. The query without
    // an id is true as long as one pointer is over the UI.
    Input::BeginTouch(0, Pixel({0, 0}));
    Input::BeginTouch(1, Pixel({400, 400}));
    Frame();
    EXPECT_TRUE(es->IsPointerOverGameObject(0));
    EXPECT_FALSE(es->IsPointerOverGameObject(1));
    EXPECT_TRUE(es->IsPointerOverGameObject());
    Input::EndTouch(0);
    Input::EndTouch(1);
    // Two frames let the ended touches work their way through the event system before it is asked
    // again.
    Frame(2);
    EXPECT_FALSE(es->IsPointerOverGameObject());
}

TEST_F(UITest, ADragBeyondTheThresholdDragsTheListAndCancelsTheClick) {
    RectTransform& list = MakeRect("List", root(), {0, 0}, {600, 600});
    list.gameObject().AddComponent<Image>();
    // The recorder sits on the list, while the touch starts on the button inside it. The drag has
    // to travel up from the pressed child to the first ancestor that handles it.
    auto& recorder = list.gameObject().AddComponent<DragRecorder>();
    MakeButton("item", &list, {0, 0});

    TestPointer::Drag(Pixel({0, 0}), Pixel({0, 6}), 2);  // within the 10 px threshold
    EXPECT_EQ(clicks, (std::vector<std::string>{"item"}));
    EXPECT_TRUE(recorder.events.empty());

    clicks.clear();
    // 40 px in 4 steps of 10. The button is 100 high, so the release at y = 40 is still over it,
    // and the missing click is due to the drag and not to the pointer having left.
    TestPointer::Drag(Pixel({0, 0}), Pixel({0, 40}), 4);
    EXPECT_TRUE(clicks.empty());
    // The first move of 10 px reaches the threshold and drags at once.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"begin", "drag", "drag", "drag", "drag", "end"}));
}

TEST_F(UITest, ReleasingAwayFromThePressedButtonDoesNotClick) {
    MakeButton("a", root(), {-200, 0});
    MakeButton("b", root(), {200, 0});
    TestPointer::Press(Pixel({-200, 0}));
    // The pointer ends over b, but b did not receive the press, and a does not receive the
    // release. A click needs both on the same button.
    TestPointer::MoveTo(Pixel({200, 0}));
    TestPointer::Release();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UITest, AWorldSpaceCanvasIsHitThroughItsCamera) {
    GameObject& cameraObject = GameObject::Create("UICamera");
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();

    GameObject& world = ui::CreateUIObject("WorldCanvas");
    auto& worldCanvas = world.AddComponent<Canvas>();
    worldCanvas.renderMode = RenderMode::WorldSpace;
    // The canvas lies in the scene, so a screen point has to be turned into a ray, and this is the
    // camera that does it.
    worldCanvas.worldCamera = Ref<Camera>(&camera);
    RectTransform& worldRect = ui::RectOf(world);
    worldRect.SetSizeDelta({400, 200});
    // 400 × 200 units at 0.01 make a panel of 4 × 2 world units, ten units in front of the camera.
    worldRect.SetLocalScale(Vector3(0.01f));
    worldRect.SetPosition({0, 0, 0});
    MakeButton("offer", &worldRect, {0, 0}, {400, 200});

    // The fixture's overlay canvas is switched off, which leaves the world canvas as the one place
    // a click can land.
    canvas->SetEnabled(false);
    TestPointer::Click(Pixel({0, 0}));  // the screen's centre looks at the canvas's centre
    // Near the screen corner the ray passes beside the panel, so no second entry appears.
    TestPointer::Click({10, 10});
    EXPECT_EQ(clicks, (std::vector<std::string>{"offer"}));
}

// ---- controls ----

TEST_F(UITest, SliderClampsAndNotifiesOnce) {
    RectTransform& rt = MakeRect("Slider", root(), {0, 0}, {200, 40});
    rt.gameObject().AddComponent<Image>();
    auto& slider = rt.gameObject().AddComponent<Slider>();
    std::vector<float> changes;
    slider.onValueChanged.AddListener([&](float v) { changes.push_back(v); });

    // The listener receives the clamped 1, not the 2 that was asked for. Setting 1 again changes
    // nothing and stays silent, as does the call without notification, so one entry remains.
    slider.SetValue(2.0f);
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    slider.SetValue(1.0f);
    slider.SetValueWithoutNotify(0.5f);
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    EXPECT_EQ(changes, (std::vector<float>{1.0f}));

    slider.SetMaxValue(10.0f);
    slider.SetWholeNumbers(true);
    // Whole numbers round 3.4 to 3, and the normalized value follows the rounded one: 3 / 10 =
    // 0.3.
    slider.SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider.value(), 3.0f);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.3f);

    // A press a quarter of the way along sets the value there.
    slider.SetWholeNumbers(false);
    slider.SetMaxValue(1.0f);
    // The slider covers x from -100 to 100, so -50 is 50 / 200 of the way. Whole numbers had to be
    // off and the maximum back at 1 for this to read 0.25.
    TestPointer::Click(Pixel({-50, 0}));
    EXPECT_NEAR(slider.value(), 0.25f, 1e-4f);
}

struct FillCase {
    float set;
    float read;
};
// The setter clamps to the range 0 to 1. Both limits are in the table themselves, to show that
// they pass through unchanged.
const FillCase kFillCases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.3f, 0.3f}, {1.0f, 1.0f}, {2.5f, 1.0f}};

TEST_F(UITest, ImageFillAmountStaysInRangeAndNativeSizeFollowsTheSprite) {
    auto& image = MakeRect("Fill", root(), {0, 0}, {10, 10}).gameObject().AddComponent<Image>();
    image.SetType(Image::Type::Filled);
    for (const FillCase& c : kFillCases) {
        image.SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.read) << c.set;
    }
    image.SetSprite(Sprite::Placeholder("Coin", Color::Yellow(), {64, 32}));
    // The rect was made 10 × 10, so reading 64 × 32 shows that the size came from the sprite.
    image.SetNativeSize();
    ExpectNear(image.rectTransform().sizeDelta(), {64, 32}, "native size");
    // An origin outside the valid range is refused with an exception, unlike the fill amount,
    // which is clamped.
    EXPECT_THROW(image.SetFillOrigin(7), std::out_of_range);
}

TEST_F(UITest, ToggleGroupKeepsOneToggleOn) {
    GameObject& groupObject = ui::CreateUIObject("Group", root());
    auto& group = groupObject.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
    for (int i = 0; i < 3; ++i) {
        // The centres come out at x = -200, 0 and 200, so the clicks at 200 below go to toggle 2.
        RectTransform& rt = MakeRect("T" + std::to_string(i), &groupObject.transform(), {-200.0f + 200.0f * i, 0}, {100, 100});
        rt.gameObject().AddComponent<Image>();
        Toggle& t = rt.gameObject().AddComponent<Toggle>();
        t.SetGroup(&group);
        // i is copied because the loop variable is gone by the time a toggle fires; events lives
        // as long as the test and is taken by reference.
        t.onValueChanged.AddListener([&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(events.empty());

    TestPointer::Click(Pixel({200, 0}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    // The toggle that goes off reports before the one that comes on, so a listener to "2+" can
    // rely on toggle 0 having been switched off.
    EXPECT_EQ(events, (std::vector<std::string>{"0-", "2+"}));

    events.clear();
    TestPointer::Click(Pixel({200, 0}));  // the last one on stays on
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_TRUE(events.empty());

    // With this flag set, the same click that was refused above switches the last toggle off and
    // leaves the group with none on.
    group.allowSwitchOff = true;
    TestPointer::Click(Pixel({200, 0}));
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_EQ(events, (std::vector<std::string>{"2-"}));
}

// Text typed in one go and what the field should keep of it. A limit of 0 means no limit.
struct EntryCase {
    const char* name;
    InputField::ContentType type;
    int32_t limit;
    const char* typed;
    const char* text;
};
// An integer keeps a minus only at the front, so "-12a-3" becomes "-123"; a decimal keeps its
// first point. The limit counts characters and not bytes: é takes two bytes in UTF-8, so three
// characters are four bytes here. In these literals a hex escape runs on over any hex digit, so a
// letter from a to f must not follow one directly.
const EntryCase kEntryCases[] = {
    {"integer", InputField::ContentType::IntegerNumber, 0, "-12a-3", "-123"},
    {"decimal", InputField::ContentType::DecimalNumber, 0, "1.5.2x", "1.52"},
    {"limit counts characters", InputField::ContentType::Standard, 3, "h\xC3\xA9llo", "h\xC3\xA9l"},
    {"one line", InputField::ContentType::Standard, 0, "a\nb", "ab"},
};

TEST_F(UITest, InputFieldFiltersTypingAndEndsTheEdit) {
    auto& field = MakeRect("Field", root(), {0, 0}, {300, 60}).gameObject().AddComponent<InputField>();
    field.gameObject().AddComponent<Image>();
    for (const EntryCase& c : kEntryCases) {
        field.SetContentType(c.type);
        field.SetCharacterLimit(c.limit);
        field.SetTextWithoutNotify("");
        // Typing reaches a field only while it is focused, so each row activates it first and ends
        // the edit afterwards.
        field.ActivateInputField();
        field.AppendText(c.typed);
        EXPECT_EQ(field.text(), c.text) << c.name;
        field.DeactivateInputField();
    }

    field.SetContentType(InputField::ContentType::DecimalNumber);
    field.SetCharacterLimit(0);
    field.SetTextWithoutNotify("2.5");
    std::vector<std::string> changes, ends;
    // The listeners are added after the table loop, so its edits do not appear in these lists.
    field.onValueChanged.AddListener([&](std::string t) { changes.push_back(t); });
    field.onEndEdit.AddListener([&](std::string t) { ends.push_back(t); });
    field.AppendText("9");  // not focused: ignored
    // The click gives the field the focus through the event system, where the rows above did it by
    // a direct call. The image on the field is what the pointer hits.
    TestPointer::Click(Pixel({0, 0}));
    ASSERT_TRUE(field.isFocused());
    field.AppendText("7");
    field.ProcessKey(InputField::Key::Backspace);
    field.ProcessKey(InputField::Key::Return);
    // "7" and the backspace each change the text and report it. Return leaves the text alone, so
    // it shows up in the list of ended edits and not here.
    EXPECT_EQ(changes, (std::vector<std::string>{"2.57", "2.5"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"2.5"}));
    EXPECT_THROW(field.SetCharacterLimit(-1), std::invalid_argument);
}

TEST_F(UITest, KeyboardTypesIntoTheFocusedFieldOnly) {
    auto& name = MakeRect("Name", root(), {0, 100}, {300, 60}).gameObject().AddComponent<InputField>();
    name.gameObject().AddComponent<Image>();
    auto& other = MakeRect("Other", root(), {0, -100}, {300, 60}).gameObject().AddComponent<InputField>();
    other.gameObject().AddComponent<Image>();
    // The static calls look up the focused field themselves and return false when there is none,
    // so the caller can tell that the keys went nowhere.
    EXPECT_FALSE(InputField::TypeIntoFocused("lost")) << "no field is focused";
    EXPECT_EQ(InputField::Focused(), nullptr);

    TestPointer::Click(Pixel({0, 100}));
    ASSERT_EQ(InputField::Focused(), &name);
    std::vector<std::string> submitted;
    name.onSubmit.AddListener([&](std::string t) { submitted.push_back(t); });
    EXPECT_TRUE(InputField::TypeIntoFocused("Zo\xC3\xA9x"));
    // Backspace removes the x and leaves the two-byte é whole.
    EXPECT_TRUE(InputField::KeyIntoFocused(InputField::Key::Backspace));
    EXPECT_EQ(name.text(), "Zo\xC3\xA9");
    EXPECT_TRUE(InputField::KeyIntoFocused(InputField::Key::Return));
    EXPECT_EQ(submitted, (std::vector<std::string>{"Zo\xC3\xA9"}));
    EXPECT_EQ(InputField::Focused(), nullptr) << "enter ends the edit";
    EXPECT_FALSE(InputField::TypeIntoFocused("x"));

    TestPointer::Click(Pixel({0, -100}));
    InputField::TypeIntoFocused("b");
    EXPECT_EQ(other.text(), "b");
    // The second field has taken over the focus, so the text typed there must not reach the first
    // one.
    EXPECT_EQ(name.text(), "Zo\xC3\xA9");
    other.gameObject().SetActive(false);
    EXPECT_FALSE(InputField::KeyIntoFocused(InputField::Key::Backspace)) << "a hidden field takes no keys";
}

TEST_F(UITest, TextLabelParsesTagsMeasuresAndFits) {
    auto& label = MakeRect("Label", root(), {0, 0}, {110, 200}).gameObject().AddComponent<TextLabel>();
    // Known tags are removed, but the lone "<" before " b" opens no tag and stays in the text.
    label.SetText("<b>Ice</b> <color=#FF0000>cream</color> a < b");
    EXPECT_EQ(label.GetParsedText(), "Ice cream a < b");
    label.SetText("ab<br>cd");
    EXPECT_EQ(label.GetParsedText(), "ab\ncd");
    label.SetRichText(false);
    EXPECT_EQ(label.GetParsedText(), "ab<br>cd");

    label.SetRichText(true);
    // The size tag is stripped as well and does not enter the measurements below, which use font
    // size 20 for all of the text.
    label.SetText("<size=50>1234</size>\n12");
    label.SetFontSize(20);
    // 0.55 is the width of a character and 1.2 the height of a line, both relative to the font
    // size. The longest line has 4 characters, so the width is 44; two lines are 48 high.
    EXPECT_FLOAT_EQ(label.preferredWidth(), 4 * 0.55f * 20);
    EXPECT_FLOAT_EQ(label.preferredHeight(), 2 * 1.2f * 20);

    // 4 characters in 110 units fit at 50 (two lines in 200 at 83); the bounds then decide.
    label.SetEnableAutoSizing(true);
    label.SetFontSizeMin(10);
    label.SetFontSizeMax(40);
    // With auto sizing on, the getter returns the fitted size and not the 20 set above. The width
    // would allow 50, so a maximum of 40 decides.
    EXPECT_FLOAT_EQ(label.fontSize(), 40);
    label.SetFontSizeMax(72);
    // Raising the maximum to 72 leaves the width in charge: 110 / 2.2 = 50.
    EXPECT_NEAR(label.fontSize(), 110 / (4 * 0.55f), 1e-3f);
}

// ---- layouts ----

TEST_F(UITest, VerticalLayoutStacksChildrenFromTheTop) {
    RectTransform& column = MakeRect("Column", root(), {0, 0}, {300, 500});
    auto& layout = column.gameObject().AddComponent<VerticalLayoutGroup>();
    // The first two values are the sides and the third is the top: rows are 300 - 20 = 280 wide
    // and start 20 below the upper edge.
    layout.SetPadding({10, 10, 20, 0});
    layout.SetSpacing(5);
    // The rows and their spacing leave 340 of the 500 units over. Forced expansion would share
    // these out, and the rows would not keep their preferred heights.
    layout.SetChildForceExpandHeight(false);
    std::vector<RectTransform*> rows;
    for (float h : {40.0f, 60.0f, 30.0f}) {
        RectTransform& row = MakeRect("Row", &column, {0, 0}, {10, 10});
        row.gameObject().AddComponent<LayoutElement>().SetPreferredHeight(h);
        rows.push_back(&row);
    }
    RectTransform& ignored = MakeRect("Badge", &column, {0, 0}, {10, 10});
    ignored.gameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);

    // The layout has not been asked for a rebuild directly; it is brought up to date in the course
    // of the frame.
    Frame();
    // Tops at 20, 65 and 130 below the column's top edge (250).
    const float tops[] = {20, 65, 130};
    const float heights[] = {40, 60, 30};
    for (int i = 0; i < 3; ++i) {
        Rect r = rows[i]->rect();
        // The local position is that of the row's pivot, measured from the column's centre. Adding
        // yMax gives the top edge wherever the pivot lies.
        float top = rows[i]->localPosition().y + r.yMax();
        EXPECT_NEAR(250 - top, tops[i], 1e-3f) << i;
        EXPECT_NEAR(r.height, heights[i], 1e-3f) << i;
        EXPECT_NEAR(r.width, 280, 1e-3f) << i;
    }
    ExpectNear(ignored.rect().size(), {10, 10}, "ignored child untouched");
    // The ignored badge adds neither its height nor a spacing to the sum of 160.
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(column), 20 + 40 + 5 + 60 + 5 + 30, 1e-3f);

    // Switching a row off closes the gap on the next frame.
    rows[0]->gameObject().SetActive(false);
    Frame();
    // The hidden row takes its spacing along with its height, so the next row starts right at the
    // top padding.
    EXPECT_NEAR(250 - (rows[1]->localPosition().y + rows[1]->rect().yMax()), 20, 1e-3f);
}

TEST_F(UITest, HorizontalLayoutSharesSpareRoomAmongFlexibleChildren) {
    RectTransform& row = MakeRect("Row", root(), {0, 0}, {400, 100});
    row.gameObject().AddComponent<HorizontalLayoutGroup>().SetSpacing(10);
    RectTransform& a = MakeRect("A", &row, {0, 0}, {10, 10});
    a.gameObject().AddComponent<LayoutElement>().SetPreferredWidth(100);
    RectTransform& b = MakeRect("B", &row, {0, 0}, {10, 10});
    b.gameObject().AddComponent<LayoutElement>().SetPreferredWidth(50);
    // Lays the row out at once, so the sizes can be read without running a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // 240 spare units, half each (force expand gives both a flexible width of 1).
    EXPECT_NEAR(a.rect().width, 220, 1e-3f);
    EXPECT_NEAR(b.rect().width, 170, 1e-3f);
    EXPECT_NEAR(a.localPosition().x + a.rect().xMin(), -200, 1e-3f);
    EXPECT_NEAR(b.localPosition().x + b.rect().xMin(), 30, 1e-3f);
    // Across the row's direction the children are stretched to its full height.
    EXPECT_NEAR(a.rect().height, 100, 1e-3f);
}

TEST_F(UITest, GridLayoutFillsRowsFromTheStartCorner) {
    RectTransform& grid = MakeRect("Grid", root(), {0, 0}, {300, 300});
    auto& layout = grid.gameObject().AddComponent<GridLayoutGroup>();
    layout.SetCellSize({100, 50});
    layout.SetSpacing({10, 20});
    layout.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(2);
    layout.SetChildAlignment(TextAnchor::UpperCenter);
    std::vector<RectTransform*> cells;
    // Three cells in two columns force a second row that is not full. Their own size of 1 × 1 is
    // replaced by the cell size.
    for (int i = 0; i < 3; ++i) cells.push_back(&MakeRect("Cell", &grid, {0, 0}, {1, 1}));
    Frame();
    // Two columns 210 wide, centred in 300: left edges at -105 and 5; rows from the top (150).
    const Vector2 corners[] = {{-105, 150}, {5, 150}, {-105, 80}};
    for (int i = 0; i < 3; ++i) {
        Rect r = cells[i]->rect();
        Vector2 upperLeft = Vector2(cells[i]->localPosition()) + Vector2(r.xMin(), r.yMax());
        ExpectNear(upperLeft, corners[i], "cell " + std::to_string(i));
        ExpectNear(r.size(), {100, 50}, "cell size");
    }
    // A count of 0 columns could not hold a cell, so the setter raises it to 1 and does not throw.
    layout.SetConstraintCount(0);
    EXPECT_EQ(layout.constraintCount(), 1);
}

}  // namespace
