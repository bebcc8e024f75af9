// The three reward offers in the game scene, on a fake wall clock and a
// seeded generator: the chef's dish, the expedition's pages and the offline
// earnings, each with its rewarded ad watched, skipped or still pending when
// the player declines, pressed twice, and declined once its button came.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/bound.h"
#include "core/events_manager.h"
#include "engine/core/game_object.h"
#include "engine/di/project_context.h"
#include "engine/i18n/localization.h"
#include "engine/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "floor/characters/chef.h"
#include "floor/economy/currencies.h"
#include "floor/level/panel_requests.h"
#include "flow/expedition_manager.h"
#include "flow/game_scene.h"
#include "flow/savings_manager.h"
#include "flow/timers_fixture.h"
#include "services/persistent_data_object.h"
#include "support/rewarded_ad_double.h"
#include "support/shipped_scene_fixture.h"
#include "ui/panels/panel_chef.h"
#include "ui/panels/panel_expedition.h"
#include "ui/panels/panel_savings.h"
#include "ui/panels/panel_templates.h"
#include "ui/panels/panel_tutorial.h"
#include "ui/widgets/flexible_ui_text_mesh.h"
#include "ui/widgets/ui_templates.h"

namespace {

using namespace game;
using timers_testing::TimersScene;
using Page = PanelExpedition::Pages;
using C = CoinType;

// How a scripted rewarded ad ends.
enum class Ad { Watched, Skipped };

// One way an offer's watch button goes: the ad answered before the decline
// is pressed or after it.
struct AdCase {
    const char* name;
    Ad ad;
    // When true, the decline is pressed between the watch press and the ad's answer, so the answer
    // reaches an offer that is already settled.
    bool declinedWhilePending;
    // The order of events decides as much as the ad does: an ad watched to its end pays nothing if
    // the decline came first, so of the cases below only "watched" pays.
    bool Pays() const { return ad == Ad::Watched && !declinedWhilePending; }
};
// Tests run these one after another in the same scene, so each loop must put back whatever an
// earlier case changed before it checks the next.
const AdCase kAdCases[] = {
    {"watched", Ad::Watched, false},
    {"declined while the ad was on", Ad::Watched, true},
    {"skipped, then declined", Ad::Skipped, false},
};

std::string Shown(const engine::Ref<UITools::FlexibleUITextMesh>& label) { return label->textMesh->text(); }

// Fixture that keeps the ad double and the two event logs for a whole test. They are not emptied
// between the cases of a loop, so a test that counts entries clears them or looks only at the last
// one.
class Offers : public TimersScene {
protected:
    void SetUp() override {
        RegisterUiTemplates();
        InstallPanels();
        TimersScene::SetUp();
        // The ad double is bound and both logs are subscribed before the scene loads, so whatever
        // the scene looks up or raises while loading already meets them.
        engine::di::ProjectContext::Get().Bind<IAdsRVDisplayer>().FromInstance(ads);
        EventsManager::OnApplyBuff += EventsManager::ActionEventBuffType(&buffLog, &BuffLog::Heard);
        EventsManager::OnFocus += EventsManager::ActionEventTransform(&focusLog, &FocusLog::Heard);
        level = &Load();
        // The first-run chat tutorial long done: it would hold the joystick.
        PanelTutorial::SetTutorialCompleted(true);
        PlayIntro();
    }

    // Answers the pending ad and lets the handler resume.
    void Answer(Ad ad) {
        // A skipped ad arrives as an ordinary result of false. It is not an error and does not
        // leave the request pending.
        ads->answer.SetResult(ad == Ad::Watched);
        Frame(2);
    }
    // Reads the ad name back from the stored preferences, where a panel writes it when it shows an
    // offer. Comparing it with the placement shows that both use the same name.
    static std::string AdName() { return PersistentDataObject::instance->GetString(STRING_PARAMS::ad_name); }
    bool Blocked() const { return Player().statePlayer == PlayerManager::StatePlayer::Blocked; }

