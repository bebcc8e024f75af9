#pragma once
// The screen's metrics: size in pixels, density, the safe area and the
// orientation. Headless they are whatever was set (a portrait phone by
// default); the desktop back end sets them from its window.

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/rect.h"

namespace engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

class Screen {
public:
    static int32_t width();
    static int32_t height();
    static float dpi();
    // The part of the screen not covered by notches and rounded corners.
    static Rect safeArea();
    static ScreenOrientation orientation();

    // Sets the size; the safe area follows the whole screen unless it was set.
    static void SetResolution(int32_t width, int32_t height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);
    static void SetOrientation(ScreenOrientation orientation);
};

struct ScreenState : FrameSystem {
    int32_t width = 1080;
    int32_t height = 1920;
    float dpi = 420.0f;
    bool customSafeArea = false;
    Rect safeArea{0, 0, 1080, 1920};
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

}  // namespace engine
