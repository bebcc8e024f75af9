// The ad services over the fake network, bound the way the app binds them:
// rewarded outcomes, one show at a time, late rewards, shows that never
// report, retries of loads and of the initialisation, consent, app-open and
// interstitial failures. Real time moves with the frames.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/async/task.h"
#include "engine/di/container.h"
#include "engine/di/project_context.h"
#include "engine/sdk/fake_ad_network.h"
#include "services/ads_bases.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "services/ad_auto_show.h"
#include "services/game_module_ads.h"
#include "services/mediation_ads.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

using engine::AdKind;
using Outcome = engine::FakeAdNetwork::Outcome;
using LoadResult = engine::FakeAdNetwork::LoadResult;

// Waits on a task's outcome without blocking the frames.
struct Awaited {
    // Empty means the task is still pending, which is a different outcome from false: a show that
    // ended without paying.
    std::optional<bool> result;
};
// The record is taken by value, so the coroutine's own copy keeps it alive even if the test drops
// its pointer before the task ends. The caller discards the returned task, so the wait has to run
// on without an owner.
engine::Task<> Await(engine::Task<bool> task, std::shared_ptr<Awaited> into) { into->result = co_await task; }

// Scripts for the first load or initialisation have to be set on the network before Start(),
// because both requests are made while it runs. Later scripts can be set between frames.
class Ads : public testing_support::EngineTest {
protected:
    void SetUp() override {
        network = std::make_shared<engine::FakeAdNetwork>();
        // Installers are static state of the project context, so the list is emptied first; one
        // left over from another test would otherwise bind here too.
        engine::di::ProjectContext::ClearInstallers();
        // The lambda copies the shared pointer, so the services and the test hold the same fake:
        // what a test scripts on the network is what the services meet, and what they ask for
        // shows up in its records.
        engine::di::ProjectContext::AddInstaller([n = network](engine::di::Container& container) {
            container.Bind<engine::IAdMediation>().FromInstance(n);
        });
        engine::di::ProjectContext::AddInstaller(GameModuleAds::InstallBindings);
    }
    // Without this the installers would outlive the test, and with them the captured network.
    void TearDown() override { engine::di::ProjectContext::ClearInstallers(); }

    engine::di::Container& Container() { return engine::di::ProjectContext::Get(); }
    IAdsManager& Manager() { return Container().Resolve<IAdsManager>(); }
    IAdsRVDisplayer& Rewarded() { return Container().Resolve<IAdsRVDisplayer>(); }

    // The container built, the initializer's first second waited, the
    // network's answers heard.
    void Start() {
        Container();
        // The extra tenth of a second leaves frames for the answers. The game clock then stands
        // near 1.1 s, the point from which the retry tests count.
        Advance(1.1f);
    }

    // Starts the show and returns without running a frame. The caller must advance the frames
    // before it reads the result, and may hold several pending shows at once.
    std::shared_ptr<Awaited> Show(IAdsDisplayer& displayer, const std::string& placement) {
        auto awaited = std::make_shared<Awaited>();
        Await(displayer.DisplayAd(placement), awaited);
        return awaited;
    }

    // Counts the load requests that reached the network, failed ones included; each comparison
    // adds 0 or 1.
    size_t Loads(AdKind kind) const {
        size_t n = 0;
        for (const auto& load : network->loads) n += load.kind == kind;
        return n;
    }

    std::shared_ptr<engine::FakeAdNetwork> network;
};

TEST_F(Ads, EveryServiceResolvesToOneObjectAndStartsWithEachKindLoaded) {
    Start();
    // Equal addresses prove that both resolutions gave one object. Separate objects would each
    // keep their own state, so a show pending in one would not hold back the other.
    EXPECT_EQ(&Rewarded(), &Container().Resolve<IAdsRVDisplayer>());
    EXPECT_EQ(&Manager(), &Container().Resolve<IAdsManager>());
    EXPECT_TRUE(Manager().Initialized());
    EXPECT_TRUE(Manager().IsRVLoaded());
    EXPECT_TRUE(Manager().IsIVLoaded());
    EXPECT_TRUE(Manager().IsAOALoaded());
    EXPECT_TRUE(log.Contains("[ADS] Mediation initialized successfully"));
}