    // The watch button pressed twice while its ad is on (one ad shows), the
    // case played out, and every button pressed again: an offer settled
    // once shows no more ads and pays no more, and the panel has closed
    // unless a paid reward put up a page of its own.
    void PlayOut(const AdCase& c, OfferPanel& panel, const std::string& placement, const std::function<void()>& watch,
                 const std::function<void()>& decline) {
        // The double is shared by all cases, so an ad left over from an earlier one would break
        // the exact comparison below.
        ads->placements.clear();
        watch();
        watch();
        // Comparing the whole list catches a second ad as well as a wrong placement name.
        EXPECT_EQ(ads->placements, std::vector<std::string>{placement}) << c.name;
        // Pressed before the answer, this decline settles the offer first. The handler then
        // resumes with a watched ad and has to notice that there is nothing left to pay.
        if (c.declinedWhilePending) decline();
        Answer(c.ad);
        if (c.ad == Ad::Skipped) {
            EXPECT_TRUE(panel.offer.open && panel.isShowing) << c.name << ": a skipped ad leaves the offer up";
            decline();
        }
        // By now each case has been settled, by payment or by decline. Pressing both buttons again
        // looks for a second payout, such as the plain reward on top of the multiplied one. The
        // callers compare the totals afterwards.
        watch();
        decline();
        // The watch button has been pressed three times in all by here, yet only the first press
        // may have shown an ad.
        EXPECT_EQ(ads->placements.size(), 1u) << c.name;
        EXPECT_FALSE(panel.offer.open) << c.name;
        ads->placements.clear();
    }

    // The chef's wait over and his zone stepped into.
    PanelChef& ChefOffer() {
        ChefData& chef = Saved().chefData;
        chef.isCooking = false;
        // Puts the stamp one second further back than the wait: with a wait of 60 seconds it would
        // read 61 seconds ago, which keeps the offer clear of the exact boundary.
        chef.lastTime = stamps::Text(stamps::Moved(stamps::Now(), -GameInfoManager::Parameters().chefEatTime - 1));
        // The request goes through the bound interface and not straight to the panel, so the
        // binding is exercised too. The panel is returned whether or not it opened, which is why
        // callers check that the player is held.
        FindBound<IChefMenu>()->SetupChefPanel();
        return PanelChef::instance();
    }

    // An expedition of `coin` bringing `amount`, back and waiting to be claimed.
    void Returned(CoinType coin, int32_t amount) {
        ExpeditionData& e = Saved().currentExpedition();
        e.InitExpedition(coin, amount);
        // Marks the trip as finished without letting its time run. No panel opens by itself here,
        // so the caller has to call Reopen.
        e.SetWaitingClaim();
    }

    struct BuffLog {
        // The flag is kept with the buff so that a test can count buffs being raised without
        // counting those being ended.
        std::vector<std::pair<Structs::BuffType, bool>> seen;
        void Heard(Structs::BuffType buff, bool on) { seen.emplace_back(buff, on); }
    };
    struct FocusLog {
        // Holds addresses, so a test can check that the very transform of the level was focused
        // and not merely one at the same place.
        std::vector<engine::Transform*> seen;
        void Heard(engine::Transform& t) { seen.push_back(&t); }
    };

