/*
 * Draws from shuffled bags and checks that every element comes once per cycle, that the order
 * changes between cycles, and that an empty bag throws. Bags shuffle with the engine's global
 * generator, so the fixture seeds it before each test and the last test compares generator states
 * to count the draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/random_bag.h"
#include "engine/random.h"

using game::RandomBag;

namespace {

class RandomBagTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::InitState(42); }
};

std::vector<std::string> Draw(RandomBag<std::string>& bag, int count) {
    std::vector<std::string> drawn;
    for (int i = 0; i < count; ++i) drawn.push_back(bag.NextElement());
    return drawn;
}

TEST_F(RandomBagTest, EachCycleDrawsEveryElementOnce) {
    const std::vector<std::string> names = {"Ada", "Bo", "Cy"};
    RandomBag<std::string> bag(names);
    for (int cycle = 0; cycle < 20; ++cycle) {
        auto drawn = Draw(bag, 3);
        // The order within a cycle is random, and names is already sorted, so sorting makes the
        // two comparable.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, names) << "cycle " << cycle;
    }
}

TEST_F(RandomBagTest, CyclesAreReshuffled) {
    RandomBag<int> bag(std::vector<int>{1, 2, 3, 4, 5, 6});
    std::set<std::vector<int>> orders;
    for (int cycle = 0; cycle < 10; ++cycle) {
        std::vector<int> order;
        for (int i = 0; i < 6; ++i) order.push_back(bag.NextElement());
        orders.insert(order);
    }
    // Six elements have 720 orders; a bag that replayed its first shuffle would leave a single one
    // in the set.
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(RandomBagTest, TheBagKeepsItsOwnCopy) {
    std::vector<int> given = {7};
    RandomBag<int> bag(given);
    given[0] = 9;
    EXPECT_EQ(bag.NextElement(), 7);
    EXPECT_EQ(bag.NextElement(), 7);  // one element comes every draw
}

TEST_F(RandomBagTest, ResetStartsANewCycle) {
    RandomBag<int> bag{1, 2, 3};
    bag.NextElement();
    bag.NextElement();
    // One element is still undrawn here. Without a fresh cycle it would come next, and the two
    // draws after it could repeat it.
    bag.Reset();
    std::vector<int> drawn = {bag.NextElement(), bag.NextElement(), bag.NextElement()};
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3}));
}

TEST_F(RandomBagTest, AnEmptyBagRefusesToDraw) {
    RandomBag<int> bag(std::vector<int>{});
    EXPECT_THROW(bag.NextElement(), std::out_of_range);
    EXPECT_THROW(bag.NextElement(), std::out_of_range);  // and stays refusing
}

TEST_F(RandomBagTest, TheShuffleDrawsFromTheGlobalGeneratorOnceLessThanTheCount) {
    const engine::Random::State before = engine::Random::GetState();
    RandomBag<int> bag{1, 2, 3, 4};
    // Rewinding lets three plain draws start from the same state as the second bag below. Four
    // elements need three draws, because the last one has no choice left.
    engine::Random::SetState(before);
    for (int i = 0; i < 3; ++i) engine::Random::Range(0, 4);
    const engine::Random::State afterThree = engine::Random::GetState();
    engine::Random::SetState(before);
    RandomBag<int> again{1, 2, 3, 4};
    EXPECT_EQ(engine::Random::GetState(), afterThree);
}

}  // namespace
