#pragma once
// The base of the layouts that place the children of a UI object: inner
// padding, where the children sit when they do not fill the space (child
// alignment), the list of children it lays out (active ones that do not
// ignore layout) and the helpers that place a child along an axis, measured
// from the left or the top edge. A custom layout overrides the two
// CalculateLayoutInput and the two SetLayout passes.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/ui/layout.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class RectTransform;
class Transform;

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& padding() const { return paddingValue; }
    void SetPadding(RectOffset value) { SetProperty(paddingValue, value); }
    TextAnchor childAlignment() const { return alignment; }
    void SetChildAlignment(TextAnchor value) { SetProperty(alignment, value); }

    // Collects the children to lay out; subclasses call it first.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;
    float minWidth() const override { return GetTotalMinSize(0); }
    float preferredWidth() const override { return GetTotalPreferredSize(0); }
    float flexibleWidth() const override { return GetTotalFlexibleSize(0); }
    float minHeight() const override { return GetTotalMinSize(1); }
    float preferredHeight() const override { return GetTotalPreferredSize(1); }
    float flexibleHeight() const override { return GetTotalFlexibleSize(1); }
    int32_t layoutPriority() const override { return 0; }

    // Queues this layout for the next rebuild.
    void SetDirty();
    // True (once) when children were added, removed, reordered or switched on or off.
    bool ChildrenChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

protected:
    const std::vector<RectTransform*>& rectChildren() const { return children; }
    float GetTotalMinSize(int axis) const { return totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible[axis]; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // The offset from the left (or top) edge where content `requiredSpaceWithoutPadding` long starts.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0 for left or top, 0.5 for centre, 1 for right or bottom.
    float GetAlignmentOnAxis(int axis) const;
    // Places a child `pos` from the left (axis 0) or top (axis 1) edge,
    // keeping its size or giving it `size`; `scale` is the child's scale
    // along the axis when the layout honours scales.
    void SetChildAlongAxis(RectTransform& rect, int axis, float pos);
    void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size);
    void SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float scale);
    void SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float size, float scale);

    template <class T>
    void SetProperty(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        SetDirty();
    }

    RectOffset paddingValue;
    TextAnchor alignment = TextAnchor::UpperLeft;

private:
    std::vector<RectTransform*> children;
    float totalMin[2] = {0.0f, 0.0f};
    float totalPreferred[2] = {0.0f, 0.0f};
    float totalFlexible[2] = {0.0f, 0.0f};
    std::vector<std::pair<const Transform*, bool>> seenChildren;
};

}  // namespace engine
