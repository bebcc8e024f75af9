#include "ui/widgets/arc_grid_layout_group.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math.h"
#include "engine/ui/rect_transform.h"

namespace game::UITools {

void ArcGridLayoutGroup::SetLayoutVertical() {
    engine::GridLayoutGroup::SetLayoutVertical();
    const auto& children = rectChildren();
    const int n = static_cast<int>(children.size());
    if (n < 2) return;
    const float half = static_cast<float>(n) * anglePerChild / 2.0f;
    // The pull and the drop grow with every child of the object, laid out or not.
    const float all = static_cast<float>(transform().childCount());
    const engine::Vector2 step = cellSize() + spacing();
    for (int i = 0; i < n; ++i) {
        const float c = static_cast<float>(i) / static_cast<float>(n - 1) * 2.0f * half - half;
        const float radians = c * engine::kDeg2Rad;
        const float u = std::sin(radians) * step.x * all / 2.0f;
        const float t = (1.0f - std::cos(radians)) * step.y * (std::cos(radians) + 1.0f) * all / 2.0f;
        engine::RectTransform& child = *children[static_cast<size_t>(i)];
        child.SetLocalRotation(engine::Euler(0.0f, 0.0f, -c));
        // The grid placed the child by its left and top edges; the arc moves
        // the left edge in by u and the top edge down by t.
        child.SetAnchoredPosition(child.anchoredPosition() + engine::Vector2(-u, -t));
    }
}

}  // namespace game::UITools
