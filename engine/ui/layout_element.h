/*
 * Feeds stored sizes into the layout of a UI object, or fits the object's rect to its content.
 * Setters on both components compare, store and then queue a rebuild, so the call itself resizes
 * nothing. The rebuild reads a LayoutElement through its getters and drives a ContentSizeFitter
 * through the two SetLayout calls, horizontal before vertical.
 */
#pragma once
// Overrides the layout sizes of its object (negative: no opinion) or takes
// the object out of its parent's layout altogether.

#include <cstdint>

#include "engine/ui/layout.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignore; }
    void SetIgnoreLayout(bool value) { Set(ignore, value); }
    void SetMinWidth(float value) { Set(minW, value); }
    void SetMinHeight(float value) { Set(minH, value); }
    void SetPreferredWidth(float value) { Set(prefW, value); }
    void SetPreferredHeight(float value) { Set(prefH, value); }
    void SetFlexibleWidth(float value) { Set(flexW, value); }
    void SetFlexibleHeight(float value) { Set(flexH, value); }
    void SetLayoutPriority(int32_t value) { Set(priority, value); }

    // Nothing to compute: the getters hand back the values as they were set.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return minW; }
    float preferredWidth() const override { return prefW; }
    float flexibleWidth() const override { return flexW; }
    float minHeight() const override { return minH; }
    float preferredHeight() const override { return prefH; }
    float flexibleHeight() const override { return flexH; }
    int32_t layoutPriority() const override { return priority; }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    // An equal value queues nothing, so setting the same size every frame costs no rebuild.
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();

    bool ignore = false;
    float minW = -1.0f;
    float minH = -1.0f;
    float prefW = -1.0f;
    float prefH = -1.0f;
    float flexW = -1.0f;
    float flexH = -1.0f;
    // One above the 0 that LayoutGroup reports as its priority.
    int32_t priority = 1;
};

// Sizes its own rect to its content's minimum or preferred size.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return fitX; }
    void SetHorizontalFit(FitMode value);
    FitMode verticalFit() const { return fitY; }
    void SetVerticalFit(FitMode value);

    // The rebuild runs the input pass of an axis before it makes this call, so Fit reads current
    // sizes.
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();

    // A new fitter leaves both axes alone until a mode is set.
    FitMode fitX = FitMode::Unconstrained;
    FitMode fitY = FitMode::Unconstrained;
};

}  // namespace engine
