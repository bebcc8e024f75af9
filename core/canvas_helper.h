#pragma once
// Fits a canvas's "SafeArea" child to the part of the screen that notches and
// rounded corners leave free, and watches the screen for orientation,
// safe-area and resolution changes. Every helper re-fits when the safe area
// changes, switched off or not; the per-frame checks run only in the first
// helper that is switched on, so each change is seen once however many
// canvases carry one.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event/event.h"
#include "engine/input/screen.h"
#include "engine/math.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace game {

class CanvasHelper : public engine::Behaviour {
public:
    static inline engine::Event<> onOrientationChange;
    static inline engine::Event<> onResolutionChange;

    static bool isLandscape() { return landscape; }
    // The size of the first helper's rectangle (zero when no helper lives).
    static engine::Vector2 GetCanvasSize();
    // The size of the first "SafeArea" child among the helpers, else the canvas size.
    static engine::Vector2 GetSafeAreaSize();
    // The live helpers in the order they woke.
    static const std::vector<engine::Ref<CanvasHelper>>& helpers() { return liveHelpers; }

    // Handhelds watch orientation and safe area; a desktop window watches its
    // size. Headless runs and the desktop are not mobile.
    static inline bool isMobilePlatform = false;

    // Forgets every helper and the recorded screen (tests start each case fresh).
    static void ResetForTests();

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> safeAreaTransform;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ApplySafeArea();

private:
    void OnUpdate();
    static void OrientationChanged();
    static void SafeAreaChanged();
    static void ResolutionChanged();
    static engine::Vector2 ScreenResolution();
    static engine::Vector2 SafeAreaSize();

    static inline std::vector<engine::Ref<CanvasHelper>> liveHelpers;
    static inline bool landscape = false;
    static inline bool screenChangeVarsInitialized = false;
    static inline engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::Portrait;
    static inline engine::Vector2 lastResolution{0.0f};
    static inline engine::Vector2 lastSafeArea{0.0f};
};

}  // namespace game
