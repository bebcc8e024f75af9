// The wall-clock timers of the chef, the visiting character and the
// expeditions, across restarts with the clock moved both ways, and the
// play-time counters, on the game scene with a fake wall clock.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/bound.h"
#include "core/tavolin_utils.h"
#include "engine/ui/text_label.h"
#include "floor/stations/production_time.h"
#include "floor/stations/resource_station.h"
#include "flow/bonus_pile_spawner.h"
#include "flow/chef_arrival.h"
#include "flow/chef_manager.h"
#include "flow/expedition_manager.h"
#include "flow/time_controller.h"
#include "flow/timers_fixture.h"
#include "ui/widgets/flexible_ui_text_mesh.h"

namespace {

using namespace game;
using C = CoinType;
using Prize = RoulettePrizesInfo::PrizeTypes;
using Timers = timers_testing::TimersScene;

engine::TimeSpan Seconds(int64_t s) { return stamps::Seconds(s); }
// A negative number gives a stamp in the future, which is how a clock set back looks to the saved
// data.
std::string SecondsAgo(int64_t s) { return stamps::Text(stamps::Moved(stamps::Now(), -s)); }

// Reports the chef as present once he has been set up, as the real arrival would. Without that the
// manager would see an empty floor and could summon him again.
class ChefDouble : public IChefArrival {
public:
    bool ChefActive() const override { return active; }
    void SetupChef() override {
        ++arrivals;
        active = true;
    }
    bool active = false;
    int arrivals = 0;
};

class SpawnerDouble : public IBonusPileSpawner {
public:
    void ActivateResource() override { ++piles; }
    int piles = 0;
};

// What a countdown shows: its text while shown, else nothing.
std::string Shown(const engine::Ref<PanelChrono>& chrono) {
    // A missing countdown and a hidden one both read as empty text, so tests can compare with ""
    // in either case.
    if (!chrono || !chrono->panel->activeSelf()) return {};
    return chrono->timer->textMesh->text();
}

TEST_F(Timers, AFirstStartHasTheVisitorDueAtOnceTheChefAfterTwoWaitsAndNoExpedition) {
    Load();
    EXPECT_EQ(Saved().supervisorData.GetLeftTime(), engine::TimeSpan::Zero());
    const int32_t eat = GameInfoManager::Parameters().chefEatTime;
    // The factor is widened to 64 bits before multiplying, so a large wait time cannot overflow.
    EXPECT_EQ(Saved().chefData.GetLeftTime(), Seconds(2 * int64_t{eat})) << "kept as designed: two waits, not one";
    EXPECT_FALSE(Saved().currentExpedition().expeditionInProgress());
}

TEST_F(Timers, CookingCountsDownEndsSavedAndRestartsTheWait) {
    LevelManager& level = Load();
    GameParameters& p = GameInfoManager::Parameters();
    p.chefBuffDuration = 120;
    Saved().chefData.currentStation = C::IceCream;
    Saved().chefData.InitCooking();
    // InitCooking stamps the start with the current time, so the stamp has to be moved back after
    // it. With 100 of 120 s gone, 20 s are left.
    Saved().chefData.lastTime = SecondsAgo(100);
    Frame();
    auto timer = TimeController::Instance();
    EXPECT_EQ(Shown(timer->chronoChef), TavolinUtils::FormatTime(Seconds(20)));
    // The dish speeds the ice-cream stations up while it lasts.
    OpenIceCream(level, 1, 4.0f);
    EXPECT_TRUE(ProductionBuffs::Current().chefCooking);
    EXPECT_FLOAT_EQ(level.resourceAreas[0]->resourceStations[0]->productionTime(), 4.0f * p.chefBuffFactor);

    // Lands exactly on the end: the boost is over at zero seconds left, not only below zero.
    clock->Advance(Seconds(20));
    Frame();
    EXPECT_FALSE(Saved().chefData.isCooking);
    EXPECT_EQ(Shown(timer->chronoChef), "");
    // The new wait is one full chefEatTime counted from now, unlike the doubled wait of a first
    // start.
    EXPECT_EQ(Saved().chefData.GetLeftTime(), Seconds(p.chefEatTime));
    EXPECT_FALSE(ProductionBuffs::Current().chefCooking);
    EXPECT_FLOAT_EQ(level.resourceAreas[0]->resourceStations[0]->productionTime(), 4.0f);
    // The test never saves by hand here, so the stored document can only have changed because the
    // end of cooking wrote it.
    const auto document = engine::json::Json::parse(engine::PlayerPrefs::GetString(DataManager::kPlayerDataKey));
    EXPECT_EQ(document["chefIsCooking"], false) << "the end is saved at once";
}

TEST_F(Timers, TheChefIsSummonedOnceHisWaitIsOverAndHisAreaOpen) {
    auto chef = std::make_shared<ChefDouble>();
    // Bound before Load, so that the scene finds the double when it starts.
    engine::di::ProjectContext::Get().Bind<IChefArrival>().FromInstance(chef);
    LevelManager& level = Load();
    PlayIntro();
    // Ten waits ago is well beyond the two that a first start sets, so the closed area is the only
    // thing still holding him back.
    Saved().chefData.lastTime = SecondsAgo(10 * int64_t{GameInfoManager::Parameters().chefEatTime});
    Advance(1.0f);
    EXPECT_EQ(chef->arrivals, 0) << "his area is closed";
    for (const auto& tag : level.unlockAreas)
        if (tag && tag->area == Structs::Areas::Tovi) tag->CompleteConsumer();
    Frame();
    // The first frame after the area opens only raises the flag; the summon follows a short delay
    // later, within the 0.6 s below.
    EXPECT_TRUE(Director().chefManager->waitingChef);
    EXPECT_EQ(chef->arrivals, 0);
    Advance(0.6f);
    EXPECT_EQ(chef->arrivals, 1);
    EXPECT_FALSE(Director().chefManager->waitingChef);
    // His wait is still long over, so only his presence on the floor prevents another summon.
    Advance(2.0f);
    EXPECT_EQ(chef->arrivals, 1) << "no second summon while he is on the floor";
}

TEST_F(Timers, TheChefAndTheVisitKeepTheirTimeAcrossARestartWithTheClockMovedBothWays) {
    Load();
    GameParameters& p = GameInfoManager::Parameters();
    p.chefBuffDuration = 120;
    p.arrivingDuration = 600;
    // Cooking and the visit start at the same moment, so a single clock offset describes the age
    // of both.
    Saved().chefData.InitCooking();
    Saved().supervisorData.prizeType = Prize::SpeedBurst;
    Saved().supervisorData.visitDuration = 300;
    Saved().supervisorData.InitVisit();
    // The restarts below read this document, so both records must be in the store before the first
    // of them.
    ASSERT_TRUE(Saved().SavePlayer(true));

    // What a start should find after the clock moved by the given seconds. The remaining visit
    // time is the time to the visitor's next arrival when no visit is running.
    struct Case {
        int64_t moved;  // seconds between the close and the next start
        bool cooking;
        engine::TimeSpan chefLeft;
        bool visiting;
        engine::TimeSpan visitLeft;
    };
    // Cooking lasts 120 s and the visit 300 s. After 100 s, 20 s and 200 s are left. After 400 s
    // both are over, and the next arrival, 600 s after the visit's start, is 200 s away. With the
    // clock 1000 s back, 1120 s and 1300 s are left. The chef's two columns are not read for the
    // 400 s row, which has its own checks below.
    const Case cases[] = {
        {100, true, Seconds(20), true, Seconds(200)},
        // Forward past the boost and the visit: both are over at the start.
        {400, false, engine::TimeSpan::Zero(), false, Seconds(600 - 400)},
        // Back: the time left grows beyond the full phase; nothing corrects it.
        {-1000, true, Seconds(120 + 1000), true, Seconds(300 + 1000)},
    };
    // Taken once, so each case is an offset from the same moment and the cases do not add up.
    const engine::DateTime closed = stamps::Now();
    for (const Case& c : cases) {
        clock->Set(closed + Seconds(c.moved));
        Load();
        // The end of cooking is noticed while the game runs, so one frame has to pass before the
        // records are checked.
        Frame();
        const ChefData& chef = Saved().chefData;
        const SupervisorData& visit = Saved().supervisorData;
        EXPECT_EQ(visit.visiting(), c.visiting) << c.moved;
        EXPECT_EQ(ProductionBuffs::Current().visiting, c.visiting) << c.moved;
        if (c.visiting) {
            EXPECT_EQ(visit.GetLeftTime(), c.visitLeft) << c.moved;
        }
        if (c.moved == 400) {
            // The boost's end was found and restarted the wait from now.
            EXPECT_FALSE(chef.isCooking);
            EXPECT_EQ(chef.GetLeftTime(), Seconds(p.chefEatTime));
            EXPECT_EQ(visit.GetLeftTime(), c.visitLeft) << "the next arrival counts from the visit's start";
            // Put the saved state back for the next case.
            Saved().chefData.isCooking = true;
            // The end of the boost restarted the wait and was saved, so the next case would start
            // without a cooking chef. The visit's record keeps its old stamp and needs no repair.
            Saved().chefData.lastTime = stamps::Text(closed);
            ASSERT_TRUE(Saved().SavePlayer(true));
        } else {
            EXPECT_EQ(chef.isCooking, c.cooking) << c.moved;
            EXPECT_EQ(chef.GetLeftTime(), c.chefLeft) << c.moved;
        }
    }
}

// The bar first fills over the visit and then again over the wait that follows, so the value
// depends on which of the two is running.
TEST_F(Timers, TheVisitsBarAndReminderStayInRange) {
    Load();
    GameParameters& p = GameInfoManager::Parameters();
    SupervisorData& visit = Saved().supervisorData;
    struct Case {
        int32_t arriving;
        int32_t visitDuration;
        Prize prize;
        int64_t ago;
        float percent;
    };
    // In the first row 150 of 300 s is 0.5. In the second the visit has ended and the wait lasts
    // 600 minus 300 s, of which 150 have passed, again 0.5. Where both durations are 300 s the
    // wait is zero long; the bar then reads full and no division by zero shows. A start in the
    // future is held at 0.
    const Case cases[] = {
        {600, 300, Prize::SpeedBurst, 150, 0.5f},  // half the visit
        {600, 300, Prize::SpeedBurst, 450, 0.5f},  // half the wait after it
        {600, 300, Prize::Resource, 0, 0.0f},      // a gift: the wait counts from the start, clamped
        {300, 300, Prize::Fail, 400, 1.0f},        // a wait of no length
        {600, 300, Prize::SpeedBurst, -500, 0.0f},  // a clock set back
    };
    for (const Case& c : cases) {
        p.arrivingDuration = c.arriving;
        visit.visitDuration = c.visitDuration;
        visit.prizeType = c.prize;
        visit.lastTime = SecondsAgo(c.ago);
        EXPECT_FLOAT_EQ(visit.GetLeftPercent(), c.percent) << c.ago << " s ago";
    }

    // A reminder only when more than a minute is left.
    p.arrivingDuration = 600;
    // This prize has no visit of its own, so the time left is simply 600 s less the age of the
    // stamp.
    visit.prizeType = Prize::Resource;
    // The limit is exclusive: exactly 60 s left gives no reminder, 61 s gives one with a delay of
    // 61 s.
    for (const auto& [left, scheduled] : {std::pair{60, false}, std::pair{61, true}}) {
        visit.lastTime = SecondsAgo(600 - left);
        visit.ZefNotification(true);
        EXPECT_EQ(reminders->Has("zefArrive"), scheduled) << left;
        if (scheduled) {
            EXPECT_DOUBLE_EQ(reminders->scheduled["zefArrive"], left);
        }
    }
    // The video's shortening past the wait: due at once, no reminder.
    p.accelTime = 300;
    // 400 of 600 s have passed, so 200 are left. Shortening by 300 would give minus 100; the time
    // left is held at zero and the reminder, now pointless, is cancelled.
    visit.lastTime = SecondsAgo(400);
    visit.ZefNotification(true);
    ASSERT_TRUE(reminders->Has("zefArrive"));
    visit.AccelTimer();
    EXPECT_EQ(visit.GetLeftTime(), engine::TimeSpan::Zero());
    EXPECT_FALSE(reminders->Has("zefArrive"));
}

TEST_F(Timers, AnExpeditionThatReturnedWhileClosedWaitsToBeClaimedAtTheStart) {
    LevelManager& level = Load();
    PlayIntro();
    // Two working slots give the level ice-cream earnings from which the reward is worked out.
    OpenIceCream(level, 2, 4.0f);
    GameParameters& p = GameInfoManager::Parameters();
    p.expeditionDuration = 1800;
    // Nothing in this test saves by hand, so the restarts below depend on these calls having
    // written the expedition to the store.
    Director().expeditionManager->InitExpedition(C::IceCream);
    Director().expeditionManager->ExpeditionNotification(true);
    Director().expeditionManager->GoAwayVans();
    EXPECT_DOUBLE_EQ(reminders->scheduled["expeditionArrive"], 1800.0);
    const ExpeditionData saved = Saved().currentExpedition();
    // The reward is fixed at departure from the earnings of that moment and for the chosen
    // resource, so later changes to the level do not alter it.
    EXPECT_EQ(saved.rewardAmount, Director().GetEarnings(p.expeditionProduction).iceCreams);
    const engine::DateTime closed = stamps::Now();

    // Started again with the clock set back: the trip looks longer than it is.
    clock->Set(closed - Seconds(600));
    Load();
    PlayIntro();
    // The elapsed time is minus 600 s, and 1800 plus 600 makes 2400: a clock set back lengthens
    // the trip, it does not end it.
    EXPECT_EQ(Shown(TimeController::Instance()->chronoExpedition), TavolinUtils::FormatTime(Seconds(2400)));
    EXPECT_FALSE(Saved().currentExpedition().waitingClaim);

    // Started again within the trip: the van is away and the countdown runs.
    clock->Set(closed + Seconds(600));
    Load();
    PlayIntro();
    auto timer = TimeController::Instance();
    EXPECT_EQ(Shown(timer->chronoExpedition), TavolinUtils::FormatTime(Seconds(1200)));
    EXPECT_TRUE(Director().expeditionManager->vansAway);
    // The first van belongs to ice cream; the money expedition of the next test sends the second.
    EXPECT_TRUE(Director().expeditionManager->deliveryVans[0]->isOut);
    EXPECT_EQ(expeditionMenu->opened, 0);

    // Shortened on the way: the reminder moves to the new return.
    p.expeditionFactorTime = 0.5f;
    Director().expeditionManager->SetReduceTime();
    // Half of 1800 s is 900 s counted from the departure. 600 of them have passed, so the reminder
    // is due in 300 s.
    EXPECT_DOUBLE_EQ(reminders->scheduled["expeditionArrive"], 300.0) << "at the return, not 900 s on";

    // Started again after the return: waiting, saved, claim page, no countdown.
    clock->Set(closed + Seconds(5000));
    Load();
    PlayIntro();
    EXPECT_TRUE(Saved().currentExpedition().waitingClaim);
    const auto document = engine::json::Json::parse(engine::PlayerPrefs::GetString(DataManager::kPlayerDataKey));
    EXPECT_EQ(document["expeditions"][0]["waitingClaim"], true);
    // The two earlier starts opened nothing, so this one opening comes from the start that found
    // the trip over.
    EXPECT_EQ(expeditionMenu->opened, 1);
    EXPECT_EQ(Shown(TimeController::Instance()->chronoExpedition), "");
    EXPECT_TRUE(Director().expeditionManager->alarmVFX->isPlaying());
}

TEST_F(Timers, AnExpeditionReturningDuringPlayBringsTheVanBackAndOpensTheClaim) {
    Load();
    PlayIntro();
    GameInfoManager::Parameters().expeditionDuration = 60;
    Director().expeditionManager->InitExpedition(C::Money);
    Director().expeditionManager->GoAwayVans();
    // Game time for the van to drive out. The wall clock stands still meanwhile, so the 60 s trip
    // has not begun to run down.
    Advance(3.0f);
    DeliveryVan& van = *Director().expeditionManager->deliveryVans[1];
    EXPECT_TRUE(van.isOut);
    EXPECT_NE(van.transform().localPosition(), van.initialPos);
    // Only now does the trip's time pass, with the game still running, so the return is found in a
    // frame and not at a start.
    clock->Advance(Seconds(61));
    Frame();
    EXPECT_TRUE(Saved().currentExpedition().waitingClaim);
    EXPECT_EQ(expeditionMenu->opened, 1);
    // The claim opens in the same frame as the return, while the van needs some game time to drive
    // back in.
    Advance(2.0f);
    EXPECT_FALSE(van.isOut);
    EXPECT_EQ(van.transform().localPosition(), van.initialPos);
    EXPECT_EQ(Director().expeditionManager->garageDoor->transform().localPosition(),
              Director().expeditionManager->garageDoor->initialPos)
        << "the door closes behind it";
}

// 7 times 1.5 is 10.5, paid as 10: the fraction is dropped, not rounded up. Without the multiplier
// the plain 7 is paid.
TEST_F(Timers, AMultipliedClaimPaysTheTruncatedRewardAndEndsTheExpedition) {
    LevelManager& level = Load();
    CarryAtMost(100);
    GameInfoManager::Parameters().expeditionFactorReward = 1.5f;
    struct Case {
        bool multiply;
        int32_t paid;
    };
    for (const Case& c : {Case{true, 10}, Case{false, 7}}) {
        ExpeditionData& record = Saved().currentExpedition();
        record.InitExpedition(C::Gems, 7);
        // Goes straight to the returned state, as the trip itself does not matter here.
        record.SetWaitingClaim();
        // Taken for each case, because the gems of the first are still there in the second.
        const int32_t before = Paid(level, C::Gems);
        Director().expeditionManager->ClaimReward(c.multiply);
        // Gives the paid items time to arrive before they are counted.
        Advance(2.0f);
        EXPECT_EQ(Paid(level, C::Gems) - before, c.paid) << c.multiply;
        EXPECT_FALSE(record.expeditionInProgress());
        // With the amount cleared, the finished record has no reward left to pay.
        EXPECT_EQ(record.rewardAmount, 0);
        EXPECT_FALSE(reminders->Has("expeditionArrive"));
    }
}

TEST_F(Timers, PlayTimeCountsGameTimeOverTheTimeScaleAndPlacesPilesPastTheGate) {
    auto spawner = std::make_shared<SpawnerDouble>();
    engine::di::ProjectContext::Get().Bind<IBonusPileSpawner>().FromInstance(spawner);
    LevelManager& level = Load();
    GameParameters& p = GameInfoManager::Parameters();
    // The counters advance by game time divided by this, so 4 s of frames count as 2.
    p.timeScale = 2.0f;
    p.extraResourcesDuration = 3;
    p.extraResourcesStationDelay = 2;
    auto timer = TimeController::Instance();
    ASSERT_TRUE(timer->ready) << "the level's set-up starts the counters";
    Advance(4.0f);
    EXPECT_NEAR(timer->_extraResourcesShowTime, 2.0f, 0.05f);
    EXPECT_NEAR(timer->_extraResourcesStationShowTime, 2.0f, 0.05f);
    // The station counter has reached its delay of 2 by now, so the closed areas alone keep the
    // offer away.
    EXPECT_FALSE(timer->CheckShowExtraResourcesStationPopUp()) << "the first two areas are closed";
    Advance(4.0f);
    // The counter is at about 4 and past its duration of 3, but the pile is held back, and the
    // counter is not reset while it waits.
    EXPECT_EQ(spawner->piles, 0);

    // The gate asks for the first two areas, so both are opened here, each with its first slot.
    level.unlockAreas[0]->CompleteConsumer();
    level.resourceAreas[0]->SlotPriceTag(0)->CompleteConsumer();
    for (const auto& tag : level.unlockAreas)
        if (tag && tag->area == Structs::Areas::MoneyStation) tag->CompleteConsumer();
    level.resourceAreas[1]->SlotPriceTag(0)->CompleteConsumer();
    Frame();
    EXPECT_EQ(spawner->piles, 1) << "the counter had passed the duration";
    // Placing a pile starts its counter over, so the next one needs the full duration again.
    EXPECT_LT(timer->_extraResourcesShowTime, 0.1f);
    EXPECT_TRUE(timer->CheckShowExtraResourcesStationPopUp());
    // Watching the ad for this offer uses it up, and it has to wait for its delay again.
    EventsManager::CastOnWatchAd(true, "EXTRA_RESOURCES_STATION");
    EXPECT_FALSE(timer->CheckShowExtraResourcesStationPopUp());
    // 6.1 s of frames count as 3.05, just past the duration of 3, so exactly one more pile
    // appears.
    Advance(6.1f);
    EXPECT_EQ(spawner->piles, 2);
    timer->OnGetExtraResources();
    // Taking the resources sets the counter to exactly zero, so the wait for the next pile runs
    // from that moment.
    EXPECT_EQ(timer->_extraResourcesShowTime, 0.0f);
}

}  // namespace
