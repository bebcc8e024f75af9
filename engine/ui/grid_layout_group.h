#pragma once
// Children in a grid of equal cells, filled from a start corner along a
// start axis, with a fixed number of columns or rows or as many as fit.

#include <cstdint>

#include "engine/math.h"
#include "engine/ui/layout_group.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner() const { return corner; }
    void SetStartCorner(Corner value) { SetProperty(corner, value); }
    Axis startAxis() const { return axisValue; }
    void SetStartAxis(Axis value) { SetProperty(axisValue, value); }
    Vector2 cellSize() const { return cell; }
    void SetCellSize(Vector2 value) { SetProperty(cell, value); }
    Vector2 spacing() const { return gap; }
    void SetSpacing(Vector2 value) { SetProperty(gap, value); }
    Constraint constraint() const { return constraintValue; }
    void SetConstraint(Constraint value) { SetProperty(constraintValue, value); }
    int32_t constraintCount() const { return count; }
    // At least 1.
    void SetConstraintCount(int32_t value) { SetProperty(count, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void SetCellsAlongAxis(int axis);

    Corner corner = Corner::UpperLeft;
    Axis axisValue = Axis::Horizontal;
    Vector2 cell{100.0f, 100.0f};
    Vector2 gap{0.0f, 0.0f};
    Constraint constraintValue = Constraint::Flexible;
    int32_t count = 2;
};

}  // namespace engine