// One scripted outcome and the result the display task must give for it; the name only labels a
// failing case.
struct RewardCase {
    const char* name;
    Outcome outcome;
    bool paid;
};
// The last row is the delicate one: the reward arrives after the close and must still pay, so a
// close alone cannot settle the task as false at once.
const RewardCase kRewardCases[] = {
    {"watched to the reward", Outcome::EarnAndClose(), true},
    {"closed early", Outcome::CloseWithoutReward(), false},
    {"failed to open", Outcome::FailToOpen(engine::ad_error::kNotLoaded), false},
    {"rewarded just after the close", Outcome::CloseThenEarn(), true},
};

TEST_F(Ads, ARewardedShowPaysOnlyWhenTheAdWasWatched) {
    Start();
    // The cases share one container and run one after another, so every case also depends on the
    // previous one having left a loaded ad and no pending show.
    for (const auto& c : kRewardCases) {
        network->ScriptShow(AdKind::Rewarded, c.outcome);
        // The totals run on across the cases, so they are compared with their values just before
        // the show: the fourth case takes the amount from 3 to 4.
        const int32_t shown = Manager().DisplayedRVAmount();
        const size_t loads = Loads(AdKind::Rewarded);
        auto awaited = Show(Rewarded(), "RESOURCES_STATION");
        // Long enough for a reward that follows the close to be heard, and for the replacement ad
        // to load.
        Advance(1.5f);
        // An assertion rather than an expectation, because the next line dereferences the
        // optional.
        ASSERT_TRUE(awaited->result.has_value()) << c.name;
        EXPECT_EQ(*awaited->result, c.paid) << c.name;
        // The show that fails to open counts as displayed too.
        EXPECT_EQ(Manager().DisplayedRVAmount(), shown + 1) << c.name;
        // A new ad is asked for after every close and open failure.
        EXPECT_EQ(Loads(AdKind::Rewarded), loads + 1) << c.name;
        EXPECT_TRUE(Manager().IsRVLoaded()) << c.name;
    }
}

TEST_F(Ads, ARewardedRequestWithoutAnAdIsRefusedAsNotCached) {
    // Set before Start(), which makes the first load request; scripted afterwards, the ad would
    // already be there.
    network->ScriptLoad(AdKind::Rewarded, LoadResult::Fail());
    Start();
    auto awaited = Show(Rewarded(), "RESOURCES_SHOP");
    // One frame is enough, since a refusal has no network answer to wait for.
    Frame();
    ASSERT_TRUE(awaited->result.has_value());
    EXPECT_FALSE(*awaited->result);
    EXPECT_TRUE(log.Contains("DisplayAdAttemp: PlacementName = RESOURCES_SHOP, Reason = NotCached"));
    EXPECT_EQ(Manager().DisplayedRVAmount(), 0);
    // The refusal comes before the network is asked to show anything, so a refused press leaves no
    // trace there.
    EXPECT_TRUE(network->shows.empty());
}

TEST_F(Ads, ASecondPressWhileAShowIsPendingIsRefusedSoTheRewardPaysOnce) {
    Start();
    // The show opens and then stays silent until FinishShow, which keeps its task pending for as
    // long as the test needs.
    network->ScriptShow(AdKind::Rewarded, Outcome::OpenAndWait());
    auto first = Show(Rewarded(), "RESOURCES_STATION");
    // The next ad is there already, so only the pending show can refuse.
    network->Load(AdKind::Rewarded, "rv-main");
    Frame(2);
    // Guards the meaning of the test: with no ad loaded, the second press would be refused for
    // that reason and the pending show would prove nothing.
    ASSERT_TRUE(Manager().IsRVLoaded());
    auto second = Show(Rewarded(), "RESOURCES_STATION");
    Frame(2);
    ASSERT_TRUE(second->result.has_value());
    EXPECT_FALSE(*second->result);
    // Refusing the second press must not settle the first one's task, which still waits for its
    // own close.
    EXPECT_FALSE(first->result.has_value());
    ASSERT_TRUE(network->FinishShow(true));
    Frame(2);
    ASSERT_TRUE(first->result.has_value());
    EXPECT_TRUE(*first->result);
    // Two presses, one show at the network and one in the count: the refused press is not counted.
    EXPECT_EQ(network->shows.size(), 1u);
    EXPECT_EQ(Manager().DisplayedRVAmount(), 1);
}