    // Shared with the container, so the instance the game asks for an ad is the one the tests
    // answer and inspect.
    std::shared_ptr<testing_support::RewardedAdDouble> ads = std::make_shared<testing_support::RewardedAdDouble>();
    BuffLog buffLog;
    FocusLog focusLog;
    // Set once in SetUp. A test that calls Load again without storing the result must not go on
    // using this pointer.
    LevelManager* level = nullptr;
};

// --- The chef's offer -------------------------------------------------------------

TEST_F(Offers, TheChefOffersNothingWhileCookingOrBeforeHisWaitIsOver) {
    struct Case {
        const char* name;
        bool cooking;
        int64_t secondsAgo;
    };
    const int64_t eat = GameInfoManager::Parameters().chefEatTime;
    // The waiting case stops five seconds short of the full wait. The cooking case differs in its
    // flag, which alone has to hold the offer back.
    for (const Case c : {Case{"cooking", true, 1}, Case{"waiting", false, eat - 5}}) {
        Saved().chefData.isCooking = c.cooking;
        Saved().chefData.lastTime = stamps::Text(stamps::Moved(stamps::Now(), -c.secondsAgo));
        FindBound<IChefMenu>()->SetupChefPanel();
        // The panel may not have been created yet, so its existence is asked first and instance()
        // is reached only if it has.
        EXPECT_FALSE(PanelChef::IsIntantiate() && PanelChef::instance().isShowing) << c.name;
        EXPECT_FALSE(Blocked()) << c.name;
    }
}

TEST_F(Offers, TheChefsStationIsDrawnOnceAndNamedTheSameInAnalyticsLabelIconsAndPlacement) {
    const auto currencies = Currencies::Instance();
    std::vector<C> drawn;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        // Fixes the draw made inside ChefOffer, so each round gives the same station on every run.
        engine::Random::InitState(seed);
        PanelChef& panel = ChefOffer();
        const C station = Saved().chefData.currentStation;
        // The zone firing again while the offer shows draws nothing new.
        FindBound<IChefMenu>()->SetupChefPanel();
        ASSERT_EQ(Saved().chefData.currentStation, station) << seed;
        drawn.push_back(station);

        EXPECT_EQ(AdName(), PanelChef::Placement(station)) << seed;
        EXPECT_EQ(Shown(panel.toviInfoLabel), engine::Localization::Translate(PanelChef::OfferTerm(station))) << seed;
        EXPECT_EQ(panel.resourceIcon->sprite(), currencies->GetIconFor(station)) << seed;
        EXPECT_EQ(panel.miniZefIcon->sprite(), currencies->GetMiniZefFor(station)) << seed;
        EXPECT_EQ(panel.resourceShine->color(), currencies->GetColorFor(station)) << seed;
        panel.ActionAccelButton();
        // The list grows over the rounds, so only its last entry belongs to this seed.
        EXPECT_EQ(ads->placements.back(), AdName()) << seed;
        Answer(Ad::Skipped);
        // A skipped ad leaves the offer up, so it is hidden and settled by hand. Otherwise the
        // next seed would find the offer still showing, draw nothing and repeat this station.
        panel.Hide(0.0f);
        panel.offer.Settle();
    }
    EXPECT_EQ(PanelChef::Placement(C::IceCream), "TOVI_ICECREAM");
    EXPECT_EQ(PanelChef::Placement(C::Money), "TOVI_MONEY");
    EXPECT_EQ(PanelChef::Placement(C::Gems), "TOVI_GEMS");
    for (C coin : {C::IceCream, C::Money, C::Gems})
        EXPECT_TRUE(engine::Localization::HasTerm(PanelChef::OfferTerm(coin))) << CoinTypeName(coin);
    // A count of 6 would mean that every draw equals the first, so the number must follow the
    // loop's if more seeds are added.
    EXPECT_NE(std::count(drawn.begin(), drawn.end(), drawn[0]), 6) << "the seeds draw more than one station";
}

TEST_F(Offers, TheChefsDishStartsOnlyForAWatchedAdAndOnceAndHeGoesHomeEitherWay) {
    for (const AdCase& c : kAdCases) {
        buffLog.seen.clear();
        PanelChef& panel = ChefOffer();
        ASSERT_TRUE(Blocked()) << c.name;
        PlayOut(c, panel, PanelChef::Placement(Saved().chefData.currentStation), [&] { panel.ActionAccelButton(); },
                [&] { panel.ActionClose(); });
        const bool paid = c.Pays();
        EXPECT_EQ(Saved().chefData.isCooking, paid) << c.name;
        const auto raised = std::count(buffLog.seen.begin(), buffLog.seen.end(),
                                       std::make_pair(Structs::BuffType::Tovibonus, true));
        EXPECT_EQ(raised, paid ? 1 : 0) << c.name;
        EXPECT_EQ(panel.panelToviAccepted->activeSelf(), paid) << c.name;
        // The accepted page holds the player until its close button.
        EXPECT_EQ(Blocked(), paid) << c.name;
        if (paid) panel.ToviAcceptedHide();
        EXPECT_FALSE(Blocked()) << c.name;
        EXPECT_TRUE(Director().chef->toKitchen) << c.name;
        // The chef's flag would otherwise stay set from this case, and the next one would pass its
        // check even if he never went home.
        Director().chef->toKitchen = false;
        Saved().chefData.isCooking = false;
    }
}

