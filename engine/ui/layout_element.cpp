/*
 * Queues a layout rebuild when a LayoutElement or ContentSizeFitter changes, and resizes a
 * fitter's rect when the rebuild calls Fit for an axis.
 */
#include "engine/ui/layout_element.h"

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void LayoutElement::SetDirty() {
    if (RectTransform* rt = TryRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
    if (fitX == value) return;
    fitX = value;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
    if (fitY == value) return;
    fitY = value;
    SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? fitX : fitY;
    // An unconstrained axis keeps whatever size it has, so something else may set it.
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rt = rectTransform();
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    // An equal size is not written again, which spares the rect a pass through its sync and
    // placement.
    if (rt.rect().size()[axis] != size)
        rt.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetDirty() {
    if (!IsActive()) return;
    if (RectTransform* rt = TryRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

}  // namespace engine