TEST_F(Ads, AShowThatNeverReportsEndsFalseAfterTheLimitAndFreesTheNextShow) {
    Start();
    network->ScriptShow(AdKind::Rewarded, Outcome::OpenAndWait());
    auto stuck = Show(Rewarded(), "RESOURCES_FLOOR");
    // The two advances bracket the limit: still pending 119 s after the show, ended by 120.5 s.
    Advance(119.0f);
    EXPECT_FALSE(stuck->result.has_value());
    Advance(1.5f);
    ASSERT_TRUE(stuck->result.has_value());
    EXPECT_FALSE(*stuck->result);
    // The network's late close pays nobody and brings a new ad.
    network->FinishShow(true);
    // Gives the load that follows the late close time to be answered; the next show needs that ad.
    Frame(2);
    network->ScriptShow(AdKind::Rewarded, Outcome::EarnAndClose());
    auto next = Show(Rewarded(), "RESOURCES_FLOOR");
    Frame(3);
    ASSERT_TRUE(next->result.has_value());
    EXPECT_TRUE(*next->result);
    // The stuck show and the one after it: the limit freed the displayer without sending anything
    // more to the network.
    EXPECT_EQ(network->shows.size(), 2u);
}

TEST_F(Ads, AFailedLoadIsRetriedAfterAGrowingDelay) {
    // The scripted failure stays in force until it is replaced, so it fails the first load and the
    // first retry alike.
    network->ScriptLoad(AdKind::Rewarded, LoadResult::Fail());
    Start();
    EXPECT_FALSE(Manager().IsRVLoaded());
    EXPECT_EQ(Loads(AdKind::Rewarded), 1u);
    // 2 s, then 4 s.
    Advance(1.9f);
    // From about 1.1 s the clock has reached about 3.0 s, just short of 2 s after the failed load.
    EXPECT_EQ(Loads(AdKind::Rewarded), 1u);
    Advance(0.2f);
    // At about 3.2 s the first retry has been made, and it has failed as well.
    EXPECT_EQ(Loads(AdKind::Rewarded), 2u);
    // Changed only after the second failure, so that the third request is the first to succeed.
    network->ScriptLoad(AdKind::Rewarded, LoadResult::Succeed());
    Advance(3.8f);
    // The doubled delay counts from the second failure: at about 7.0 s the 4 s are not quite over,
    // and the 0.3 s that follow carry the clock past them.
    EXPECT_EQ(Loads(AdKind::Rewarded), 2u);
    EXPECT_FALSE(Manager().IsRVLoaded());
    Advance(0.3f);
    EXPECT_EQ(Loads(AdKind::Rewarded), 3u);
    EXPECT_TRUE(Manager().IsRVLoaded());
}

TEST_F(Ads, AFailedInitialisationLogsFailedStaysUninitialisedAndIsRetried) {
    network->ScriptInitialize(false);
    Start();
    EXPECT_TRUE(log.Contains("initialization failed"));
    EXPECT_FALSE(Manager().Initialized());
    // No ad is ready while the initialisation has not succeeded; the loads come after it.
    EXPECT_FALSE(Manager().IsRVLoaded());
    network->ScriptInitialize(true);
    // Covers both the wait before the second attempt and the loads that a successful
    // initialisation sets off.
    Advance(2.1f);
    EXPECT_EQ(network->initializations.size(), 2u);
    EXPECT_TRUE(Manager().Initialized());
    EXPECT_TRUE(Manager().IsRVLoaded());
}

TEST_F(Ads, SettingsThatCannotWorkCountAsAFailedInitialisation) {
    auto broken = std::make_unique<engine::AdSettingsAsset>();
    // The empty app key is what makes these settings unusable. They are registered before Start()
    // so that the first attempt already meets them.
    broken->appKey.clear();
    engine::Resources::Register<engine::AdSettingsAsset>("Ads/AdSettings", std::move(broken));
    Start();
    EXPECT_TRUE(log.Contains("initialization failed"));
    EXPECT_FALSE(Manager().Initialized());
    // Unlike a failure scripted at the network, which records an attempt, unusable settings are
    // turned down before the network is called.
    EXPECT_TRUE(network->initializations.empty());
}

