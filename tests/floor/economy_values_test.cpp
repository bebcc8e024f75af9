// Coin amounts, resource packs, the coin catalogue, the level economy and
// the numeric inventory model.

#include <climits>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/tavolin_utils.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "floor/economy/coin_amount.h"
#include "floor/economy/currencies.h"
#include "floor/economy/level_config.h"
#include "floor/economy/resource_pack.h"
#include "floor/player/player_inventory.h"
#include "flow/game_info_manager.h"
#include "support/engine_fixture.h"
#include "support/temp_directory.h"

namespace game {
namespace {

using Economy = testing_support::EngineTest;

// One row for CoinAmount::Format. The amount is multiplied first and the product is then held
// against the threshold, so 150 with multiplier 10 is judged as 1500 and reads "1.5k".
struct FormatCase {
    int32_t amount;
    int32_t multiplier;
    int32_t threshold;
    const char* text;
};
// The threshold is inclusive: 999 stays plain and 1000 becomes "1.0k". Both 1550 and 1650 give
// "1.6k", so plain half-up rounding would fail the table. 999950 shows that no larger suffix
// follows k, and -5000 shows that the sign counts in the comparison, so negative amounts are not
// shortened. INT_MAX as threshold is still reached by a clamped product.
constexpr FormatCase kFormatCases[] = {
    {999, 1, 1000, "999"},          {1000, 1, 1000, "1.0k"},       {1500, 1, 1000, "1.5k"},
    {1549, 1, 1000, "1.5k"},        {1550, 1, 1000, "1.6k"},       {1650, 1, 1000, "1.6k"},
    {15500, 1, 1000, "15.5k"},      {999950, 1, 1000, "1000.0k"},  {-5000, 1, 1000, "-5000"},
    {150, 10, 1000, "1.5k"},        {0, 1, 1000, "0"},
    // amount × multiplier beyond 32 bits clamps instead of wrapping negative.
    {INT_MAX, 10, 1000, "2147483.6k"}, {INT_MIN, 10, INT_MAX, "-2147483648"}, {300000000, 10, INT_MAX, "2147483.6k"},
};

TEST(CoinAmountText, MatchesTheLabelForm) {
    for (const auto& c : kFormatCases)
        EXPECT_EQ(CoinAmount::Format(c.amount, c.multiplier, c.threshold), c.text)
            << c.amount << " x" << c.multiplier << " threshold " << c.threshold;
}

// The manager's parameters decide the text: 150 × 10 = 1500 reaches the threshold of 1000 and is
// shortened, while 99 × 10 = 990 stays below it and is written out in full.
TEST_F(Economy, ToStringReadsTheTuningOfTheLiveManager) {
    auto params = std::make_unique<GameParameters>();
    params->euroMultiplier = 10;
    params->useKFormatThreshold = 1000;
    auto registered = engine::Resources::Register("Tests/Tuning", std::move(params));
    auto& manager = engine::GameObject::Create("Info").AddComponent<GameInfoManager>();
    manager.gameParameters = registered;
    Frame();
    EXPECT_EQ(CoinAmount(CoinType::Money, 150).ToString(), "1.5k");
    EXPECT_EQ(CoinAmount(CoinType::Money, 99).ToString(), "990");
}

TEST_F(Economy, ToStringWithoutAManagerReadsTheShippedTuning) {
    // No manager is created here, so this passes only if the fallback tuning leaves 1500 unscaled
    // and has a threshold no higher than 1500.
    EXPECT_EQ(CoinAmount(CoinType::Gems, 1500).ToString(), "1.5k");
}

TEST(CoinAmountArithmetic, OperatesOnOneCoinOnly) {
    const CoinAmount money(CoinType::Money, 5);
    EXPECT_EQ((money + CoinAmount(CoinType::Money, 2)).amount, 7);
    // Amounts may go below zero: 5 - 8 is kept as -3 and not cut off at 0.
    EXPECT_EQ((money - CoinAmount(CoinType::Money, 8)).amount, -3);
    EXPECT_EQ((-money).amount, -5);
    EXPECT_EQ((+money).amount, 5);
    EXPECT_EQ((money * 3).amount, 15);
    // Division truncates toward zero as C++ integers do, so -7 / 2 is -3 and not -4.
    EXPECT_EQ((CoinAmount(CoinType::IceCream, -7) / 2).amount, -3);
    EXPECT_EQ(static_cast<int32_t>(money), 5);
    EXPECT_EQ((money + money).coinType, CoinType::Money);
    // Add and Remove change the object in place, unlike the operators above. They work on a copy
    // here, so the later check on money also proves that the copy is independent: 5 + 4 - 10 = -1.
    CoinAmount changed = money;
    changed.Add(4);
    changed.Remove(10);
    EXPECT_EQ(changed.amount, -1);
    EXPECT_EQ(money.amount, 5);

    // One pass tries addition and the other subtraction, because each operator has to reject mixed
    // coins by itself and with the same message.
    for (auto op : {+1, -1}) {
        try {
            (void)(op > 0 ? money + CoinAmount(CoinType::Gems, 1) : money - CoinAmount(CoinType::Gems, 1));
            ADD_FAILURE() << "mixed coins were accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Cannot operate different types of coin");
        }
    }
    // Integer division by zero is undefined in C++, so the operator must throw before it divides.
    EXPECT_THROW((void)(money / 0), std::domain_error);
    // 2147483647 × 2 = 4294967294, which is -2 in 32 bits. Arithmetic wraps, whereas Format clamps
    // its product; the two must not be confused.
    EXPECT_EQ((CoinAmount(CoinType::Money, INT_MAX) * 2).amount, -2);  // 32-bit product, wrapping
}

TEST(ResourcePackLookups, AppendMissingCoinsInOrderOfFirstAppearance) {
    ResourcePack pack{CoinAmount(CoinType::IceCream, 2)};
    // Has is a pure query. The size check after it guards against a lookup that quietly adds an
    // entry.
    EXPECT_FALSE(pack.Has(CoinType::Gems));
    EXPECT_EQ(pack.coinAmounts.size(), 1u);
    // Reading an absent coin through Amount appends it with 0, so a read on a mutable pack changes
    // its size and also what Peek returns, which is the last entry.
    EXPECT_EQ(pack.Amount(CoinType::Gems), 0);
    ASSERT_EQ(pack.coinAmounts.size(), 2u);
    EXPECT_EQ(pack.coinAmounts[0].coinType, CoinType::IceCream);
    EXPECT_EQ(pack.coinAmounts[1].coinType, CoinType::Gems);
    EXPECT_EQ(pack.Peek(), CoinType::Gems);

    // Removing an absent coin appends it at 0 and then subtracts, leaving a debt of -3. The total
    // is then 2 + 0 - 3 = -1.
    pack.Remove(CoinType::Money, 3);
    EXPECT_EQ(pack.coinAmounts.back().amount, -3);
    EXPECT_EQ(pack.TotalAmount(), -1);
}

TEST(ResourcePackConstruction, MergesEqualCoinsAndCopiesTheAmounts) {
    const CoinAmount first(CoinType::IceCream, 2);
    // The second IceCream entry is folded into the first, giving 2 + 3 = 5 at index 0, and Money
    // keeps index 1. The source amount stays 2 because the pack holds its own values.
    const ResourcePack pack{first, CoinAmount(CoinType::Money, 1), CoinAmount(CoinType::IceCream, 3)};
    ASSERT_EQ(pack.coinAmounts.size(), 2u);
    EXPECT_EQ(pack.coinAmounts[0].amount, 5);
    EXPECT_EQ(pack.coinAmounts[1].amount, 1);
    EXPECT_EQ(first.amount, 2);

    // Built from bare coin types, a pack counts occurrences: each mention adds one unit, so Gems
    // listed twice yields 2.
    const CoinType coins[] = {CoinType::Gems, CoinType::Money, CoinType::Gems};
    ResourcePack counted{std::span<const CoinType>(coins)};
    EXPECT_EQ(counted.Amount(CoinType::Gems), 2);
    EXPECT_EQ(counted.Amount(CoinType::Money), 1);
}

TEST(ResourcePackPredicates, EmptyAndNegativeEdges) {
    ResourcePack none;
    EXPECT_TRUE(none.IsEmpty());
    // With no entries, AllNegative holds vacuously. A caller that wants a real debt has to test
    // IsEmpty as well.
    EXPECT_TRUE(none.AllNegative());
    EXPECT_THROW((void)none.Peek(), std::out_of_range);

    // IsEmpty looks at entries and not at amounts, so a single coin with amount 0 makes the pack
    // non-empty. Zero does not count as negative either.
    ResourcePack zero{CoinAmount(CoinType::Money, 0)};
    EXPECT_FALSE(zero.IsEmpty());
    EXPECT_EQ(zero.TotalAmount(), 0);
    EXPECT_FALSE(zero.AllNegative());
    zero.Clear();
    EXPECT_TRUE(zero.IsEmpty());
}

TEST_F(Economy, VisibleAndPhysicalSumsFollowTheCatalogue) {
    auto catalogue = std::make_unique<Currencies>();
    catalogue->currencyObjects.resize(3);
    // The loop index doubles as the enum value, so row 1 is Money and row 2 is Gems. The flags not
    // set below keep their defaults, which the sums rely on.
    for (int i = 0; i < 3; ++i) catalogue->currencyObjects[static_cast<size_t>(i)].coinType = static_cast<CoinType>(i);
    catalogue->currencyObjects[1].hidden = true;
    catalogue->currencyObjects[2].physical = false;
    engine::Resources::Register("Currencies", std::move(catalogue));

    // The amounts are distinct powers of ten, so each sum tells which coins went into it: 101
    // leaves out the hidden Money and 11 leaves out the non-physical Gems.
    const ResourcePack pack{CoinAmount(CoinType::IceCream, 1), CoinAmount(CoinType::Money, 10),
                            CoinAmount(CoinType::Gems, 100)};
    EXPECT_EQ(pack.TotalAmount(), 111);
    EXPECT_EQ(pack.VisibleAmount(), 101);
    EXPECT_EQ(pack.PhysicalAmount(), 11);
    EXPECT_TRUE(Currencies::IsPhysical(CoinType::Money));
    EXPECT_FALSE(Currencies::IsPhysical(CoinType::Gems));
}

TEST_F(Economy, TheShippedCatalogueCoversEveryCoin) {
    auto catalogue = Currencies::Instance();
    for (CoinType coin : {CoinType::IceCream, CoinType::Money, CoinType::Gems}) {
        ASSERT_NE(catalogue->GetCurrencyObject(coin), nullptr);
        EXPECT_TRUE(catalogue->IsCurrencyPhysical(coin));
        EXPECT_TRUE(catalogue->IsCurrencyShownInUi(coin));
        EXPECT_FALSE(catalogue->IsCurrencyHidden(coin));
        // Each coin shows its own authored picture, not a shape with an initial.
        auto icon = catalogue->GetIconFor(coin);
        ASSERT_TRUE(icon);
        EXPECT_FALSE(icon->isPlaceholder()) << static_cast<int>(coin);
        ASSERT_TRUE(icon->texture()) << static_cast<int>(coin);
        // A second request must return the same icon, not a newly built one.
        EXPECT_EQ(icon, catalogue->GetIconFor(coin));
        EXPECT_TRUE(catalogue->GetMiniZefFor(coin));
    }
    // Pixel contents are compared, not handles, so two coins sharing one picture under different
    // objects would still fail.
    const auto pixels = [&](CoinType coin) { return catalogue->GetIconFor(coin)->texture()->GetPixels32(); };
    EXPECT_NE(pixels(CoinType::IceCream), pixels(CoinType::Money));
    EXPECT_NE(pixels(CoinType::Money), pixels(CoinType::Gems));
    EXPECT_NE(pixels(CoinType::IceCream), pixels(CoinType::Gems));
    EXPECT_EQ(Currencies::Instance(), catalogue);
    EXPECT_TRUE(Currencies::IsPhysical(CoinType::IceCream));
}

TEST_F(Economy, CatalogueErrorsNameTheFileAndField) {
    testing_support::TempDirectory dir;
    struct Bad {
        const char* text;
        const char* field;
    };
    // Each text breaks at a different field. The second also lacks an icon but must be reported
    // for coinType, so that field has to be checked before the icon.
    const Bad cases[] = {
        {R"({"currencyObjects": [{"coinType": 0, "icon": "a", "grabParticleSystem": "", "hidden": false,
            "physical": true, "showInUi": true, "color": "not a colour", "miniZef": ""}]})", "color"},
        {R"({"currencyObjects": [{"coinType": 5}]})", "coinType"},
        {R"({"currencyObjects": [{"coinType": 0}]})", "icon"},
    };
    for (const auto& c : cases) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader opens the file.
        std::ofstream(dir.path / "Currencies.json") << c.text;
        engine::Resources::SetAssetRoot(dir.path);
        try {
            (void)engine::Resources::Load<Currencies>("Currencies");
            ADD_FAILURE() << c.text;
        } catch (const engine::AssetError& error) {
            EXPECT_NE(error.file().string().find("Currencies.json"), std::string::npos);
            EXPECT_NE(error.field().find(c.field), std::string::npos) << error.what();
        }
    }
    // With the file gone, Instance must throw instead of handing out an empty catalogue.
    std::filesystem::remove(dir.path / "Currencies.json");
    engine::Resources::SetAssetRoot(dir.path);
    EXPECT_THROW((void)Currencies::Instance(), engine::AssetError);
    engine::Resources::SetAssetRoot({});
    const Currencies empty;
    // On a catalogue without rows the object lookup answers null, while the flag query throws,
    // since it has no value to return.
    EXPECT_EQ(empty.GetCurrencyObject(CoinType::Gems), nullptr);
    EXPECT_THROW((void)empty.IsCurrencyPhysical(CoinType::Gems), std::out_of_range);
}

