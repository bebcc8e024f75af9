/*
 * Computes the size a grid asks for and then places its children in equal cells. The passes depend
 * on each other in order: horizontal input, horizontal layout, vertical input, vertical layout,
 * because a flexible grid derives its rows from the width it was really given. Cells are sized in
 * the horizontal layout pass and positioned on both axes in the vertical one.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Division rounded up. The small subtraction keeps float error from adding a cell to an exact
// result: 6 / 3 stays 2, while 7 / 3 gives 3.
int CeilDiv(int n, int d) { return static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(d) - 0.001f)); }

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    switch (constraintValue) {
        case Constraint::FixedColumnCount:
            minColumns = preferredColumns = count;
            break;
        case Constraint::FixedRowCount:
            minColumns = preferredColumns = CeilDiv(n, count);
            break;
        case Constraint::Flexible:
            minColumns = 1;
            // Prefers a roughly square grid: 10 children ask for 4 columns, though 1 is enough as
            // a minimum.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
            break;
    }
    float pad = static_cast<float>(padding().horizontal());
    // There is one gap fewer than columns, hence the final subtraction: 3 columns of 100 with gap
    // 10 and padding 20 ask for 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (cell.x + gap.x) * static_cast<float>(minColumns) - gap.x,
                          pad + (cell.x + gap.x) * static_cast<float>(preferredColumns) - gap.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(rectChildren().size());
    int rows = 0;
    switch (constraintValue) {
        case Constraint::FixedColumnCount:
            rows = CeilDiv(n, count);
            break;
        case Constraint::FixedRowCount:
            rows = count;
            break;
        case Constraint::Flexible: {
            // Reads the current width, so the horizontal layout must already be applied. Width
            // 340, padding 20, cell 100 and gap 10 give 330 / 110 = 3 columns; the added 0.001
            // keeps such an exact fit from rounding down to 2. Ten children then need 4 rows.
            float width = rectTransform().rect().width;
            int columns = std::max(
                1, static_cast<int>(std::floor((width - static_cast<float>(padding().horizontal()) + gap.x + 0.001f) /
                                               (cell.x + gap.x))));
            rows = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(columns)));
            break;
        }
    }
    float pad = static_cast<float>(padding().vertical());
    float height = pad + (cell.y + gap.y) * static_cast<float>(rows) - gap.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    // The horizontal pass only sizes the cells; the vertical one places them,
    // once the widths (which decide the column count) are known.
    if (axis == 0) {
        for (RectTransform* child : children) {
            // With both anchors on the same point, sizeDelta is the child's actual size, so
            // setting it to the cell size is enough.
            if (child->anchorMin() != Vector2(0.0f, 1.0f)) child->SetAnchorMin(Vector2(0.0f, 1.0f));
            if (child->anchorMax() != Vector2(0.0f, 1.0f)) child->SetAnchorMax(Vector2(0.0f, 1.0f));
            if (child->sizeDelta() != cell) child->SetSizeDelta(cell);
        }
        return;
    }
    int n = static_cast<int>(children.size());
    // The clamps below use n as an upper bound with 1 as the lower, so n must be at least 1.
    if (n == 0) return;
    Rect r = rectTransform().rect();
    int cellsX = 1;
    int cellsY = 1;
    if (constraintValue == Constraint::FixedColumnCount) {
        cellsX = count;
        // Rounds up in integers: 7 children in 3 columns take 7 / 3 = 2 full rows plus 1 for the
        // remainder.
        cellsY = n > cellsX ? n / cellsX + (n % cellsX > 0 ? 1 : 0) : 1;
    } else if (constraintValue == Constraint::FixedRowCount) {
        cellsY = count;
        cellsX = n > cellsY ? n / cellsY + (n % cellsY > 0 ? 1 : 0) : 1;
    } else {
        constexpr int kUnlimited = std::numeric_limits<int>::max();
        // A step of zero or less cannot be divided by, so any number of cells is taken to fit; the
        // clamp to n brings the count back down.
        cellsX = cell.x + gap.x <= 0.0f
                     ? kUnlimited
                     : std::max(1, static_cast<int>(std::floor(
                                       (r.width - static_cast<float>(padding().horizontal()) + gap.x + 0.001f) /
                                       (cell.x + gap.x))));
        cellsY = cell.y + gap.y <= 0.0f
                     ? kUnlimited
                     : std::max(1, static_cast<int>(std::floor(
                                       (r.height - static_cast<float>(padding().vertical()) + gap.y + 0.001f) /
                                       (cell.y + gap.y))));
    }

    // Splits the corner value into two flags, right and lower: LowerLeft (2) gives 0 and 1,
    // LowerRight (3) gives 1 and 1.
    int cornerX = static_cast<int>(corner) % 2;
    int cornerY = static_cast<int>(corner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (axisValue == Axis::Horizontal) {
        cellsPerMainAxis = cellsX;
        // Counts only the cells in use, so the alignment applies to the occupied block: with room
        // for 5 columns and 3 children, the block is 3 wide and 1 high.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, static_cast<int>(std::ceil(static_cast<float>(n) / cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, static_cast<int>(std::ceil(static_cast<float>(n) / cellsPerMainAxis)));
    }
    Vector2 required(static_cast<float>(actualX) * cell.x + static_cast<float>(actualX - 1) * gap.x,
                     static_cast<float>(actualY) * cell.y + static_cast<float>(actualY - 1) * gap.y);
    Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));

    for (int i = 0; i < n; ++i) {
        int x, y;
        // With 3 cells along the start axis, child 5 lands at x 2, y 1 when filling by rows and at
        // x 1, y 2 when filling by columns.
        if (axisValue == Axis::Horizontal) {
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Mirrors within the used block rather than the whole capacity, so that the cells stay
        // inside the required size: of 3 columns, 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0, start.x + (cell.x + gap.x) * static_cast<float>(x),
                          cell.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1, start.y + (cell.y + gap.y) * static_cast<float>(y),
                          cell.y);
    }
}

}  // namespace engine
