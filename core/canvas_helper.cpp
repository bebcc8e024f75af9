/*
 * Keeps one static record of the screen that all helpers share, while each instance holds
 * references to its own canvas and rectangles. Awake lists the instance and finds those
 * references, Start makes the first fit, and each tick compares the live screen with the record. A
 * difference leads to one of three change methods, which store the new value before they raise an
 * event or re-fit the helpers, so the next tick doesn't report the same change again.
 */
#include "core/canvas_helper.h"

#include <algorithm>

#include "core/events_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {
constexpr const char* kSafeAreaName = "SafeArea";

// Vectors closer than this count as equal, as the engine's comparison has it.
bool SameVector(engine::Vector2 a, engine::Vector2 b) {
    engine::Vector2 d = a - b;
    // Compares squares to spare a root: 1e-10 is a distance of 1e-5.
    return d.x * d.x + d.y * d.y < 1e-10f;
}
}  // namespace

void CanvasHelper::ResetForTests() {
    liveHelpers.clear();
    landscape = false;
    // With this flag cleared, the next helper to wake records the screen afresh.
    screenChangeVarsInitialized = false;
    lastOrientation = engine::ScreenOrientation::Portrait;
    lastResolution = engine::Vector2(0.0f);
    lastSafeArea = engine::Vector2(0.0f);
    onOrientationChange.Clear();
    onResolutionChange.Clear();
}

void CanvasHelper::Awake() {
    // One entry per helper, so that a safe-area change fits it once.
    bool listed = std::any_of(liveHelpers.begin(), liveHelpers.end(),
                              [this](const engine::Ref<CanvasHelper>& h) { return h.TryGet() == this; });
    if (!listed) liveHelpers.emplace_back(this);

    canvas = GetComponentInParent<engine::Canvas>();
    rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    engine::Transform* child = transform().Find(kSafeAreaName);
    safeAreaTransform = child ? dynamic_cast<engine::RectTransform*>(child) : nullptr;

    // Only the first helper to wake takes the starting values. If a later one took them again, a
    // change that no tick has compared yet would be lost.
    if (!screenChangeVarsInitialized) {
        lastOrientation = engine::Screen::orientation();
        lastResolution = ScreenResolution();
        lastSafeArea = SafeAreaSize();
        screenChangeVarsInitialized = true;
    }
}

void CanvasHelper::Start() { ApplySafeArea(); }

void CanvasHelper::OnEnable() { EventsManager::OnUpdate += EventsManager::ActionEvent(this, &CanvasHelper::OnUpdate); }

void CanvasHelper::OnDisable() { EventsManager::OnUpdate -= EventsManager::ActionEvent(this, &CanvasHelper::OnUpdate); }

void CanvasHelper::OnDestroy() {
    // Entries whose helper is already gone are dropped along with this one.
    std::erase_if(liveHelpers, [this](const engine::Ref<CanvasHelper>& h) { return !h || h.TryGet() == this; });
}

void CanvasHelper::ApplySafeArea() {
    if (!safeAreaTransform || !canvas) return;
    engine::Rect safe = engine::Screen::safeArea();
    engine::Rect pixels = canvas->pixelRect();
    // An empty canvas rectangle would make the divisions below divide by zero, so the anchors stay
    // as they are.
    if (pixels.width <= 0.0f || pixels.height <= 0.0f) return;
    // Anchors are fractions of the canvas. A safe area at (0, 100) of 1000 x 1800 on a 1000 x 2000
    // canvas gives a minimum of (0, 0.05) and a maximum of (1, 0.95).
    safeAreaTransform->SetAnchorMin({safe.x / pixels.width, safe.y / pixels.height});
    safeAreaTransform->SetAnchorMax({(safe.x + safe.width) / pixels.width, (safe.y + safe.height) / pixels.height});
}

void CanvasHelper::OnUpdate() {
    // The first helper that gets ticks watches for all: one whose canvas is
    // switched off hears nothing, so the checks pass on to the next.
    auto first = std::find_if(liveHelpers.begin(), liveHelpers.end(),
                              [](const engine::Ref<CanvasHelper>& h) { return h && h->isActiveAndEnabled(); });
    if (first == liveHelpers.end() || first->TryGet() != this) return;
    if (isMobilePlatform) {
        // The two checks are independent, so a rotation that also resizes the safe area is handled
        // in one tick, with the orientation listeners called before the re-fit.
        if (engine::Screen::orientation() != lastOrientation) OrientationChanged();
        if (!SameVector(SafeAreaSize(), lastSafeArea)) SafeAreaChanged();
    } else if (ScreenResolution() != lastResolution) {
        ResolutionChanged();
    }
}

void CanvasHelper::OrientationChanged() {
    lastOrientation = engine::Screen::orientation();
    lastResolution = ScreenResolution();
    landscape = lastOrientation == engine::ScreenOrientation::LandscapeLeft ||
                lastOrientation == engine::ScreenOrientation::LandscapeRight;
    onOrientationChange.Raise();
}

void CanvasHelper::SafeAreaChanged() {
    engine::Vector2 size = SafeAreaSize();
    if (SameVector(size, lastSafeArea)) return;
    lastSafeArea = size;
    // A copy: a fit that destroys a helper must not pull the list from under the loop.
    std::vector<engine::Ref<CanvasHelper>> fitting = liveHelpers;
    for (const auto& helper : fitting)
        if (helper) helper->ApplySafeArea();
}

void CanvasHelper::ResolutionChanged() {
    engine::Vector2 resolution = ScreenResolution();
    if (resolution == lastResolution) return;
    lastResolution = resolution;
    // Equal sides don't count as landscape: 1000 x 1000 gives false.
    landscape = resolution.x > resolution.y;
    onResolutionChange.Raise();
}

engine::Vector2 CanvasHelper::GetCanvasSize() {
    // The first live helper decides the answer even when it has no rectangle; the search doesn't
    // go on to the next.
    for (const auto& helper : liveHelpers)
        if (helper) return helper->rectTransform ? helper->rectTransform->rect().size() : engine::Vector2(0.0f);
    return engine::Vector2(0.0f);
}

engine::Vector2 CanvasHelper::GetSafeAreaSize() {
    for (const auto& helper : liveHelpers)
        if (helper && helper->safeAreaTransform) return helper->safeAreaTransform->rect().size();
    return GetCanvasSize();
}

engine::Vector2 CanvasHelper::ScreenResolution() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

engine::Vector2 CanvasHelper::SafeAreaSize() { return engine::Screen::safeArea().size(); }

}  // namespace game
