#pragma once
// Rows and columns: children one after another along the main axis with
// `spacing` between them, sized from their layout sizes when the group
// controls their size, and stretched into spare room when it forces them to
// expand. HorizontalLayoutGroup lays out a row, VerticalLayoutGroup a
// column from the top.

#include "engine/ui/layout_group.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacingValue; }
    void SetSpacing(float value) { SetProperty(spacingValue, value); }
    bool childForceExpandWidth() const { return expandWidth; }
    void SetChildForceExpandWidth(bool value) { SetProperty(expandWidth, value); }
    bool childForceExpandHeight() const { return expandHeight; }
    void SetChildForceExpandHeight(bool value) { SetProperty(expandHeight, value); }
    bool childControlWidth() const { return controlWidth; }
    void SetChildControlWidth(bool value) { SetProperty(controlWidth, value); }
    bool childControlHeight() const { return controlHeight; }
    void SetChildControlHeight(bool value) { SetProperty(controlHeight, value); }
    bool childScaleWidth() const { return scaleWidth; }
    void SetChildScaleWidth(bool value) { SetProperty(scaleWidth, value); }
    bool childScaleHeight() const { return scaleHeight; }
    void SetChildScaleHeight(bool value) { SetProperty(scaleHeight, value); }
    bool reverseArrangement() const { return reverse; }
    void SetReverseArrangement(bool value) { SetProperty(reverse, value); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    float spacingValue = 0.0f;
    bool expandWidth = true;
    bool expandHeight = true;
    bool controlWidth = true;
    bool controlHeight = true;
    bool scaleWidth = false;
    bool scaleHeight = false;
    bool reverse = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace engine