TEST_F(Offers, ClosingTheAcceptedDishFocusesTheBoostedAreaWhenTheLevelHasItsPoint) {
    PanelChef& panel = ChefOffer();
    panel.ActionAccelButton();
    Answer(Ad::Watched);
    const C station = Saved().chefData.currentStation;
    // Indexed by the numeric value of the station, so the order must match that of CoinType. The
    // entries point at the level's own fields, which lets the test empty one and put it back.
    engine::Ref<engine::Transform>* points[] = {&level->iceCreamAreaFocusPoint, &level->moneyAreaFocusPoint,
                                                &level->gemsAreaFocusPoint};
    engine::Ref<engine::Transform>& point = *points[static_cast<size_t>(station)];
    ASSERT_TRUE(point);
    // A copy, because `point` refers to the level's field and is cleared next.
    const engine::Ref<engine::Transform> kept = point;
    // A level without the point: the camera stays and the chef still goes home.
    point = {};
    panel.ToviAcceptedHide();
    EXPECT_TRUE(focusLog.seen.empty());
    EXPECT_TRUE(Director().chef->toKitchen);
    // A second press of the close button does nothing more.
    point = kept;
    // The point is back, so a press that still ran the closing steps would now focus the camera.
    // The empty log shows that it did not.
    panel.ToviAcceptedHide();
    EXPECT_TRUE(focusLog.seen.empty());

    // With the point: the camera goes there.
    Saved().chefData.isCooking = false;
    ChefOffer().ActionAccelButton();
    Answer(Ad::Watched);
    // The second offer draws its station anew and may differ from the first, so the expected point
    // is looked up again.
    engine::Transform* focus = points[static_cast<size_t>(Saved().chefData.currentStation)]->TryGet();
    panel.ToviAcceptedHide();
    EXPECT_EQ(focusLog.seen, std::vector<engine::Transform*>{focus});
}

// --- The decline buttons ------------------------------------------------------------

TEST_F(Offers, EachDeclineButtonComesThreeSecondsOfGameTimeAfterItsOfferAlsoOnAPanelShownBefore) {
    struct Case {
        const char* name;
        std::function<engine::GameObject*()> present;
    };
    const Case cases[] = {
        {"chef", [&] { return ChefOffer().noThanksButton.TryGet(); }},
        {"accelerate",
         [&] {
             Saved().currentExpedition().InitExpedition(C::Money, 5);
             PanelExpedition::instance().Reopen();
             return PanelExpedition::instance().noThanksButtonAccel.TryGet();
         }},
        {"claim",
         [&] {
             Returned(C::Money, 5);
             PanelExpedition::instance().Reopen();
             return PanelExpedition::instance().noThanksButtonClaim.TryGet();
         }},
        {"savings",
         [&] {
             PanelSavings::instance().Setup(1, 2, 3);
             return PanelSavings::instance().noThanksButton.TryGet();
         }},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            engine::GameObject* button = c.present();
            ASSERT_NE(button, nullptr) << c.name;
            // In the second round this also catches a button left visible by the first showing.
            EXPECT_FALSE(button->activeSelf()) << c.name << " " << round;
            // The two steps bracket the delay: at 2.9 seconds the button is still hidden, and at
            // 3.1 it has come.
            Advance(2.9f);
            EXPECT_FALSE(button->activeSelf()) << c.name << " " << round;
            Advance(0.2f);
            EXPECT_TRUE(button->activeSelf()) << c.name << " " << round;
            // Declined; the next round finds every panel shown before and hidden.
            button->GetComponent<engine::Button>()->onClick.Invoke();
            Advance(0.5f);
            EXPECT_FALSE(Blocked()) << c.name << " " << round;
        }
    }
}

