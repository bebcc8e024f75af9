/*
 * Computes the scale factor for the screen and writes it into the canvas on the same object.
 * ComputeScaleFactor only calculates; Handle feeds it the current screen and stores the result,
 * leaving nested and world-space canvases alone. Canvas::UpdateRootRect calls Handle before it
 * uses the factor.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/input/screen.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

float UnitsPerInch(CanvasScaler::Unit unit) {
    switch (unit) {
        case CanvasScaler::Unit::Centimeters: return 2.54f;
        case CanvasScaler::Unit::Millimeters: return 25.4f;
        case CanvasScaler::Unit::Inches: return 1.0f;
        case CanvasScaler::Unit::Points: return 72.0f;
        case CanvasScaler::Unit::Picas: return 6.0f;
    }
    return 72.0f;
}

}  // namespace

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor;
        case ScaleMode::ScaleWithScreenSize: {
            if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
                return 1.0f;
            float w = screen.x / referenceResolution.x;
            float h = screen.y / referenceResolution.y;
            switch (screenMatchMode) {
                case ScreenMatchMode::MatchWidthOrHeight: {
                    // Averaged in log space, so that doubling one side and
                    // halving the other comes out even at a match of 0.5.
                    float match = Clamp01(matchWidthOrHeight);
                    // A 1600 by 600 screen against 800 by 600 has ratios 2 and 1; a match of 0.5
                    // gives 2^0.5, about 1.41.
                    return std::exp2(LerpUnclamped(std::log2(w), std::log2(h), match));
                }
                // The smaller ratio keeps the canvas at least as large as the reference on both
                // axes, the larger one below at most as large.
                case ScreenMatchMode::Expand: return std::min(w, h);
                case ScreenMatchMode::Shrink: return std::max(w, h);
            }
            return 1.0f;
        }
        case ScaleMode::ConstantPhysicalSize: {
            float screenDpi = dpi > 0.0f ? dpi : fallbackScreenDPI;
            // Pixels per unit: 144 dpi in points gives 144 / 72 = 2.
            return screenDpi / UnitsPerInch(physicalUnit);
        }
    }
    return 1.0f;
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas() || canvas->renderMode == RenderMode::WorldSpace) return;
    Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    canvas->scaleFactor = ComputeScaleFactor(screen, Screen::dpi());
    canvas->referencePixelsPerUnit = referencePixelsPerUnit;
}

void CanvasScaler::OnEnable() {
    // If the canvas is not active yet, its own OnEnable applies the scaler, so either can be
    // enabled first.
    if (Canvas* canvas = GetComponent<Canvas>(); canvas && canvas->IsActive() && canvas->isRootCanvas())
        canvas->UpdateRootRect();
}

void CanvasScaler::OnDisable() {
    if (Canvas* canvas = GetComponent<Canvas>()) {
        // Without an active scaler UpdateRootRect takes the factor as it finds it, so the last
        // computed one would otherwise stay in force.
        canvas->scaleFactor = 1.0f;
        if (canvas->IsActive() && canvas->isRootCanvas()) canvas->UpdateRootRect();
    }
}

}  // namespace engine
