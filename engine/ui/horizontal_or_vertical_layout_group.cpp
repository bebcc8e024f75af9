/*
 * Lays children out in a row or a column with one pair of shared routines. CalcAlongAxis totals
 * the minimum, preferred and flexible sizes of the children for an axis, and SetChildrenAlongAxis
 * later reads those totals to divide the real size, so the input pass of an axis must run before
 * its layout pass. The row and column classes differ only in the isVertical flag they pass.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled has one fixed size, its sizeDelta, as both minimum and
    // preferred.
    if (!controlSize) {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Gives every child a share of at least 1 in the surplus, even one that asks for none.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? paddingValue.horizontal() : paddingValue.vertical());
    bool controlSize = axis == 0 ? controlWidth : controlHeight;
    bool useScale = axis == 0 ? scaleWidth : scaleHeight;
    bool forceExpand = axis == 0 ? expandWidth : expandHeight;

    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // Across the main axis the group is as large as its largest child.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            // Totals are in scaled units, to match the scaled step between children in
            // SetChildrenAlongAxis.
            float s = child->localScale()[axis];
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacingValue;
            totalPreferred += preferred + spacingValue;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after every child, so the one after the last is taken back; with no
    // children none was added. Sizes 50 and 80 with spacing 10 and padding 20 give 20 + 60 + 90 -
    // 10 = 160.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacingValue;
        totalPreferred -= spacingValue;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = rectTransform().rect().size()[axis];
    bool controlSize = axis == 0 ? controlWidth : controlHeight;
    bool useScale = axis == 0 ? scaleWidth : scaleHeight;
    bool forceExpand = axis == 0 ? expandWidth : expandHeight;
    float alignmentOnAxis = GetAlignmentOnAxis(axis);
    float axisPadding = static_cast<float>(axis == 0 ? paddingValue.horizontal() : paddingValue.vertical());

    // A copy, so reversing it leaves the order in rectChildren() alone.
    std::vector<RectTransform*> children = rectChildren();
    if (reverse) std::reverse(children.begin(), children.end());

    // True for the height of a row or the width of a column, where each child is placed on its own
    // instead of one after another.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    if (alongOtherAxis) {
        float innerSize = size - axisPadding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scale = useScale ? child->localScale()[axis] : 1.0f;
            // A flexible child fills the inner size, others stop at their preferred size, and none
            // goes below its minimum. In a group of 200 with padding 20, a child with minimum 50
            // and preferred 120 gets 120, or 180 when flexible.
            float required = std::clamp(innerSize, min, flexible > 0.0f ? size : std::max(min, preferred));
            float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithScale(*child, axis, start, required, scale);
            } else {
                // The child keeps its own size and is aligned inside the space reserved for it:
                // 100 wide in 180 at alignment 0.5 moves by 40.
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignmentOnAxis;
                SetChildAlongAxisWithScale(*child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? paddingValue.left : paddingValue.top);
    float flexibleMultiplier = 0.0f;
    // Space beyond the preferred total goes to the flexible children by weight: a surplus of 60
    // over a total weight of 3 gives 20 per unit. When nobody is flexible, the children are
    // aligned as one block instead, measured without the padding.
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - axisPadding);
        else if (GetTotalFlexibleSize(axis) > 0.0f)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Between the minimum and the preferred total, children grow together.
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero. With totals of 100 and 200 and a size of 150 the factor
    // is 0.5, so a child between 20 and 60 gets 40. Below the minimum total it stays 0, and the
    // children keep their minimum and overflow.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));

    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = useScale ? child->localScale()[axis] : 1.0f;
        // The two terms do not compete: a flexible share exists only with a surplus, where the
        // factor has reached 1 or the totals are equal.
        float childSize = LerpUnclamped(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(*child, axis, pos, childSize, scale);
        } else {
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignmentOnAxis;
            SetChildAlongAxisWithScale(*child, axis, pos + offsetInCell, scale);
        }
        // Steps by the space reserved for the child, not by its own sizeDelta, so an uncontrolled
        // child still takes its full share.
        pos += childSize * scale + spacingValue;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
// Goes without the base call made in the horizontal pass and works on the same rectChildren(), so
// that pass must come first.
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

}  // namespace engine
