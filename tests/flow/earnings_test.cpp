// What the level's stations earn in a while, the offline income offered at
// a level start, and the payout that brings rewards to the player as items,
// on the game scene with a fake wall clock.

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/bound.h"
#include "core/roulette_prizes_info.h"
#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/i18n/localization.h"
#include "engine/json/json.h"
#include "engine/storage/player_prefs.h"
#include "flow/savings_manager.h"
#include "flow/timers_fixture.h"

namespace {

using namespace game;
using C = CoinType;
using Earnings = timers_testing::TimersScene;

// Rounding happens for each station before the sum: 10 s at 4 s per item gives two stations 2 + 2
// = 4, whereas rounding the sum of 2.5 + 2.5 would give 5. In the last case 11 / 4 = 2.75 becomes
// 3 per station, 6 in all.
TEST_F(Earnings, EachWorkingStationMakesItsRoundedShareHalvesToEven) {
    struct Case {
        int32_t seconds;
        float productionTime;
        int slots;
        int32_t iceCreams;
    };
    // 10 / 4 = 2.5 gives 2 per station, 14 / 4 = 3.5 gives 4.
    const Case cases[] = {{10, 4.0f, 2, 4}, {14, 4.0f, 1, 4}, {10, 4.0f, 1, 2}, {0, 4.0f, 2, 0}, {11, 4.0f, 2, 6}};
    for (const Case& c : cases) {
        // Each case opens its slots on a freshly loaded level, so slots opened for one case do not
        // add to the next.
        LevelManager& level = Load();
        OpenIceCream(level, c.slots, c.productionTime);
        const GameDirector::ProductionCycles cycles = Director().GetEarnings(c.seconds);
        EXPECT_EQ(cycles.iceCreams, c.iceCreams) << c.seconds << " s, " << c.slots << " slots";
        EXPECT_EQ(cycles.money, 0);
        EXPECT_EQ(cycles.gems, 0);
        Uninstall();
    }
}

TEST_F(Earnings, AClosedIceCreamAreaEarnsNothingAndTheRouletteAsksTheDirector) {
    LevelManager& level = Load();
    EXPECT_EQ(Director().GetEarnings(1000).iceCreams, 0);
    OpenIceCream(level, 2, 4.0f);
    // The director is looked up here through the interface it is bound under, and must give the
    // same 4 as a direct call for 10 s with two slots.
    const IPrizeEarnings* prizes = FindBound<IPrizeEarnings>();
    ASSERT_NE(prizes, nullptr);
    EXPECT_EQ(prizes->EarningsIn(10).iceCreams, 4) << "the roulette's gifts are the stations' earnings";
}

TEST_F(Earnings, TheOfflineIncomeCountsWholeIntervalsUpToTheCap) {
    struct Case {
        int64_t secondsAway;
        bool offered;
        int32_t iceCreams;
    };
    // An interval is 60 s and pays 10. Exactly 60 s offers nothing while 61 s offers one interval,
    // so the limit is "more than one interval". The cap of 3600 s holds 60 intervals, hence 600
    // for any longer absence.
    const Case cases[] = {
        {0, false, 0},   {59, false, 0},   {60, false, 0},  {61, true, 10},
        {150, true, 20},  // 2.5 intervals pay two
        {7200, true, 600},  // two hours against a cap of one
        {-3600, false, 0},  // a clock set back offers nothing
    };
    for (const Case& c : cases) {
        LevelManager& level = Load();
        OpenIceCream(level, 1, 4.0f);
        TenPerInterval(level);
        AwayFor(c.secondsAway);
        // Copied after AwayFor has set the stamp, so the comparison at the end of the turn shows
        // whether the check itself moved it.
        const std::string stamp = Saved().savingsData.lastTime;
        // The recorder is shared by all cases. Emptying it right before the check makes the count
        // below stand for this one call.
        offer->offers.clear();
        SavingsManager::instance->CheckSavings();
        EXPECT_EQ(SavingsManager::instance->offered, c.offered) << c.secondsAway;
        if (c.offered) {
            // Stops the test before the first entry of an empty list is read.
            ASSERT_EQ(offer->offers.size(), 1u) << c.secondsAway;
            EXPECT_EQ(offer->offers[0], (std::vector<int32_t>{c.iceCreams, 0, 0})) << "only the open area earns";
        } else {
            EXPECT_TRUE(offer->offers.empty()) << c.secondsAway;
        }
        EXPECT_EQ(Saved().savingsData.lastTime, stamp) << "an offer does not move the stamp";
        Uninstall();
    }
}

TEST_F(Earnings, AnUnreadableStampGivesTheCappedIncome) {
    // The stamps cover a missing text, a text that is no date, and a date so far back that the cap
    // applies to it anyway.
    for (const char* stamp : {"", "not a date", "0001-01-01 00:00:00"}) {
        LevelManager& level = Load();
        OpenIceCream(level, 1, 4.0f);
        TenPerInterval(level);
        Saved().savingsData.lastTime = stamp;
        SavingsManager::instance->CheckSavings();
        EXPECT_EQ(SavingsManager::instance->totalIceCreams, 600) << '"' << stamp << '"';
        // The seconds themselves are limited too, not just the income: 3600 s at 10 per 60 s gives
        // the 600 above.
        EXPECT_EQ(SavingsManager::instance->offlineSeconds, 3600) << '"' << stamp << '"';
        Uninstall();
    }
}

TEST_F(Earnings, ReceivingTheIncomeMovesTheStampByWholeIntervalsAndSaves) {
    LevelManager& level = Load();
    OpenIceCream(level, 1, 4.0f);
    TenPerInterval(level);
    // 130 s hold two whole intervals and 10 s more, so the income is 20 and the stamp may move by
    // 120 s only.
    AwayFor(130);
    const engine::DateTime before = stamps::Read(Saved().savingsData.lastTime);
    SavingsManager::instance->CheckSavings();
    ASSERT_EQ(SavingsManager::instance->totalIceCreams, 20);
    // Read before the rewards are received, so that the later comparison counts just the saves
    // made from here on.
    const int32_t saves = Saved().immediateSaves;
    SavingsManager::instance->ReceiveRewards();
    // The new stamp lies 10 s in the past. Those 10 s already count towards the next cap, which is
    // why the reminder below is due in 3590 s and not in 3600.
    EXPECT_EQ(stamps::Read(Saved().savingsData.lastTime), before + stamps::Seconds(120))
        << "10 s are kept for the next time";
    // The reminder comes when the income from the new stamp reaches its cap.
    EXPECT_DOUBLE_EQ(reminders->scheduled["offlineEarnings"], 3600.0 - 10.0);
    EXPECT_GT(Saved().immediateSaves, saves);
    // Rewards come to the player as items over time, so the count is taken after the payout has
    // had time to finish.
    Advance(3.0f);
    EXPECT_EQ(Paid(level, C::IceCream), 20);

    // An unreadable stamp moves to within an interval of now in one step.
    Saved().savingsData.lastTime = "garbage";
    Saved().savingsData.CheckTime();
    const engine::TimeSpan behind = stamps::Now() - stamps::Read(Saved().savingsData.lastTime);
    // The stamp must stay behind the present. A whole interval may remain, which fits the rule
    // that exactly 60 s offers no income yet.
    EXPECT_GT(behind, engine::TimeSpan::Zero());
    EXPECT_LE(behind, stamps::Seconds(60));
}

TEST_F(Earnings, TheVideoMultipliesTheIncomeBeforeItIsPaid) {
    LevelManager& level = Load();
    OpenIceCream(level, 1, 4.0f);
    TenPerInterval(level);
    GameInfoManager::Parameters().offlineEarningsMultiplier = 3;
    AwayFor(61);
    SavingsManager::instance->CheckSavings();
    // 61 s give one interval of 10, tripled to 30. The test does not call ReceiveRewards:
    // completing the video both multiplies the income and starts the payout.
    SavingsManager::instance->OnVideoCompleted();
    EXPECT_EQ(SavingsManager::instance->totalIceCreams, 30);
    Advance(3.0f);
    EXPECT_EQ(Paid(level, C::IceCream), 30);
}

TEST_F(Earnings, APayoutBeyondWhatThePlayerCarriesGoesToTheWarehouseWithOneToast) {
    LevelManager& level = Load();
    CarryAtMost(5);
    int completions = 0;
    // The lambda writes to a local of this test. Counting its calls shows that the callback comes
    // once for the payout and not once per item.
    Director().GiveRewards(C::IceCream, 20, true, [&] { ++completions; });
    Advance(3.0f);
    // The player has room for 5 of the 20 items and the other 15 go to the warehouse, yet the list
    // of toasts below must hold a single entry.
    EXPECT_EQ(Carried(C::IceCream), 5);
    EXPECT_EQ(InWarehouse(level, C::IceCream), 15);
    EXPECT_EQ(toasts->toasts, std::vector<std::string>{engine::Localization::Translate("ResourcesToWarehouseToast")});
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Director().pendingRewards(C::IceCream), 0);

