#pragma once
// Chooses its canvas's scale factor: a constant one, one that makes a
// reference resolution fill the screen (matching its width, its height or a
// log-average of both), or one that keeps physical sizes constant. It sits on
// the root canvas's object and is applied every frame.

#include "engine/math.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // ConstantPixelSize.
    float scaleFactor = 1.0f;
    // ScaleWithScreenSize.
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height, between them a log-average.
    float matchWidthOrHeight = 0.0f;
    // ConstantPhysicalSize.
    Unit physicalUnit = Unit::Points;
    float fallbackScreenDPI = 96.0f;
    float defaultSpriteDPI = 96.0f;
    float referencePixelsPerUnit = 100.0f;

    // The factor for a screen of this size and density.
    float ComputeScaleFactor(Vector2 screenSize, float dpi) const;
    // Writes the factor into the canvas on the same object.
    void Handle();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