TEST_F(Ads, TheConsentIsTheSettingsOrThePlayersAnswerNeverAssumed) {
    // The first attempt is made to fail so that there is a second one, whose consent can be
    // compared with the first.
    network->ScriptInitialize(false);
    Start();
    ASSERT_EQ(network->initializations.size(), 1u);
    EXPECT_FALSE(network->initializations[0].hasUserConsent);
    // SetPrivacyAnswer is called on the concrete class. The cast gives null if another initializer
    // is bound, and the assertion then stops the test before the pointer is used.
    auto* initializer = dynamic_cast<MediationInitializer*>(&Container().Resolve<IAdsInitializer>());
    ASSERT_NE(initializer, nullptr);
    // The answer arrives between the attempts, so the retry has to read it afresh; repeating the
    // values of the first attempt would send no consent.
    initializer->SetPrivacyAnswer(true, false, true);
    network->ScriptInitialize(true);
    Advance(2.1f);
    ASSERT_EQ(network->initializations.size(), 2u);
    EXPECT_TRUE(network->initializations[1].hasUserConsent);
    EXPECT_TRUE(network->initializations[1].doNotSell);
}

TEST_F(Ads, AnAppOpenAdEndsItsWaitAtItsCloseOrWhenItFailsToOpen) {
    Start();
    auto& appOpen = Container().Resolve<IAdsAOADisplayer>();
    // Nothing is scripted for this show, so it takes the fake's default outcome, which opens and
    // closes the ad.
    auto closed = Show(appOpen, "SplashAd");
    Frame(3);
    ASSERT_TRUE(closed->result.has_value());
    EXPECT_TRUE(*closed->result);
    network->ScriptShow(AdKind::AppOpen, Outcome::FailToOpen(engine::ad_error::kNotLoaded));
    auto failed = Show(appOpen, "SplashAd");
    Frame(3);
    ASSERT_TRUE(failed->result.has_value());
    EXPECT_FALSE(*failed->result);
    // Both shows count, including the one that failed to open.
    EXPECT_EQ(Manager().DisplayedAOAAmount(), 2);
}

// A missing ad must still complete the task, since a caller awaiting it would otherwise hang; the
// show is neither counted nor sent to the network.
TEST_F(Ads, AnInterstitialWithoutAnAdCompletesFalseAndCountsNothing) {
    network->ScriptLoad(AdKind::Interstitial, LoadResult::Fail());
    Start();
    auto awaited = Show(Container().Resolve<IAdsIVDisplayer>(), "Default");
    Frame();
    ASSERT_TRUE(awaited->result.has_value());
    EXPECT_FALSE(*awaited->result);
    EXPECT_EQ(Manager().DisplayedIVAmount(), 0);
    EXPECT_TRUE(network->shows.empty());
}

