#pragma once
// A grid layout that fans its children along an arc, like a hand of cards:
// the children are laid out as the grid lays them out, then each is turned
// by an angle that grows from one end of the row to the other, and the outer
// children are pulled inward and down.

#include "engine/ui/grid_layout_group.h"

namespace game::UITools {

class ArcGridLayoutGroup : public engine::GridLayoutGroup {
public:
    // Degrees of spread per child: the whole spread is anglePerChild × N.
    float anglePerChild = 5.0f;

    // Places the grid, then applies the arc (with two children or more).
    void SetLayoutVertical() override;

    static float Remap(float value, float from1, float to1, float from2, float to2) {
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }
};

}  // namespace game::UITools
