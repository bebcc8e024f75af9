#pragma once
// Stencil masks. A Mask clips the maskable graphics below it to the shape
// of the graphic on its own object (drawn or not, by `showMaskGraphic`); a
// RectMask2D clips them to its rectangle without a stencil. Both also refuse
// touches outside themselves, so a scrolled-away item cannot be pressed.
// Masks nest: each Mask adds one level of stencil depth up to the canvas
// that sorts the graphic.

#include <cstdint>

#include "engine/math.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class Component;
class Graphic;
class Transform;

class Mask : public UIBehaviour, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic() const { return showGraphic; }
    void SetShowMaskGraphic(bool value);
    // The graphic whose shape is the mask, on the same object.
    Graphic* graphic() const;
    // Active, enabled and with a graphic to mask by.
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool showGraphic = true;
};

class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
public:
    // Shrinks (positive) or grows the clipping rect: left, bottom, right, top.
    Vector4 padding{0.0f};

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    void OnEnable() override;
    void OnDisable() override;
};

class MaskUtilities {
public:
    // The number of enabled masks on the ancestors of `transform` (not on
    // itself), counting up to and including `stopAfter`.
    static int32_t GetStencilDepth(const Transform& transform, const Transform* stopAfter);
    // The highest enabled canvas above `start`, stopping at the first one that
    // overrides sorting; nullptr when there is none.
    static Transform* FindRootSortOverrideCanvas(const Transform& start);
    // Tells every maskable component below the mask's object to recompute its masking.
    static void NotifyStencilStateChanged(Component& mask);
    // The nearest enabled RectMask2D above the graphic's object (or on it).
    static RectMask2D* GetRectMaskForClippable(const Graphic& graphic);
};

}  // namespace engine
