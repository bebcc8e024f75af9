// Item stacks: groups by coin, slots, the visual limit, the alternating look,
// the flights between stacks and the rebuild from saved counts.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/math.h"
#include "floor/economy/game_parameters.h"
#include "floor/items/floor_templates.h"
#include "floor/items/physical_currency.h"
#include "floor/items/physical_currency_manager.h"
#include "flow/game_info_manager.h"
#include "flow/player_director.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

using C = CoinType;

// Shared setup for the stack tests. Stacks start at the world origin unless a test moves them, so
// equal slots of two stacks coincide; tests that check for a flight from slot to equal slot have
// to move the source first.
class ItemStack : public testing_support::EngineTest {
protected:
    void SetUp() override {
        RegisterFloorTemplates();
        // Pushing, popping and clearing raise markForSaving on this director. Tests reset the flag
        // just before the call they check, because preparing the stacks can raise it too.
        director = &engine::GameObject::Create("Director").AddComponent<PlayerDirector>();
        Frame();
    }

    // A stack with `slots` authored slots in a row along x.
    PhysicalCurrencyManager& MakeStack(const std::string& name, int slots, int32_t limit,
                                       std::vector<StorageData> counts = {}) {
        auto& holder = engine::GameObject::Create(name);
        auto& stack = holder.AddComponent<PhysicalCurrencyManager>();
        for (int i = 0; i < slots; ++i) {
            // Slots are children of the holder, so moving the holder moves its slots and the items
            // parented to them.
            auto& slot = engine::GameObject::Create("Slot" + std::to_string(i), &holder.transform());
            slot.transform().SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
            stack.currencyPositions.emplace_back(&slot.transform());
        }
        // The slots must be in place before this call, since it puts the items on them. The last
        // argument asks for a rebuild from the counts and is false when there are none, which
        // leaves the stack empty.
        stack.Setup(std::span<const StorageData>(counts), limit, !counts.empty());
        return stack;
    }

    // Lists the coins from bottom to top as read from the items, and on the way checks that the
    // stack's parallel coin list agrees. The two must change together.
    static std::vector<C> Coins(const PhysicalCurrencyManager& stack) {
        std::vector<C> coins;
        for (const auto& item : stack.physicalResources) coins.push_back(item->coinType);
        EXPECT_EQ(coins, stack.resources);
        return coins;
    }

    // Checks parents only. An item belongs to its slot from the moment it is pushed, even while it
    // is still flying toward it, so this holds in mid-flight too.
    static void ExpectOnSlots(const PhysicalCurrencyManager& stack) {
        for (size_t i = 0; i < stack.physicalResources.size(); ++i)
            EXPECT_EQ(stack.physicalResources[i]->transform().parent(), stack.currencyPositions[i].TryGet()) << i;
    }

    PlayerDirector* director = nullptr;
};

TEST_F(ItemStack, SetupRebuildsTheStackFromCountsOnItsSlots) {
    auto& stack = MakeStack("Storage", 9, 30, {{C::Money, 2}, {C::IceCream, 3}});
    // Groups follow the order of the given counts and not the enum order, so Money stays below
    // IceCream here.
    EXPECT_EQ(Coins(stack), (std::vector<C>{C::Money, C::Money, C::IceCream, C::IceCream, C::IceCream}));
    EXPECT_EQ(stack.AmountOf(C::IceCream), 3);
    EXPECT_EQ(stack.Count(), 5);
    EXPECT_EQ(stack.basePositions.size(), 9u);
    ExpectOnSlots(stack);
    for (const auto& item : stack.physicalResources)
        EXPECT_EQ(item->transform().localPosition(), engine::Vector3(0.0f));

    // Without the rebuild flag the count is ignored, and the five items from before are dropped as
    // well. The next call passes the same count with the flag set and gets four Gems.
    stack.Setup(StorageData{C::Gems, 4}, 30, false);
    EXPECT_EQ(stack.Count(), 0);
    stack.Setup(StorageData{C::Gems, 4}, 30, true);
    EXPECT_EQ(Coins(stack), (std::vector<C>{C::Gems, C::Gems, C::Gems, C::Gems}));
}