    // Nothing of 0 items, and the callback at once.
    Director().GiveRewards(C::Gems, 0, true, [&] { ++completions; });
    EXPECT_EQ(completions, 2);
}

TEST_F(Earnings, AnItemNoStorageTakesWaitsForThePlayerInsteadOfVanishing) {
    LevelManager& level = Load();
    CarryAtMost(2);
    // A warehouse without a gems storage.
    for (auto& storage : level.warehouse->storages)
        if (storage && storage->coinType == C::Gems) storage = {};
    // With room for 2 gems and no storage for the rest, 2 of the 4 have nowhere to go and must
    // stay pending. A null callback is accepted here.
    Director().GiveRewards(C::Gems, 4, true, nullptr);
    Advance(2.0f);
    EXPECT_EQ(Carried(C::Gems), 2);
    EXPECT_EQ(Director().pendingRewards(C::Gems), 2) << "the rest waits";
    EXPECT_EQ(toasts->toasts.size(), 1u);
    // The player drops what it carried: the waiting items come.
    Player().physicalCurrencyManager->Clear();
    Advance(2.0f);
    EXPECT_EQ(Carried(C::Gems), 2);
    EXPECT_EQ(Director().pendingRewards(C::Gems), 0);
}

TEST_F(Earnings, APayoutCutShortByTheGameClosingIsPaidAtTheNextStart) {
    LevelManager& level = Load();
    CarryAtMost(100);
    Director().GiveRewards(C::IceCream, 60, true, nullptr);
    // Long enough for some items to arrive and too short for all 60. The two assertions below
    // check this, since otherwise no payout would have been cut short.
    Advance(1.2f);
    const int32_t paid = Paid(level, C::IceCream);
    ASSERT_GT(paid, 0);
    ASSERT_LT(paid, 60);
    // The game closes here: nothing is written on the way out.
    LevelManager& again = Load();
    Advance(4.0f);
    // The count covers both starts. If 25 items had arrived before the cut, the second start would
    // have to pay exactly 35.
    EXPECT_EQ(Paid(again, C::IceCream), 60) << "none is lost, none comes twice";
    EXPECT_EQ(Director().pendingRewards(C::IceCream), 0);

    // A third start has nothing left to pay.
    LevelManager& third = Load();
    const int32_t held = Paid(third, C::IceCream);
    Advance(2.0f);
    EXPECT_EQ(Paid(third, C::IceCream), held);
}

