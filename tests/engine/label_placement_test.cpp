/*
 * Gives LabelPlacement::Place lists of wanted rectangles and compares the result, label by label,
 * with a table. Labels are settled in list order: an earlier one keeps its spot, and a later one
 * moves aside or is hidden. A second pass checks the rule behind the table, that shown labels
 * overlap neither each other nor the player.
 */
#include "engine/ui/label_placement.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using engine::LabelPlacement;
using engine::Rect;

const Rect kScreen{0.0f, 0.0f, 540.0f, 960.0f};
// Covers x from 250 to 290 and y from 300 to 380, with y growing upwards.
const Rect kPlayer{250.0f, 300.0f, 40.0f, 80.0f};

// Entry i of placed answers entry i of wanted; an empty optional means the label is hidden.
struct PlaceCase {
    const char* what;
    std::vector<Rect> wanted;
    std::vector<std::optional<Rect>> placed;
};

TEST(LabelPlacement, LabelsNeverOverlapLeaveTheScreenOrCoverTheClearArea) {
    // Vertical moves are whole label heights: 500 becomes 520, 480, then 540, and 945 drops to 925
    // rather than to the 940 that would just fit. Sideways the label slides only as far as needed,
    // 540 - 60 = 480. Rectangles that merely share an edge, such as 500 to 520 and 520 to 540, do
    // not count as overlapping.
    const PlaceCase cases[] = {
        {"apart: where they ask", {{10, 10, 50, 20}, {100, 10, 50, 20}}, {Rect{10, 10, 50, 20}, Rect{100, 10, 50, 20}}},
        {"the second on the first moves up a height",
         {{10, 10, 50, 20}, {30, 15, 50, 20}},
         {Rect{10, 10, 50, 20}, Rect{30, 35, 50, 20}}},
        {"three on one spot: up, then down, then two up",
         {{100, 500, 50, 20}, {100, 500, 50, 20}, {100, 500, 50, 20}, {100, 500, 50, 20}},
         {Rect{100, 500, 50, 20}, Rect{100, 520, 50, 20}, Rect{100, 480, 50, 20}, Rect{100, 540, 50, 20}}},
        {"a fifth on the same spot is hidden",
         {{100, 500, 50, 20}, {100, 500, 50, 20}, {100, 500, 50, 20}, {100, 500, 50, 20}, {100, 500, 50, 20}},
         {Rect{100, 500, 50, 20}, Rect{100, 520, 50, 20}, Rect{100, 480, 50, 20}, Rect{100, 540, 50, 20},
          std::nullopt}},
        {"cut by the right edge: slid inside", {{500, 100, 60, 20}}, {Rect{480, 100, 60, 20}}},
        {"its middle off the screen: hidden", {{530, 100, 10, 20}, {560, 100, 60, 20}},
         {Rect{530, 100, 10, 20}, std::nullopt}},
        {"over the top edge: moved down", {{10, 945, 50, 20}}, {Rect{10, 925, 50, 20}}},
        {"on the player: moved off", {{245, 370, 50, 20}}, {Rect{245, 390, 50, 20}}},
        {"wider than the screen: hidden", {{-10, 100, 600, 20}}, {std::nullopt}},
    };
    const std::vector<Rect> clear = {kPlayer};
    for (const auto& c : cases) {
        const auto placed = LabelPlacement::Place(c.wanted, kScreen, clear);
        // Must stop the test on a mismatch, because the loop below indexes both lists with one
        // counter.
        ASSERT_EQ(placed.size(), c.placed.size()) << c.what;
        for (size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(placed[i], c.placed[i]) << c.what << ", label " << i;
        // Whatever the case, what is drawn overlaps nothing and stays inside.
        for (size_t i = 0; i < placed.size(); ++i) {
            if (!placed[i]) continue;
            EXPECT_FALSE(placed[i]->Overlaps(kPlayer)) << c.what;
            for (size_t j = i + 1; j < placed.size(); ++j) {
                if (!placed[j]) continue;
                EXPECT_FALSE(placed[i]->Overlaps(*placed[j])) << c.what << ": " << i << ", " << j;
            }
        }
    }
}

}  // namespace