TEST_F(ItemStack, PushJoinsTheBottomOfItsGroupAndFliesInOverHalfASecond) {
    auto& stack = MakeStack("Player", 9, 30, {{C::IceCream, 2}, {C::Money, 1}, {C::Gems, 1}});
    auto& storage = MakeStack("Storage", 9, 30, {{C::Money, 1}});
    // These handles are kept so that the checks can follow the same items after their indices
    // shift: Money goes from 2 to 3 and Gems from 3 to 4.
    auto oldMoney = stack.physicalResources[2];
    auto gems = stack.physicalResources[3];
    auto item = storage.Pop(C::Money);
    // Reset after the Pop above, which marks the save by itself and would hide a Push that does
    // not.
    director->markForSaving = false;

    stack.Push(*item, false);
    EXPECT_TRUE(director->markForSaving);
    EXPECT_EQ(Coins(stack), (std::vector<C>{C::IceCream, C::IceCream, C::Money, C::Money, C::Gems}));
    EXPECT_EQ(stack.physicalResources[2], item);
    EXPECT_EQ(stack.physicalResources[3], oldMoney);
    EXPECT_EQ(stack.physicalResources[4], gems);
    ExpectOnSlots(stack);
    // The items above moved up at once; the new one keeps its world position and flies.
    EXPECT_EQ(gems->transform().position(), stack.currencyPositions[4]->position());
    const engine::Vector3 start = item->transform().position();
    EXPECT_NE(start, stack.currencyPositions[2]->position());
    // A quarter second is about halfway through the flight. The next step brings the total to 0.55
    // s, just past the half second, so the item must have landed.
    Advance(0.25f);
    EXPECT_NE(item->transform().position(), stack.currencyPositions[2]->position());
    Advance(0.3f);
    EXPECT_LT(engine::Distance(item->transform().position(), stack.currencyPositions[2]->position()), 1e-4f);

    auto& other = MakeStack("Other", 9, 30, {{C::IceCream, 1}});
    auto fresh = other.Pop();
    stack.Push(*fresh, false);
    EXPECT_EQ(Coins(stack).front(), C::IceCream);
    // Peek for a coin the stack does not hold gives an empty handle, where Pop throws.
    auto money = other.Peek(C::Money);
    EXPECT_FALSE(money);
}

// After a push every slot holds its item at rest with the look of its place
// (light or dark by the slot, shown below the visual limit), whichever items
// the push moved to get there; only the new item is still flying.
TEST_F(ItemStack, APushLeavesEveryItemOnItsSlotWithTheLookOfThatSlot) {
    // The landing field is the index the pushed item must take: the bottom of its group, or the
    // top of the stack when the coin is new.
    struct Case {
        const char* name;
        std::vector<StorageData> start;
        C pushed;
        std::vector<C> after;
        size_t landing;
    };
    const C I = C::IceCream, M = C::Money, G = C::Gems;
    // The three-group case ends with 10 items on 9 authored slots, so the push also needs an extra
    // slot. The last case ends with 8 items against a visual limit of 6, so indices 6 and 7 must
    // be hidden.
    const Case kCases[] = {
        {"a new coin on top", {{I, 3}}, M, {I, I, I, M}, 3},
        {"into the only group", {{I, 5}}, I, {I, I, I, I, I, I}, 0},
        {"into the first of three groups", {{I, 3}, {M, 2}, {G, 4}}, I, {I, I, I, I, M, M, G, G, G, G}, 0},
        {"into the middle group", {{I, 2}, {M, 3}, {G, 2}}, M, {I, I, M, M, M, M, G, G}, 2},
        {"past the visual limit", {{M, 4}, {G, 3}}, M, {M, M, M, M, M, G, G, G}, 0},
    };
    constexpr int32_t kLimit = 6;
    const GameParameters& parameters = GameInfoManager::Parameters();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto& stack = MakeStack(std::string("Stack ") + c.name, 9, kLimit, c.start);
        auto& source = MakeStack(std::string("Source ") + c.name, 9, kLimit, {{c.pushed, 1}});
        // Without this offset, an item going from slot 0 to slot 0 would start exactly at its
        // target, and the final check that it is still flying would fail.
        source.transform().SetPosition({0.0f, 0.0f, 10.0f});
        auto item = source.Pop();
        stack.Push(*item, false);
        EXPECT_EQ(Coins(stack), c.after);
        ExpectOnSlots(stack);
        EXPECT_EQ(stack.physicalResources[c.landing], item);
        for (size_t i = 0; i < stack.physicalResources.size(); ++i) {
            const PhysicalCurrency& each = *stack.physicalResources[i];
            // The landing item is skipped because it is still away from its slot. The others must
            // already rest at the local origin, with no time having passed.
            if (i != c.landing) {
                EXPECT_EQ(each.transform().localPosition(), engine::Vector3(0.0f)) << i;
            }
            // The look belongs to the slot's parity and not to the item. An insertion moves each
            // item above it by one, so all of those must swap between light and dark.
            EXPECT_EQ(each.meshRenderer->sharedMaterial(),
                      i % 2 == 0 ? parameters.lightResourceMaterial : parameters.darkResourceMaterial)
                << i;
            EXPECT_EQ(each.gameObject().activeSelf(), static_cast<int32_t>(i) < kLimit) << i;
        }
        EXPECT_NE(item->transform().localPosition(), engine::Vector3(0.0f));
    }
}

