/*
 * Collects the children a layout arranges, keeps the sizes it reports per axis, and turns offsets
 * from the left or top edge into anchors, size and position. The horizontal input pass rebuilds
 * the child list, so it has to run before the other passes use it. Subclasses store their totals
 * with SetLayoutInputForAxis, then place children from GetStartOffset onwards. Changes of property
 * or size queue a rebuild.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children.clear();
    for (Transform* child : transform().Children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (!rt || !rt->gameObject().activeInHierarchy() || LayoutUtility::IgnoresLayout(*rt)) continue;
        children.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin[axis] = min;
    totalPreferred[axis] = preferred;
    totalFlexible[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // Relies on the enum running row by row, three to a row: value 5 gives 5 % 3 = 2, so 1.0
    // (right), and 5 / 3 = 1, so 0.5 (middle).
    int a = static_cast<int>(alignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding +
                     static_cast<float>(axis == 0 ? paddingValue.horizontal() : paddingValue.vertical());
    float available = rectTransform().rect().size()[axis];
    // With width 200, padding 10 on each side and content 100, the surplus is 80 and centring
    // starts at 10 + 40 = 50. Content that is too long makes the surplus negative, so centred
    // content then starts before the padding.
    float surplus = available - required;
    float start = static_cast<float>(axis == 0 ? paddingValue.left : paddingValue.top);
    return start + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos) {
    SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size) {
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float scale) {
    SetChildAlongAxisWithScale(rect, axis, pos, rect.sizeDelta()[axis], scale);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float size, float scale) {
    // Horizontal positions count from the left edge, vertical ones from the
    // top, as rows of a panel read.
    Vector2 anchorMin = rect.anchorMin();
    Vector2 anchorMax = rect.anchorMax();
    // Both anchors go to one edge, so the parent's size drops out and sizeDelta is the child's
    // length itself.
    anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    Vector2 sizeDelta = rect.sizeDelta();
    sizeDelta[axis] = size;
    Vector2 anchored = rect.anchoredPosition();
    float pivot = rect.pivot()[axis];
    // The pivot is what gets positioned. For pos 10, size 100, pivot 0.5 and scale 1 this gives 60
    // horizontally and -60 vertically, as y grows upwards.
    anchored[axis] = axis == 0 ? pos + size * pivot * scale : -pos - size * (1.0f - pivot) * scale;
    if (rect.anchorMin() != anchorMin) rect.SetAnchorMin(anchorMin);
    if (rect.anchorMax() != anchorMax) rect.SetAnchorMax(anchorMax);
    if (rect.sizeDelta() != sizeDelta) rect.SetSizeDelta(sizeDelta);
    if (rect.anchoredPosition() != anchored) rect.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetDirty() {
    if (!IsActive()) return;
    if (RectTransform* rt = TryRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

bool LayoutGroup::ChildrenChanged() {
    std::vector<std::pair<const Transform*, bool>> now;
    for (Transform* child : transform().Children()) now.emplace_back(child, child->gameObject().activeSelf());
    // Pairs are compared in order, so a mere reordering counts as a change.
    if (now == seenChildren) return false;
    seenChildren = std::move(now);
    return true;
}

void LayoutGroup::OnEnable() {
    UISystem::Get().AddLayoutGroup(*this);
    // Called for its side effect: it records the present children, so that only later changes are
    // reported.
    ChildrenChanged();
    SetDirty();
}

void LayoutGroup::OnDisable() {
    if (UISystem* ui = UISystem::Find()) ui->RemoveLayoutGroup(*this);
    // Bypasses SetDirty, whose IsActive test could drop the request while the group is being
    // disabled.
    if (RectTransform* rt = TryRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void LayoutGroup::OnRectTransformDimensionsChange() { SetDirty(); }

}  // namespace engine