// --- The expedition panel -----------------------------------------------------------

TEST_F(Offers, TheExpeditionPanelOpensOnThePageItsExpeditionCallsFor) {
    struct Case {
        const char* name;
        std::function<void()> state;
        Page page;
        const char* adName;
    };
    const Case cases[] = {
        {"none", [&] { Saved().currentExpedition().EndExpedition(); }, Page::Start, ""},
        {"running", [&] { Saved().currentExpedition().InitExpedition(C::Gems, 4); }, Page::Accel,
         PanelExpedition::kAccelPlacement},
        {"shortened",
         [&] {
             Saved().currentExpedition().InitExpedition(C::Gems, 4);
             Saved().currentExpedition().SetReduceTime();
         },
         Page::None, ""},
        {"finished", [&] { Returned(C::Gems, 4); }, Page::Claim, PanelExpedition::kMultiplyPlacement},
    };
    for (const Case& c : cases) {
        // The stored name outlives a case, so without this reset a page that writes none would
        // appear to have kept the name of the page before it.
        PersistentDataObject::instance->SetString(STRING_PARAMS::ad_name, "");
        c.state();
        PanelExpedition& panel = PanelExpedition::instance();
        panel.Reopen();
        const bool shows = c.page != Page::None;
        EXPECT_EQ(panel.page, c.page) << c.name;
        EXPECT_EQ(panel.isShowing, shows) << c.name;
        EXPECT_EQ(Blocked(), shows) << c.name;
        EXPECT_EQ(AdName(), c.adName) << c.name;
        if (!shows) continue;
        EXPECT_EQ(panel.startExpeditionPanel->activeSelf(), c.page == Page::Start) << c.name;
        EXPECT_EQ(panel.accelExpeditionPanel->activeSelf(), c.page == Page::Accel) << c.name;
        EXPECT_EQ(panel.claimExpeditionPanel->activeSelf(), c.page == Page::Claim) << c.name;
        // The panel must be down and the player released before the next case, since one of them
        // expects neither a panel nor a hold.
        panel.Hide(0.0f);
    }
}

TEST_F(Offers, StartingAnExpeditionTurnsTheOpenPanelToItsAcceleratePageAndDecliningSendsTheVans) {
    GameParameters& p = GameInfoManager::Parameters();
    // 90 seconds is shown as 1.5 min. The factor of 0.5 shortens the trip to 45 seconds, shown as
    // 0.75 min.
    p.expeditionDuration = 90;
    p.expeditionFactorTime = 0.5f;
    OpenIceCream(*level, 2, 4.0f);
    PanelExpedition& panel = PanelExpedition::instance();
    panel.Reopen();
    ASSERT_EQ(panel.page, Page::Start);
    EXPECT_EQ(Shown(panel.iceCreamsAmountLabel), std::to_string(ExpeditionManager::GetResourceAmount(C::IceCream)));
    // Only ice cream was opened, so gems would bring nothing, yet the gems expedition below can
    // still be sent.
    EXPECT_EQ(Shown(panel.gemsAmountLabel), "0");
    EXPECT_EQ(Shown(panel.deliveryTimeLabel), "1.5 min");

    panel.ActionExpeditionGems();
    // A second press of a start button sends no second expedition.
    panel.ActionExpeditionIceCream();
    // The gems press came first and must stand, although the ice cream button was pressed after
    // it.
    EXPECT_EQ(Saved().currentExpedition().expeditionResource, C::Gems);
    EXPECT_EQ(panel.page, Page::Accel);
    EXPECT_TRUE(panel.isShowing);
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(Shown(panel.currentTimeLabel), "1.5 min");
    EXPECT_EQ(Shown(panel.reducedTimeLabel), "0.75 min");
    EXPECT_EQ(AdName(), PanelExpedition::kAccelPlacement);

    panel.ActionNoAccelVideoReward();
    EXPECT_TRUE(reminders->Has("expeditionArrive"));
    EXPECT_TRUE(Director().expeditionManager->vansAway);
    EXPECT_FALSE(panel.isShowing);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(Saved().currentExpedition().reducedTime);
}