TEST_F(Earnings, ADamagedRemainderIsClampedAndKept) {
    struct Case {
        const char* text;
        int32_t paid;
        bool backedUp;
    };
    // A usable remainder is paid and leaves no backup. A negative count, a count that is no number
    // and a text that is no JSON each pay nothing, and the damaged text is kept under a backup
    // key.
    const Case cases[] = {
        {R"({"iceCreams":3,"money":0,"gems":0})", 3, false},
        {R"({"iceCreams":-4,"money":0,"gems":0})", 0, true},
        {R"({"iceCreams":"many"})", 0, true},
        {"not json", 0, true},
    };
    for (const Case& c : cases) {
        LevelManager& first = Load();
        (void)first;
        // Written between two loads, so the second start finds the text as if the first had left
        // it behind.
        engine::PlayerPrefs::SetString(GameDirector::kPendingRewardsKey, c.text);
        LevelManager& level = Load();
        Advance(2.0f);
        EXPECT_EQ(Paid(level, C::IceCream), c.paid) << c.text;
        bool backup = false;
        // Only the start of a backup key is fixed here, so the keys are searched by prefix.
        for (const std::string& key : engine::PlayerPrefs::Store()->Keys())
            if (key.starts_with(std::string(GameDirector::kPendingRewardsKey) + "_BACKUP_")) backup = true;
        EXPECT_EQ(backup, c.backedUp) << c.text;
        Uninstall();
    }
}

TEST_F(Earnings, TuningThatWouldStallTheTimersIsRejectedWhenItLoads) {
    std::ifstream shipped(engine::Resources::AssetFile("GameParameters"));
    // The cases start from the shipped tuning, which leaves the one replaced field as the only
    // reason for a rejection.
    const engine::json::Json original = engine::json::Json::parse(shipped);
    struct Bad {
        const char* field;
        engine::json::Json value;
    };
    const Bad cases[] = {
        {"intervalIncome", 0}, {"intervalIncome", -60}, {"maxTimeIncome", -1},
        {"timeScale", 0.0},    {"timeScale", -1.0},    {"useCountdown", true},
    };
    for (const Bad& c : cases) {
        // A copy for each case, or the bad value of one case would still be there in the next.
        engine::json::Json broken = original;
        broken[c.field] = c.value;
        GameParameters p;
        try {
            from_json(broken, p);
            // Reached only when the loader accepted the bad value.
            ADD_FAILURE() << c.field << " = " << c.value << " loaded";
        } catch (const engine::AssetFieldError& error) {
            // The error has to name the very field that was broken; a rejection for another reason
            // does not count.
            EXPECT_EQ(error.field(), c.field);
        }
    }
}

}  // namespace