TEST_F(Ads, AnInterstitialIsPacedByTheLargerGapSinceTheLastInterstitialAndRewardedAd) {
    Start();
    auto& interstitial = Container().Resolve<IAdsIVDisplayer>();
    // Advances to an absolute game time by the difference from now, which allows for the time
    // Start() has used. The times passed must therefore rise from call to call.
    auto at = [&](float seconds) { Advance(seconds - engine::Time::time()); };
    // Nothing shown yet: allowed whatever the time.
    EXPECT_TRUE(interstitial.CanDisplayAd("Default"));
    at(90.0f);
    Show(interstitial, "Default");
    at(95.0f);
    Show(Rewarded(), "RESOURCES_SHOP");
    struct Case {
        float time;
        bool allowed;
    };
    // At 110 s the gaps are 20 and 15 s; at 126 s 36 and 31 s.
    for (const Case c : {Case{110.0f, false}, Case{126.0f, true}}) {
        at(c.time);
        // The elapsed time counts from the interstitial at 90 s, not from the later rewarded ad at
        // 95 s: 110 gives 20, 126 gives 36.
        EXPECT_EQ(Manager().ElapsedTimeWithoutDisplayingAds(), static_cast<int32_t>(c.time) - 90) << c.time;
        EXPECT_EQ(interstitial.CanDisplayAd("Default"), c.allowed) << c.time;
    }
    // No show was requested at 110 s, so this line comes from CanDisplayAd itself: asking is
    // enough to log the refusal.
    EXPECT_TRUE(log.Contains("DisplayAdAttemp: PlacementName = Default, Reason = TooSoon"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The auto-show components, placed on a scene object and injected as the
// template factory would.
class AutoShow : public Ads {
protected:
    // Injects straight after adding the component, with no frame between, so it has its services
    // before its first frame. Container() also builds the container if nothing has done so yet.
    template <class T>
    T& Place() {
        auto& component = engine::GameObject::Create("AutoShow").AddComponent<T>();
        Container().Inject(component);
        return component;
    }
    // Counts the shows that reached the network; those refused by the services do not appear.
    size_t Shows(AdKind kind) const {
        size_t n = 0;
        for (const auto& show : network->shows) n += show.kind == kind;
        return n;
    }
};

TEST_F(AutoShow, TheAppOpenAdShowsAtTheFirstCheckAfterItIsReady) {
    // Start() is not called: placing the component builds the container, so the checks and the
    // network's wait begin together.
    Place<ShowAOAOnAdReady>();
    // The network answers after 1 s; the checks come every 0.5 s.
    Advance(1.45f);
    // At 1.45 s the check at 1.0 s has found no ad ready and the one at 1.5 s is still to come.
    EXPECT_EQ(Shows(AdKind::AppOpen), 0u);
    Advance(0.1f);
    EXPECT_EQ(Shows(AdKind::AppOpen), 1u);
    Frame(3);
    EXPECT_TRUE(log.Contains("Result of AOA is True"));
    Advance(5.0f);
    // Five more seconds would hold ten more checks, so an unchanged count shows that the component
    // stops after its one show.
    EXPECT_EQ(Shows(AdKind::AppOpen), 1u);
}

TEST_F(AutoShow, TheInterstitialChecksAtGrowingIntervalsUntilThePacingAllowsIt) {
    Start();
    // A rewarded ad at the start keeps interstitials away for 30 s.
    Show(Rewarded(), "RESOURCES_SHOP");
    // Lets the rewarded ad open and close, so that only the pacing can hold the interstitial back.
    Frame(3);
    auto& autoShow = Place<ShowIVOnStartDelayed>();
    const float start = engine::Time::time();
    // The checks come 3, 5, 8, 12, 17, 23 and 30 s after the start; until
    // 30 s of game time have passed since the rewarded ad they are too soon.
    Advance(29.9f - (engine::Time::time() - start));
    EXPECT_EQ(Shows(AdKind::Interstitial), 0u);
    EXPECT_TRUE(log.Contains("DisplayAdAttemp: PlacementName = Default, Reason = TooSoon"));
    // delayRate is the wait now running: the check at 23 s was refused, and 7 s more lead to the
    // one at 30 s.
    EXPECT_EQ(autoShow.delayRate, 7);
    Advance(0.2f);
    EXPECT_EQ(Shows(AdKind::Interstitial), 1u);
    // The rate grows at the check that shows the ad as well, not just at the refused ones.
    EXPECT_EQ(autoShow.delayRate, 8);
    EXPECT_EQ(Manager().DisplayedIVAmount(), 1);
}

TEST_F(AutoShow, TheRewardedAdShowsAfterItsDelayWithoutAReward) {
    Place<ShowRVOnStartDelayed>();
    // The container is built when the component is placed, so the network has answered at about 1
    // s and the ad is ready well before the delay ends, between 2.9 and 3.1 s.
    Advance(2.9f);
    EXPECT_EQ(Shows(AdKind::Rewarded), 0u);
    Advance(0.2f);
    EXPECT_EQ(Shows(AdKind::Rewarded), 1u);
    Frame(3);
    EXPECT_TRUE(log.Contains("Result of RV is True"));
}

}  // namespace
}  // namespace game