TEST_F(Offers, TheShorterTripComesOnlyForAWatchedAdAndNotAfterTheDecline) {
    for (const AdCase& c : kAdCases) {
        Saved().currentExpedition().EndExpedition();
        Saved().currentExpedition().InitExpedition(C::Money, 5);
        // Lowered for each case, because vans sent by the previous one would satisfy the check
        // below.
        Director().expeditionManager->vansAway = false;
        PanelExpedition& panel = PanelExpedition::instance();
        panel.Reopen();
        PlayOut(c, panel, PanelExpedition::kAccelPlacement, [&] { panel.ActionAccelVideoReward(); },
                [&] { panel.ActionNoAccelVideoReward(); });
        EXPECT_EQ(Saved().currentExpedition().reducedTime, c.Pays()) << c.name;
        EXPECT_TRUE(Director().expeditionManager->vansAway) << c.name;
        EXPECT_TRUE(reminders->Has("expeditionArrive")) << c.name;
    }
}

TEST_F(Offers, TheClaimShowsTheMultipliedHaulAsAFractionAndPaysItOnceTruncated) {
    // With a haul of 101 the factor gives 151.5. The label shows the fraction, while the payout
    // drops it and brings 151. An even haul would hide the difference.
    GameInfoManager::Parameters().expeditionFactorReward = 1.5f;
    for (const AdCase& c : kAdCases) {
        Returned(C::Gems, 101);
        const int32_t before = Paid(*level, C::Gems);
        PanelExpedition& panel = PanelExpedition::instance();
        panel.Reopen();
        EXPECT_EQ(Shown(panel.resourcesAmountLabel), "101") << c.name;
        EXPECT_EQ(Shown(panel.multiplyResourcesAmountLabel), "151.5") << c.name;
        EXPECT_EQ(Shown(panel.factor), "1.5") << c.name;
        // Checked first, since two missing sprites would also compare equal in the next line.
        EXPECT_TRUE(panel.resourcesIcon->sprite()) << c.name;
        EXPECT_EQ(panel.resourcesIcon->sprite(), panel.multiplyResourcesIcon->sprite()) << c.name;
        PlayOut(c, panel, PanelExpedition::kMultiplyPlacement, [&] { panel.ActionClaimVideoReward(); },
                [&] { panel.ActionClaimReward(); });
        // Gives the payment time to arrive before it is counted.
        Advance(6.0f);
        // Measured as a difference because the cases add up in one game. Paying both the
        // multiplied and the plain haul would show as 252.
        EXPECT_EQ(Paid(*level, C::Gems) - before, c.Pays() ? 151 : 101) << c.name;
        EXPECT_FALSE(Saved().currentExpedition().expeditionInProgress()) << c.name;
    }
}

TEST_F(Offers, ClaimingAnEmptyHaulStillEndsTheExpeditionInTheSavedGame) {
    Returned(C::Money, 0);
    PanelExpedition::instance().Reopen();
    PanelExpedition::instance().ActionClaimReward();
    // Loads the scene again so that the checks read what was saved, not just what the claim
    // changed in memory.
    Load();
    EXPECT_FALSE(Saved().currentExpedition().expeditionInProgress());
    EXPECT_FALSE(Saved().currentExpedition().waitingClaim);
}

// --- The offline earnings -----------------------------------------------------------