TEST_F(Economy, TheShippedLevelConfigFindsEveryProducedCoin) {
    auto level = engine::Resources::Load<LevelConfig>("Levels/Level1");
    ASSERT_TRUE(level);
    for (CoinType coin : {CoinType::IceCream, CoinType::Money, CoinType::Gems}) {
        const ResourceConfiguration* config = level->GetResourceConfig(coin);
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->producedCoinType, coin);
        EXPECT_GT(config->productionTime, 0.0f);
        EXPECT_FALSE(config->nextStationsCost.empty());
        ASSERT_FALSE(config->upgrades.empty());
        // Row indices are clamped to the table: -4 gives the first row and 99 the last. Addresses
        // are compared, so the result must point into the config's own list and not to a copy.
        EXPECT_EQ(config->UpgradeRow(-4), &config->upgrades.front());
        EXPECT_EQ(config->UpgradeRow(99), &config->upgrades.back());
    }
    EXPECT_TRUE(level->GetResourceConfig(CoinType::IceCream)->consumedCoinTypes.empty());
    EXPECT_TRUE(level->unlockAreaCosts.front().active);
    LevelConfig empty;
    EXPECT_EQ(empty.GetResourceConfig(CoinType::Money), nullptr);
}

TEST_F(Economy, InventoryRoomNeverWraps) {
    PlayerInventory inventory;
    // A coin without a configured limit has INT_MAX room, which stands for unlimited.
    EXPECT_EQ(inventory.SizeRemaining(CoinType::Money), INT_MAX);
    // A negative holding would make the room INT_MAX + 5, which overflows 32 bits. The result has
    // to stay at INT_MAX.
    inventory.currentResources.Add(CoinType::Money, -5);
    EXPECT_EQ(inventory.SizeRemainingFor(CoinType::Money), INT_MAX);
    inventory.inventorySize.maxAmounts.Add(CoinType::Gems, 10);
    inventory.currentResources.Add(CoinType::Gems, 4);
    EXPECT_EQ(inventory.SizeRemaining(CoinType::Gems), 6);
    inventory.inventorySize.physicalMaxAmount = 3;
    EXPECT_EQ(inventory.PhysicalSizeRemaining(), 4);  // 3 - (-5 + 4)
    // SizeRemaining takes the tighter of two limits. Gems alone have 10 - 4 = 6 left, but the
    // physical room is 2 - (-5 + 4 + 6) = -3, and that negative value is passed on without being
    // raised to 0.
    inventory.inventorySize.physicalMaxAmount = 2;
    inventory.currentResources.Add(CoinType::IceCream, 6);
    EXPECT_EQ(inventory.SizeRemaining(CoinType::Gems), -3);
    // A negative limit reads as no limit.
    inventory.inventorySize.maxAmounts.Add(CoinType::IceCream, -1);
    EXPECT_EQ(inventory.inventorySize.MaxAmount(CoinType::IceCream), INT_MAX);
    // The flag overrides stored limits: Gems still has 10 on record but now reports INT_MAX.
    inventory.inventorySize.unlimitedAmounts = true;
    EXPECT_EQ(inventory.inventorySize.MaxAmount(CoinType::Gems), INT_MAX);
}

}  // namespace
}  // namespace game