// An item still flying in below the slot a push fills keeps flying: the push
// changes nothing below its slot.
TEST_F(ItemStack, APushLeavesTheItemsBelowItsSlotAlone) {
    auto& stack = MakeStack("Player", 9, 30, {{C::IceCream, 2}});
    auto& source = MakeStack("Storage", 9, 30, {{C::Money, 1}, {C::Gems, 1}});
    source.transform().SetPosition({0.0f, 0.0f, 10.0f});
    auto money = source.Pop(C::Money);
    stack.Push(*money, false);
    // Stops the Money item early in its flight, so that the next push has a moving item below its
    // slot to disturb.
    Advance(0.1f);
    const engine::Vector3 flying = money->transform().localPosition();
    ASSERT_NE(flying, engine::Vector3(0.0f));
    auto gems = source.Pop(C::Gems);
    stack.Push(*gems, false);
    // No time passes between the two readings, so exact equality is right. Snapping the lower
    // items to their slots again would give zero here.
    EXPECT_EQ(money->transform().localPosition(), flying);
    Advance(0.5f);
    EXPECT_LT(engine::Magnitude(money->transform().localPosition()), 1e-4f);
    EXPECT_EQ(Coins(stack), (std::vector<C>{C::IceCream, C::IceCream, C::Money, C::Gems}));
}

TEST_F(ItemStack, NewSlotsRepeatTheBaseLayerUpwards) {
    // The spacing has to be set before the stack is built, since the extra slots get their height
    // during setup.
    GameInfoManager::Parameters().stackDistanceBetweenItems = 0.3f;
    auto& stack = MakeStack("Storage", 9, 30, {{C::Gems, 21}});
    ASSERT_EQ(stack.currencyPositions.size(), 21u);
    // Slot 20 over a base of 9 is layer 20 / 9 = 2 above base slot 20 % 9 = 2, so it sits 2 × 0.3
    // = 0.6 higher with the same x.
    const engine::Vector3 slot20 = stack.currencyPositions[20]->localPosition();
    const engine::Vector3 base2 = stack.currencyPositions[2]->localPosition();
    EXPECT_NEAR(slot20.y - base2.y, 0.6f, 1e-5f);
    EXPECT_EQ(slot20.x, base2.x);
    EXPECT_EQ(stack.currencyPositions[20]->gameObject().name(), "Instantiated position");
    EXPECT_EQ(PhysicalCurrencyManager::SlotPosition({1, 0, 0}, 9, 9, 0.3f), engine::Vector3(1.0f, 0.3f, 0.0f));
    // The stack counts as full with 21 items although its limit is 30, so IsFull does not measure
    // against that limit.
    EXPECT_TRUE(stack.IsFull());
}

TEST_F(ItemStack, AStackWithoutBaseSlotsNamesItsHolder) {
    // With no authored slots there is no base layer to repeat, so the push must throw. The error
    // has to carry the holder's name so that the faulty object can be found in the scene.
    auto& stack = MakeStack("EmptyHolder", 0, 30);
    auto& other = MakeStack("Storage", 3, 30, {{C::Money, 1}});
    auto item = other.Pop();
    try {
        stack.Push(*item, false);
        ADD_FAILURE() << "a stack without slots took an item";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("EmptyHolder"), std::string::npos) << error.what();
    }
}

TEST_F(ItemStack, OnlyItemsBelowTheVisualLimitShowAndTheyAlternate) {
    auto& stack = MakeStack("Player", 9, 30, {{C::IceCream, 30}});
    auto& storage = MakeStack("Storage", 9, 40, {{C::IceCream, 1}});
    auto item = storage.Pop();
    EXPECT_TRUE(item->gameObject().activeSelf());
    // The new item joins the bottom of its group at index 0 and pushes the others up. The item
    // that ends hidden at index 30 is therefore the old top one, not the one just pushed.
    stack.Push(*item, false);
    ASSERT_EQ(stack.Count(), 31);
    int shown = 0;
    for (const auto& each : stack.physicalResources) shown += each->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 30);
    EXPECT_FALSE(stack.physicalResources[30]->gameObject().activeSelf());

    const GameParameters& parameters = GameInfoManager::Parameters();
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(stack.physicalResources[i]->meshRenderer->sharedMaterial(),
                  i % 2 == 0 ? parameters.lightResourceMaterial : parameters.darkResourceMaterial)
            << i;
}