TEST_F(Offers, TheSavingsPopupShowsEachAmountPlainAndMultiplied) {
    GameInfoManager::Parameters().offlineEarningsMultiplier = 2;
    PanelSavings& panel = PanelSavings::instance();
    panel.Setup(10, 0, 3);
    // The zero money row matters too: it stays "0" when multiplied and still shows its factor.
    const std::vector<std::pair<engine::Ref<engine::TextLabel>, std::string>> labels = {
        {panel.iceCreamsAmount, "10"}, {panel.iceCreamsIncreaseAmount, "20"}, {panel.x2IceCreams, "x2"},
        {panel.moneyAmount, "0"},      {panel.moneyIncreaseAmount, "0"},      {panel.x2Money, "x2"},
        {panel.gemsAmount, "3"},       {panel.gemsIncreaseAmount, "6"},       {panel.x2Gems, "x2"},
    };
    for (const auto& [label, text] : labels) EXPECT_EQ(label->text(), text) << label->gameObject().name();
    EXPECT_EQ(AdName(), PanelSavings::kPlacement);
    EXPECT_TRUE(Blocked());
    // A count and not a flag, so a hold taken twice would show here, and one not given back would
    // show after the decline.
    EXPECT_EQ(Director().joystickHolds(), 1);
    panel.OnCLickNoThanks();
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(Director().joystickHolds(), 0);
}

TEST_F(Offers, TheOfflineEarningsArePaidOnceDoubledOnlyForAWatchedAd) {
    GameInfoManager::Parameters().offlineEarningsMultiplier = 2;
    OpenIceCream(*level, 1, 4.0f);
    TenPerInterval(*level);
    for (const AdCase& c : kAdCases) {
        AwayFor(61);
        SavingsManager::instance->CheckSavings();
        // The manager's offer is read from the recording double, and the panel is then set up by
        // hand with the same amounts.
        ASSERT_EQ(offer->offers.back(), (std::vector<int32_t>{10, 0, 0})) << c.name;
        PanelSavings& panel = PanelSavings::instance();
        panel.Setup(10, 0, 0);
        const int32_t before = Paid(*level, C::IceCream);
        PlayOut(c, panel, PanelSavings::kPlacement, [&] { panel.OnClickVideo(); }, [&] { panel.OnCLickNoThanks(); });
        // The manager asked again pays nothing more either.
        SavingsManager::instance->ReceiveRewards();
        // Both ways of paying are called on the manager itself, going round the panel's settled
        // offer, so a manager that still held the earnings would pay here.
        SavingsManager::instance->OnVideoCompleted();
        Advance(4.0f);
        // Ten ice creams, or twenty with the multiplier of 2. A plain payment on top of the
        // doubled one would give 30.
        EXPECT_EQ(Paid(*level, C::IceCream) - before, c.Pays() ? 20 : 10) << c.name;
    }
}

// --- The requests that open them -------------------------------------------------

class OfferRequests : public testing_support::ShippedSceneTest {};

// Runs on the shipped scene fixture instead of the timers one, and opens the panels only through
// the interfaces that the game's container resolves.
TEST_F(OfferRequests, TheZonesAndTheOfflineCheckOpenTheGamesOfferPanels) {
    InstallPanels();
    LoadGameScene(engine.scenes());
    ISavingsOffer* savings = FindBound<ISavingsOffer>();
    IExpeditionMenu* expedition = FindBound<IExpeditionMenu>();
    ASSERT_NE(savings, nullptr);
    ASSERT_NE(expedition, nullptr);
    ASSERT_NE(FindBound<IChefMenu>(), nullptr);
    savings->Setup(4, 0, 0);
    EXPECT_TRUE(PanelSavings::IsIntantiate() && PanelSavings::instance().isShowing);
    // Closes the savings popup first, so that the expedition request starts without another offer
    // on screen.
    PanelSavings::instance().OnCLickNoThanks();
    expedition->ReopenExpeditionPanel();
    ASSERT_TRUE(PanelExpedition::IsIntantiate());
    // No expedition has been started in this test, so the request leads to the start page.
    EXPECT_EQ(PanelExpedition::instance().page, Page::Start);
    EXPECT_TRUE(PanelExpedition::instance().isShowing);
}

}  // namespace
