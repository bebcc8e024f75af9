#pragma once
// Where floating labels go so that each one can be read: labels hung over
// objects in the world (counts, prices, levels) are placed one after another,
// most important first, each at the first spot that lies wholly inside the
// screen and overlaps neither a label placed before it nor any area that must
// stay clear (the character the player steers). A label that finds no spot is
// not drawn: a hidden label is better than one covering another.

#include <optional>
#include <span>
#include <vector>

#include "engine/rect.h"

namespace engine {

struct LabelPlacement {
    // How far a label may move from where it asks to be, in its own heights,
    // tried in this order: first up, then down, then further up.
    static constexpr float kShifts[] = {0.0f, 1.0f, -1.0f, 2.0f};

    // `wanted` in placing order; every rect in the same units with y up.
    // A label that sticks out of the screen sideways is first slid inside
    // (when it is narrower than the screen); one whose middle is off the
    // screen is hidden. Answers, for each label, where it is drawn or nothing.
    static std::vector<std::optional<Rect>> Place(std::span<const Rect> wanted, const Rect& screen,
                                                  std::span<const Rect> keepClear);
};

}  // namespace engine