TEST_F(ItemStack, AnItemTakenFromAStorageKeepsTheLookOfItsNewStack) {
    // The storage pops after the player's stack took the item: the pop must
    // not show again what the player's visual limit hid.
    auto& player = MakeStack("Player", 9, 2, {{C::Money, 2}});
    auto& storage = MakeStack("Storage", 9, 40, {{C::Money, 3}});
    // Peek leaves the item in the storage, so after the push both stacks list it until the storage
    // pops.
    auto item = storage.Peek();
    player.Push(*item, false);
    EXPECT_FALSE(player.physicalResources[2]->gameObject().activeSelf());
    // The pop must return that same item and only drop it from the storage's own lists, leaving
    // parent and visibility to the player's stack.
    auto popped = storage.Pop();
    EXPECT_EQ(popped, item);
    ASSERT_EQ(player.physicalResources.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(player.physicalResources[static_cast<size_t>(i)]->gameObject().activeSelf(), i < 2) << i;
}

TEST_F(ItemStack, PopTakesTheTopOfTheGroupAndTheRestGlideDown) {
    auto& stack = MakeStack("Storage", 9, 30, {{C::IceCream, 1}, {C::Money, 2}, {C::Gems, 1}});
    auto gems = stack.physicalResources[3];
    auto topMoney = stack.physicalResources[2];
    director->markForSaving = false;
    auto popped = stack.Pop(C::Money);
    EXPECT_TRUE(director->markForSaving);
    EXPECT_EQ(popped, topMoney);
    EXPECT_EQ(Coins(stack), (std::vector<C>{C::IceCream, C::Money, C::Gems}));
    // After a pop the items above get their new parent at once but glide into place, whereas a
    // push moves them there immediately. That is why the position still differs here.
    EXPECT_EQ(gems->transform().parent(), stack.currencyPositions[2].TryGet());
    EXPECT_NE(gems->transform().position(), stack.currencyPositions[2]->position());
    Advance(0.55f);
    EXPECT_LT(engine::Distance(gems->transform().position(), stack.currencyPositions[2]->position()), 1e-4f);

    director->markForSaving = false;
    EXPECT_EQ(stack.Pop(), gems);
    EXPECT_TRUE(director->markForSaving);
    // The only Gems item went with the previous Pop, so asking for that group throws. An empty
    // stack throws the same way for a Pop without a coin.
    EXPECT_THROW((void)stack.Pop(C::Gems), std::out_of_range);
    stack.Clear();
    EXPECT_FALSE(stack.Peek());
    EXPECT_THROW((void)stack.Pop(), std::out_of_range);
}

TEST_F(ItemStack, APriceTagTakesPaidItemsAwayAndKeepsNone) {
    auto& tag = MakeStack("PriceTag", 1, 0);
    auto& player = MakeStack("Player", 9, 30, {{C::Money, 1}});
    auto item = player.Pop();
    // This handle tests false once the object is destroyed, which lets the test observe the
    // removal after the tag has given up the item.
    engine::Ref<engine::GameObject> object(&item->gameObject());
    director->markForSaving = false;
    // With true as second argument the item is not kept: the count stays 0, yet the item remains
    // visible despite the limit of 0 and flies to the tag's slot.
    tag.Push(*item, true);
    EXPECT_TRUE(director->markForSaving);
    EXPECT_EQ(tag.Count(), 0);
    EXPECT_TRUE(object->activeSelf());
    // The item still exists after 0.55 s, when a normal flight is over, and is gone after 1.15 s
    // plus one frame. Destroying it on arrival would fail the first check.
    Advance(0.55f);
    EXPECT_TRUE(object);
    EXPECT_EQ(item->transform().parent(), tag.currencyPositions[0].TryGet());
    Advance(0.6f);
    Frame();
    EXPECT_FALSE(object);
}

TEST_F(ItemStack, ClearDestroysTheItemsAndMarksTheSave) {
    auto& stack = MakeStack("Storage", 9, 30, {{C::Gems, 2}});
    // Taken before Clear, because the list entry leading to the object is gone afterwards.
    engine::Ref<engine::GameObject> first(&stack.physicalResources[0]->gameObject());
    director->markForSaving = false;
    stack.Clear();
    EXPECT_TRUE(director->markForSaving);
    EXPECT_EQ(stack.Count(), 0);
    // The count drops to 0 at once, but the object itself is checked only after a frame has run.
    Frame();
    EXPECT_FALSE(first);
}

}  // namespace
}  // namespace game
