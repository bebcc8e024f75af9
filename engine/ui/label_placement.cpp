/*
 * Places labels greedily in the order given. Each one tests a few heights against the screen and
 * the areas already taken, and a placed label becomes an obstacle for those after it.
 */
#include "engine/ui/label_placement.h"

#include <algorithm>

namespace engine {

namespace {

bool Inside(const Rect& r, const Rect& screen) {
    return r.xMin() >= screen.xMin() && r.xMax() <= screen.xMax() && r.yMin() >= screen.yMin() &&
           r.yMax() <= screen.yMax();
}

bool Clear(const Rect& r, std::span<const Rect> others) {
    return std::none_of(others.begin(), others.end(), [&](const Rect& o) { return r.Overlaps(o); });
}

}  // namespace

std::vector<std::optional<Rect>> LabelPlacement::Place(std::span<const Rect> wanted, const Rect& screen,
                                                       std::span<const Rect> keepClear) {
    std::vector<std::optional<Rect>> placed;
    placed.reserve(wanted.size());
    std::vector<Rect> taken(keepClear.begin(), keepClear.end());
    for (const Rect& want : wanted) {
        std::optional<Rect> spot;
        // The width test also keeps the clamp's lower bound from exceeding its upper one, which
        // std::clamp requires.
        if (screen.Contains(want.center()) && want.width <= screen.width) {
            Rect slid = want;
            slid.x = std::clamp(slid.x, screen.xMin(), screen.xMax() - slid.width);
            for (const float shift : kShifts) {
                Rect r = slid;
                // Shifts start from the wanted height: y 50 with height 20 tries 50, 70, 30, 90.
                r.y += shift * want.height;
                if (Inside(r, screen) && Clear(r, taken)) {
                    spot = r;
                    break;
                }
            }
        }
        if (spot) taken.push_back(*spot);
        // Hidden labels add an empty entry, so results match `wanted` by index.
        placed.push_back(spot);
    }
    return placed;
}

}  // namespace engine
