/*
 * Checks a pool that asks a base object for copies and hands them out again. Take moves an object
 * from the free ones to the used ones, Release moves it back, and resizing generates copies or
 * destroys free ones. The copies belong to the fixture's vector, so they can still be inspected
 * after the pool has let them go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/tavolin_pool.h"

using game::TavolinPool;

namespace {

// A poolable object whose copies are kept by a test-owned list, as a scene
// keeps its objects.
struct Bubble : TavolinPool::IPooleableObject {
    explicit Bubble(std::vector<std::unique_ptr<Bubble>>& owner) : owner(owner) {}
    std::vector<std::unique_ptr<Bubble>>& owner;
    bool destroyed = false;

    IPooleableObject* Generate() override {
        owner.push_back(std::make_unique<Bubble>(owner));
        return owner.back().get();
    }
    // Just sets a mark, so a test can read the flag afterwards without touching freed memory.
    void DestroyObject() override { destroyed = true; }
};

class TavolinPoolTest : public ::testing::Test {
protected:
    // Must be declared first: base refers to it and pool points to base, and members are destroyed
    // in reverse order.
    std::vector<std::unique_ptr<Bubble>> made;
    Bubble base{made};
    TavolinPool::Pool<Bubble> pool{&base};
};

TEST_F(TavolinPoolTest, AnEmptyPoolGeneratesOnDemandAndShrinksBackToNothing) {
    Bubble* b = pool.Take(true);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(made.size(), 1u);
    EXPECT_EQ(pool.UsedObjects(), 1);

    EXPECT_TRUE(pool.Release(b));
    EXPECT_EQ(pool.AvailableObjects(), 1);
    EXPECT_EQ(pool.UsedObjects(), 0);

    pool.ResizePool(0);
    EXPECT_TRUE(b->destroyed);
    EXPECT_EQ(pool.GetSize(), 0);
}

TEST_F(TavolinPoolTest, TakingWithoutCreationFromAnEmptyPoolGivesNothing) {
    EXPECT_EQ(pool.Take(false), nullptr);
    EXPECT_EQ(pool.GetSize(), 0);
    EXPECT_TRUE(made.empty());
}

TEST_F(TavolinPoolTest, FreeObjectsAreHandedOutOldestFirst) {
    pool.SetSize(3);
    ASSERT_EQ(made.size(), 3u);
    Bubble* first = pool.Take(false);
    Bubble* second = pool.Take(false);
    EXPECT_EQ(first, made[0].get());
    EXPECT_EQ(second, made[1].get());
    // The free objects are now 2 and 0 in that order, so the next two takes give 2 and then 0.
    pool.Release(first);
    EXPECT_EQ(pool.Take(false), made[2].get());
    EXPECT_EQ(pool.Take(false), first);
    EXPECT_EQ(pool.GetUsedObjects(), (std::vector<Bubble*>{second, made[2].get(), first}));
}

TEST_F(TavolinPoolTest, ReleasingNothingOrAStrangerReportsFalse) {
    Bubble stranger{made};
    pool.Take(true);
    EXPECT_FALSE(pool.Release(nullptr));
    EXPECT_FALSE(pool.Release(&stranger));
    EXPECT_EQ(pool.UsedObjects(), 1);
    EXPECT_EQ(pool.AvailableObjects(), 0);
}

TEST_F(TavolinPoolTest, ShrinkingNeverDestroysObjectsInUse) {
    pool.SetSize(2);
    Bubble* used = pool.Take(false);
    pool.ResizePool(0);
    EXPECT_FALSE(used->destroyed);
    // The size counts used objects too, so it cannot fall below the one still out.
    EXPECT_EQ(pool.GetSize(), 1);
    EXPECT_EQ(pool.UsedObjects(), 1);
    // The used list is the pool's own, not a copy.
    pool.GetUsedObjects().clear();
    EXPECT_EQ(pool.UsedObjects(), 0);
}

TEST_F(TavolinPoolTest, APoolNeedsABaseObject) {
    EXPECT_THROW(TavolinPool::Pool<Bubble>(nullptr), std::invalid_argument);
}

}  // namespace
