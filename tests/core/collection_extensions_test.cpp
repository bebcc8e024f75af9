/*
 * Tests the list helpers by their results and, for the random ones, by how far they move the
 * engine's random generator. The generator is the one piece of state shared between tests, so a
 * test that depends on it seeds it first. A helper that should draw nothing must leave the saved
 * state equal, and one that should draw is compared with the same draws made by hand.
 */
#include "core/collection_extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <string>
#include <vector>

#include "engine/random.h"

namespace {

using game::CollectionExtensions;

TEST(CollectionExtensions, EmptyListsGiveTheDefaultValueAndPickRandomDrawsNothing) {
    std::vector<int> empty;
    engine::Random::InitState(5);
    auto before = engine::Random::GetState();
    EXPECT_EQ(CollectionExtensions::PickRandom(empty), 0);
    EXPECT_EQ(engine::Random::GetState(), before);
    EXPECT_EQ(CollectionExtensions::FirstElement(empty), 0);
    EXPECT_EQ(CollectionExtensions::MiddleElement(empty), 0);
    EXPECT_EQ(CollectionExtensions::LastElement(std::vector<std::string>{}), "");
    // A condition over no elements holds, even one that refuses everything it is given.
    EXPECT_TRUE(CollectionExtensions::ForAll(empty, [](int) { return false; }));
    EXPECT_TRUE(CollectionExtensions::FindAll(empty, [](int) { return true; }).empty());
    // A list without a match counts as empty here: neither 1 nor 3 is even, so the default comes
    // back.
    EXPECT_EQ(CollectionExtensions::PickRandomWithCondition(std::vector<int>{1, 3}, [](int v) { return v % 2 == 0; }), 0);
}

// The index is (n - 1) / 2 rounded down: 1 for four elements, 2 for five, 0 for one.
TEST(CollectionExtensions, MiddleElementIsTheLowerMiddle) {
    EXPECT_EQ(CollectionExtensions::MiddleElement(std::vector<int>{0, 1, 2, 3}), 1);
    EXPECT_EQ(CollectionExtensions::MiddleElement(std::vector<int>{0, 1, 2, 3, 4}), 2);
    EXPECT_EQ(CollectionExtensions::MiddleElement(std::vector<int>{7}), 7);
}

TEST(CollectionExtensions, SearchesByCondition) {
    std::vector<int> values{1, 4, 6, 7, 8};
    auto even = [](int v) { return v % 2 == 0; };
    EXPECT_EQ(CollectionExtensions::FindWithCondition(values, even), 4);
    EXPECT_EQ(CollectionExtensions::FindLast(values, even), 8);
    EXPECT_EQ(CollectionExtensions::FindAll(values, even), (std::vector<int>{4, 6, 8}));
    EXPECT_FALSE(CollectionExtensions::ForAll(values, even));
    // The list holds no 0, so this 0 can only be the default for "no match".
    EXPECT_EQ(CollectionExtensions::FindWithCondition(values, [](int v) { return v > 100; }), 0);
    engine::Random::InitState(2);
    // Three of the five values are even, so a picker that ignored the condition could pass a
    // single draw by luck, but hardly twenty.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(even(CollectionExtensions::PickRandomWithCondition(values, even)));
}

TEST(CollectionExtensions, ShuffleOfFiveElementsMakesExactlyFourDraws) {
    std::vector<int> list{1, 2, 3, 4, 5};
    engine::Random::InitState(42);
    CollectionExtensions::Shuffle(list);
    auto afterShuffle = engine::Random::GetState();

    // The same seed replays the draws that Shuffle made.
    engine::Random::InitState(42);
    std::vector<int> expected{1, 2, 3, 4, 5};
    // Position i swaps with a partner from i to 4; the last position has no choice left, hence
    // four draws for five elements.
    for (int i = 0; i < 4; ++i) std::swap(expected[i], expected[engine::Random::Range(i, 5)]);
    EXPECT_EQ(engine::Random::GetState(), afterShuffle);
    EXPECT_EQ(list, expected);

    std::vector<int> one{9};
    auto before = engine::Random::GetState();
    CollectionExtensions::Shuffle(one);
    std::vector<int> none;
    CollectionExtensions::Shuffle(none);
    EXPECT_EQ(engine::Random::GetState(), before) << "0 and 1 elements draw nothing";
}

TEST(CollectionExtensions, ReduceAddUniqueToListAndMean) {
    std::vector<int> list{1, 2, 3};
    // A limit above the size neither cuts nor pads.
    CollectionExtensions::ReduceList(list, 5);
    EXPECT_EQ(list.size(), 3u);
    CollectionExtensions::ReduceList(list, 1);
    EXPECT_EQ(list, std::vector<int>{1});
    CollectionExtensions::ReduceList(list, 0);
    EXPECT_TRUE(list.empty());

    std::vector<std::string> saves{"a"};
    EXPECT_FALSE(CollectionExtensions::AddUnique(saves, std::string("a")));
    EXPECT_TRUE(CollectionExtensions::AddUnique(saves, std::string("b")));
    EXPECT_EQ(saves, (std::vector<std::string>{"a", "b"}));

    std::list<int> route{3, 1, 2};
    EXPECT_EQ(CollectionExtensions::ToList(route), (std::vector<int>{3, 1, 2}));

    EXPECT_FLOAT_EQ(CollectionExtensions::Mean(std::vector<float>{1, 2, 6}), 3.0f);
    // NaN never equals itself, so this needs isnan and not a comparison.
    EXPECT_TRUE(std::isnan(CollectionExtensions::Mean(std::vector<float>{})));
    EXPECT_EQ(CollectionExtensions::Mean(std::vector<engine::Vector3>{{0, 0, 0}, {2, 4, -2}}), engine::Vector3(1, 2, -1));
}

}  // namespace
