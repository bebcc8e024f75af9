// The visitor's panel in the game scene, on a fake wall clock and a seeded
// generator: the pages' cycle and their hold of the player, the countdown's
// shorter wait for a video, the roulette's stop rule, its prizes and the
// second spin, and a prize list unfit to spin.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/bound.h"
#include "core/events_manager.h"
#include "engine/di/project_context.h"
#include "engine/async/task.h"
#include "engine/random.h"
#include "floor/characters/supervisor_character.h"
#include "flow/timers_fixture.h"
#include "services/i_ads_rv_displayer.h"
#include "support/rewarded_ad_double.h"
#include "ui/panels/menu_director.h"
#include "ui/panels/panel_supervisor.h"
#include "ui/panels/panel_templates.h"
#include "ui/widgets/ui_templates.h"

namespace {

using namespace game;
using Prize = RoulettePrizesInfo::PrizeTypes;
using Page = PanelSupervisor::SupervisorPanels;
using Step = PanelSupervisor::RouletteSteps;
using timers_testing::TimersScene;

// Stands in for the walking figure and keeps the panel's orders in sequence, so tests can compare
// the whole list or only its last entry. A new method must push a word of its own.
class FigureDouble : public ISupervisorCharacter {
public:
    std::vector<std::string> calls;
    void Setup(bool withRoulette) override { calls.push_back(withRoulette ? "Setup(roulette)" : "Setup"); }
    void InitWalkWaypoints() override { calls.push_back("Patrol"); }
    void GoBack() override { calls.push_back("GoBack"); }
};

// The boosts raised on the hub.
struct BuffLog {
    std::vector<std::pair<Structs::BuffType, bool>>* seen = nullptr;
    void Heard(Structs::BuffType buff, bool on) { seen->emplace_back(buff, on); }
};

// Loads the game scene with doubles for the video service and the figure, then drives the
// visitor's panel through its public members. Tests begin after the intro, before they set the
// panel up themselves.
class VisitorPanel : public TimersScene {
protected:
    void SetUp() override {
        // Before the container is built, so that its installers answer the scene's panels.
        RegisterUiTemplates();
        InstallPanels();
        TimersScene::SetUp();
        auto& container = engine::di::ProjectContext::Get();
        container.Bind<IAdsRVDisplayer>().FromInstance(ads);
        container.Bind<ISupervisorCharacter>().FromInstance(figure);
        EventsManager::OnApplyBuff += EventsManager::ActionEventBuffType(&heard, &BuffLog::Heard);
        level = &Load();
        PlayIntro();
        // A missing director gives null here instead of a crash. The fatal assertions below then
        // end the set-up, and GoogleTest doesn't run the test body after that.
        panel = MenuDirector::instance ? MenuDirector::instance->panelSupervisor.TryGet() : nullptr;
        ASSERT_NE(panel, nullptr);
        visitor = dynamic_cast<PanelSupervisor*>(panel);
        ASSERT_NE(visitor, nullptr);
    }

    // The three station areas open, so the panel shows at its set-up.
    void OpenStations() {
        for (auto& tag : level->unlockAreas)
            if (tag && (tag->area == Structs::Areas::SorbelloStation || tag->area == Structs::Areas::MoneyStation ||
                        tag->area == Structs::Areas::GemsStation))
                tag->CompleteConsumer();
    }
    // The panel set up with its wait over, so the visitor arrives.
    void Arrive() {
        OpenStations();
        // Two fields choose the page. The time makes the wait count as over, and Resource isn't a
        // lasting prize, so no running visit takes the party-timer page instead. After a fresh
        // InitVisit() the same prize leads to ArrivingPanel.
        Saved().supervisorData.lastTime = SupervisorData::FirstLastTime();
        Saved().supervisorData.prizeType = Prize::Resource;
        visitor->Setup(0.0f);
        Advance(0.5f);
        // A fatal assertion in a helper returns from the helper only. The test that called it runs
        // on, so later failures there may just follow from this one.
        ASSERT_TRUE(visitor->ready);
        Frame();
        ASSERT_EQ(visitor->currentPanel, Page::ArrivedPanel);
    }
    // Arrived, the visit started and the chat pressed on to the spinning wheel.
    void Spin() {
        Arrive();
        visitor->ActionStartSupervisionButton();
        visitor->RouletteNextStepAction();
        visitor->RouletteNextStepAction();
        ASSERT_EQ(visitor->currentRouletteStep, Step::SpinRoulette);
        ASSERT_TRUE(visitor->_spinning);
    }
    // Stops the wheel and waits out its longest slow-down and settle.
    void StopAndWait() {
        visitor->StopSpin();
        // The time must exceed the longest slow-down plus the settle. Callers check the prize
        // straight afterwards, and too short a wait would find the wheel still turning.
        Advance(5.1f);
    }

    std::shared_ptr<testing_support::RewardedAdDouble> ads = std::make_shared<testing_support::RewardedAdDouble>();
    std::shared_ptr<FigureDouble> figure = std::make_shared<FigureDouble>();
    std::vector<std::pair<Structs::BuffType, bool>> buffs;
    BuffLog heard{&buffs};
    LevelManager* level = nullptr;
    PanelTransitions* panel = nullptr;
    PanelSupervisor* visitor = nullptr;
};

// StopSegment() scales the offset, a share of a full turn, by the number of segments and rounds.
// With 8 segments 0.30 gives 2.4 and so 2, while the halves 2.5 and 3.5 go to the even 2 and 4. An
// offset of 0.99 gives 7.92 and so 8, one past the last index, so whoever uses the result has to
// allow for that.
TEST(VisitorRoulette, TheWheelSettlesOnTheNearestSegmentBoundaryHalvesToEven) {
    struct Case {
        float offset;
        int32_t segment;
    };
    // 0.3125 and 0.4375 are exact in binary, so times 8 they hit the halves exactly and really
    // test the tie.
    for (const Case c : {Case{0.30f, 2}, Case{0.3125f, 2}, Case{0.4375f, 4}, Case{0.99f, 8}, Case{0.0f, 0}})
        EXPECT_EQ(PanelSupervisor::StopSegment(c.offset, 8), c.segment) << c.offset;
}

TEST(VisitorRoulette, APrizeListUnfitToSpinIsNamed) {
    CharacterChatInfo chats;
    chats.chats.resize(8);
    const std::vector<RoulettePrizesInfo::RoulettePrize> wheel{{Prize::Resource, CoinType::IceCream, 60, 2}};
    RoulettePrizesInfo fit, noRepeat, badChat;
    // The fit wheel goes first as the control. The bad inputs below differ from it in a single
    // point, so a refusal has one possible cause.
    fit.prizes = fit.resourcePrizes = wheel;
    EXPECT_EQ(PanelSupervisor::CheckPrizes(&fit, &chats), "");

    noRepeat.prizes = wheel;
    badChat.prizes = badChat.resourcePrizes = wheel;
    // Eight chats have the indices 0 to 7, so 8 is the first one out of range.
    badChat.prizes[0].chatId = 8;
    CharacterChatInfo shortChats;
    shortChats.chats.resize(7);
    EXPECT_NE(PanelSupervisor::CheckPrizes(nullptr, &chats), "");
    EXPECT_NE(PanelSupervisor::CheckPrizes(&noRepeat, &chats), "");
    EXPECT_NE(PanelSupervisor::CheckPrizes(&badChat, &chats), "");
    EXPECT_NE(PanelSupervisor::CheckPrizes(&fit, &shortChats), "");
}

TEST_F(VisitorPanel, ThePanelShowsOnlyOnceTheStationsAreOpenAndARunningVisitActsAgain) {
    // The floor's set-up call, as the first press makes it.
    IVisitorPanel* setup = FindBound<IVisitorPanel>();
    ASSERT_NE(setup, nullptr);
    setup->Setup(0.0f);
    Advance(0.5f);
    EXPECT_FALSE(visitor->ready);
    EXPECT_FALSE(visitor->gameObject().activeSelf());

    // A restart during a freeze: the party-timer page, the figure patrols, the freeze again.
    SupervisorData& visit = Saved().supervisorData;
    // A lasting prize, its length in seconds and InitVisit() together make a visit that is running
    // now. They must be in the record before Setup() reads it.
    visit.prizeType = Prize::Fail;
    visit.visitDuration = 300;
    visit.InitVisit();
    OpenStations();
    buffs.clear();
    setup->Setup(0.0f);
    Advance(0.5f);
    EXPECT_TRUE(visitor->ready);
    EXPECT_EQ(visitor->currentPanel, Page::PartyTimerPanel);
    EXPECT_EQ(figure->calls, (std::vector<std::string>{"Setup", "Patrol"}));
    EXPECT_EQ(buffs, (std::vector<std::pair<Structs::BuffType, bool>>{{Structs::BuffType::FrozenBurst, true}}));

    // The visit's end lifts the boosts and says goodbye.
    clock->Set(stamps::Now() + engine::TimeSpan::FromSeconds(301));
    Frame();
    EXPECT_EQ(visitor->currentPanel, Page::ArrivingPanel);
    EXPECT_EQ(figure->calls.back(), "GoBack");
    EXPECT_FALSE(visitor->holdsPlayer());
}

TEST_F(VisitorPanel, TheArrivalHoldsThePlayerAndStartsTheVisitOnceWithNoPrizeUntilTheWheelStops) {
    // An old lasting prize in the record.
    Saved().supervisorData.visitDuration = 300;
    Arrive();
    EXPECT_TRUE(visitor->holdsPlayer());
    EXPECT_EQ(Player().statePlayer, PlayerManager::StatePlayer::Blocked);

    // The press before the timed start: the visit starts once.
    visitor->ActionStartSupervisionButton();
    const std::string started = Saved().supervisorData.lastTime;
    EXPECT_EQ(visitor->currentPanel, Page::Roulette);
    EXPECT_EQ(Saved().supervisorData.prizeType, Prize::None);
    EXPECT_FALSE(Saved().supervisorData.visiting());
    // The reminder counts the whole wait from now, not the old prize's length.
    ASSERT_TRUE(reminders->Has("zefArrive"));
    EXPECT_DOUBLE_EQ(reminders->scheduled["zefArrive"], GameInfoManager::Parameters().arrivingDuration);
    // The wall clock moves before the timed start comes due. Without this a second start could
    // write the same time again, and the comparison with started would miss it.
    clock->Set(stamps::Now() + engine::TimeSpan::FromSeconds(3));
    Advance(2.5f);
    EXPECT_EQ(Saved().supervisorData.lastTime, started);
    EXPECT_EQ(visitor->currentRouletteStep, Step::ZefRandom);
}

TEST_F(VisitorPanel, TheVisitorsPagesNeverReleaseAPlayerAnotherPanelHolds) {
    auto& other = engine::GameObject::Create("Other").AddComponent<PanelTransitions>();
    other.HoldPlayer(true);
    Arrive();
    visitor->ActionStartSupervisionButton();
    visitor->currentRouletteStep = Step::Bye;
    visitor->RouletteNextStepAction();
    EXPECT_EQ(visitor->currentPanel, Page::ArrivingPanel);
    EXPECT_EQ(Player().statePlayer, PlayerManager::StatePlayer::Blocked);
    // This one release frees the player, which shows that the visitor's own hold had already gone
    // with its page.
    other.ReleasePlayer();
    EXPECT_NE(Player().statePlayer, PlayerManager::StatePlayer::Blocked);
}

TEST_F(VisitorPanel, TheShorterWaitComesOnlyForAWatchedVideoAndOnePressAtATime) {
    SupervisorData& visit = Saved().supervisorData;
    visit.prizeType = Prize::Resource;
    visit.InitVisit();
    OpenStations();
    visitor->Setup(0.0f);
    Advance(0.5f);
    ASSERT_EQ(visitor->currentPanel, Page::ArrivingPanel);
    const int32_t accel = GameInfoManager::Parameters().accelTime;
    struct Case {
        const char* name;
        bool answer;
        int64_t shortened;
    };
    for (const Case c : {Case{"skipped", false, 0}, Case{"watched", true, accel}}) {
        // Taken anew in each round. The fake wall clock stands still during the frames, so the
        // change comes from the video alone and is compared exactly: 0 when skipped, accelTime
        // seconds when watched.
        const engine::TimeSpan before = visit.GetLeftTime();
        visitor->ActionAccelButton();
        // Pending: a second press shows no second video.
        visitor->ActionAccelButton();
        EXPECT_EQ(ads->placements.back(), PanelSupervisor::kAccelPlacement) << c.name;
        const size_t shown = ads->placements.size();
        // Completes the answer the panel is waiting for; the two frames let the panel act on it.
        // Both presses must come earlier, while the answer is still open.
        ads->answer.SetResult(c.answer);
        Frame(2);
        EXPECT_EQ(ads->placements.size(), shown) << c.name;
        EXPECT_FALSE(visitor->adPending) << c.name;
        EXPECT_EQ((before - visit.GetLeftTime()).TotalSeconds(), static_cast<double>(c.shortened)) << c.name;
    }
    // Four presses in two rounds, but two videos. This total is what catches a second video from a
    // pending press, since shown is read after both presses.
    EXPECT_EQ(ads->placements.size(), 2u);
}

TEST_F(VisitorPanel, AStoppedWheelGivesItsPrizeAndAFreezeOrCostumeGivesTheOneThreeOn) {
    struct Case {
        int32_t segment;
        Prize prize;
        int32_t duration;
    };
    // The shipped first wheel: 0 a gift, 1 the costume, 2 the freeze, 3 and 6 speed.
    const Case cases[] = {{1, Prize::Resource, 0}, {2, Prize::Resource, 0}, {3, Prize::SpeedBurst, 120},
                          {9, Prize::Resource, 0}};
    const auto& shipped = visitor->roulettePrizesInfo->prizes;
    // The cases are tied to positions on this wheel. From the costume at 1 the prize is the one at
    // 1 + 3 = 4, from the freeze at 2 it is the one at 5, and both are gifts without a duration.
    // Segment 9 lies past the last index and must still give a prize.
    ASSERT_EQ(shipped.size(), 8u);
    for (const Case& c : cases) {
        visitor->_repeat = false;
        // Cleared in each round, or the 120 from segment 3 could still stand in the record when
        // segment 9 is checked.
        Saved().supervisorData.visitDuration = 0;
        visitor->SetReward(c.segment);
        EXPECT_EQ(visitor->_firstPrize.prizeType, c.prize) << c.segment;
        EXPECT_EQ(Saved().supervisorData.prizeType, c.prize) << c.segment;
        EXPECT_EQ(Saved().supervisorData.visitDuration, c.duration) << c.segment;
    }

    // A freeze near the wheel's end takes the prize round to its start.
    auto& prizes = visitor->roulettePrizesInfo->prizes;
    // The list is changed in place, so the copy serves twice: it is written back at the end, and
    // it holds the prize expected from 6 + 3 = 9, which wraps to 9 - 8 = 1.
    const auto saved = prizes;
    prizes[6].prizeType = Prize::Fail;
    visitor->SetReward(6);
    EXPECT_EQ(visitor->_firstPrize.coinType, saved[1].coinType);
    EXPECT_EQ(visitor->_firstPrize.amount, saved[1].amount);
    prizes = saved;
}

TEST_F(VisitorPanel, EachPrizeActsOnTheFloor) {
    auto& info = *visitor->roulettePrizesInfo;
    const auto saved = info.prizes;
    struct Case {
        Prize prize;
        std::vector<std::pair<Structs::BuffType, bool>> buffs;
    };
    const Case cases[] = {{Prize::SpeedBurst, {{Structs::BuffType::SpeedBurst, true}}},
                          {Prize::Fail, {{Structs::BuffType::FrozenBurst, true}}},
                          {Prize::Zef, {}}};
    for (const Case& c : cases) {
        buffs.clear();
        visitor->_repeat = false;
        // Called directly, because SetReward() would swap a freeze for the prize three on. The
        // third value, 300, is the one that ends up as visitDuration.
        visitor->ApplyReward({c.prize, CoinType::IceCream, 300, 3});
        EXPECT_EQ(buffs, c.buffs);
        EXPECT_EQ(Saved().supervisorData.prizeType, c.prize);
        EXPECT_EQ(Saved().supervisorData.visitDuration, 300);
    }
    info.prizes = saved;

    // A gift goes to the player; a second spin's gift leaves the visit's prize alone.
    const int32_t before = Paid(*level, CoinType::Gems);
    visitor->_repeat = true;
    Saved().supervisorData.prizeType = Prize::SpeedBurst;
    visitor->ApplyReward({Prize::Resource, CoinType::Gems, 0, 2});
    Advance(3.0f);
    EXPECT_EQ(Saved().supervisorData.prizeType, Prize::SpeedBurst);
    RoulettePrizesInfo::RoulettePrize gift{Prize::Resource, CoinType::Gems, 0, 2};
    EXPECT_EQ(Paid(*level, CoinType::Gems) - before, gift.realAmount());
}

TEST_F(VisitorPanel, ASeededSpinStopsOnTheSameSegmentAndASecondSpinTakesTheRepeatWheel) {
    std::vector<int32_t> landed;
    for (int run = 0; run < 2; ++run) {
        // Both runs have the same seed, the same presses and the same number of frames before the
        // stop. A change to one of these inside the loop could move the landing segment.
        engine::Random::InitState(11);
        Spin();
        Frame(30);
        StopAndWait();
        EXPECT_EQ(visitor->currentRouletteStep, Step::GetReward);
        EXPECT_NE(Saved().supervisorData.prizeType, Prize::None);
        // Packs type and amount into one number, so type 2 with amount 60 would give 2060. Amounts
        // from 0 to 999 keep different prizes apart.
        landed.push_back(static_cast<int32_t>(visitor->_firstPrize.prizeType) * 1000 + visitor->_firstPrize.amount);
        // The reset between the runs: a fresh arrival.
        visitor->currentRouletteStep = Step::Bye;
        visitor->RouletteNextStepAction();
    }
    EXPECT_EQ(landed[0], landed[1]);

    // This spin stops without the thirty frames of the runs above, so it may land elsewhere. The
    // prize is therefore read later, and the ending is checked for either kind.
    engine::Random::InitState(11);
    Spin();
    StopAndWait();
    visitor->RouletteNextStepAction();
    ASSERT_EQ(visitor->currentRouletteStep, Step::VideoRepeat);
    EXPECT_FALSE(visitor->noThanksButton->activeSelf());
    Advance(3.1f);
    EXPECT_TRUE(visitor->noThanksButton->activeSelf());

    // A skipped video spins nothing; a watched one spins the repeat wheel.
    visitor->ActionRepeatSpinButton();
    ads->answer.SetResult(false);
    Frame(2);
    EXPECT_FALSE(visitor->_spinning);
    const Prize firstPrize = Saved().supervisorData.prizeType;
    visitor->ActionRepeatSpinButton();
    EXPECT_EQ(ads->placements.back(), PanelSupervisor::kRepeatPlacement);
    ads->answer.SetResult(true);
    Frame(2);
    EXPECT_TRUE(visitor->_repeat);
    EXPECT_TRUE(visitor->_spinning);
    EXPECT_EQ(visitor->rouletteImage.TryGet(), visitor->repeatRoulettePrizes.TryGet());
    StopAndWait();
    EXPECT_EQ(visitor->_repeatPrize.prizeType, Prize::Resource);
    EXPECT_EQ(Saved().supervisorData.prizeType, firstPrize) << "only the first spin's prize is the visit's";
    visitor->RouletteNextStepAction();
    // After a gift the visitor says goodbye, while a lasting prize starts the party timer and
    // sends the figure on patrol.
    if (firstPrize == Prize::Resource) {
        EXPECT_EQ(visitor->currentRouletteStep, Step::Bye);
    } else {
        EXPECT_EQ(visitor->currentPanel, Page::PartyTimerPanel);
        EXPECT_EQ(figure->calls.back(), "Patrol");
    }
}

}  // namespace
