// The shop in the game scene, on a fake wall clock and a seeded generator:
// buying with carried items and refusing without them, the chains' slots,
// the video gift and its coin cycle, the rating asked after the last speed
// upgrade, the tabs' analytics and the buttons under the mouse.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/bound.h"
#include "engine/di/project_context.h"
#include "engine/input/screen.h"
#include "engine/sdk/analytics.h"
#include "engine/sdk/fake_analytics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/test_pointer.h"
#include "engine/ui/text_label.h"
#include "engine/render/sprite.h"
#include "floor/economy/upgrade_list.h"
#include "floor/items/floor_templates.h"
#include "floor/player/carried_highlight.h"
#include "floor/zones/activate_shop_menu.h"
#include "flow/rate_us_panel.h"
#include "flow/timers_fixture.h"
#include "support/rewarded_ad_double.h"
#include "ui/panels/panel_shop.h"
#include "ui/panels/panel_templates.h"
#include "ui/widgets/ui_templates.h"

namespace {

using namespace game;
using timers_testing::TimersScene;
using Status = Structs::ShopButtonStatus;
using Tab = Structs::ShopTab;
using C = CoinType;

// Runs the shop panel in the loaded game scene, with the video ads, the rating panel, the
// carried-item highlight and the analytics replaced by recording doubles. The doubles are put in
// place after the base SetUp and before the scene loads. Tests fill the player's hands, open the
// shop through its bound interface or its zone, press slots, and compare the saved purchases, the
// items left and the recorded events. A video stays pending until the test answers it, and payouts
// and the rating request need the fake clock to advance.
class RateUsDouble : public IRateUsPanel {
public:
    void ShowRateUs() override { ++asked; }
    int asked = 0;
};

// The coins in the order the player let them go.
class DropLog : public ICarriedHighlight {
public:
    // Repeats are kept, since the two-coin test compares the whole sequence entry by entry.
    void Highlight(CoinType coin) override { dropped.push_back(coin); }
    std::vector<CoinType> dropped;
};

class Shop : public TimersScene {
protected:
    void SetUp() override {
        RegisterUiTemplates();
        InstallPanels();
        TimersScene::SetUp();
        // The mouse test turns canvas points into pixels around the centre (540, 960), which holds
        // for this resolution.
        engine::Screen::SetResolution(1080, 1920);
        auto& container = engine::di::ProjectContext::Get();
        // Bound before Load(), so that whatever the scene looks up while loading already finds the
        // doubles.
        container.Bind<IAdsRVDisplayer>().FromInstance(ads);
        container.Bind<IRateUsPanel>().FromInstance(rateUs);
        container.Bind<ICarriedHighlight>().FromInstance(drops);
        engine::Analytics::Set(analytics);
        // The largest load in these tests is 90 money and 25 gems, 115 items, so Carry isn't
        // refused for lack of room.
        CarryAtMost(500);
        level = &Load();
        PlayIntro();
    }
    void TearDown() override {
        // The analytics target is global, so it is cleared before the base takes the scene down
        // and nothing more is recorded here.
        engine::Analytics::Set(nullptr);
        TimersScene::TearDown();
    }

    PanelShop& Open() {
        FindBound<IShopMenu>()->ShowShop();
        return PanelShop::instance();
    }
    static void Carry(C coin, int n) {
        // Items are taken one by one, and a refusal ends only this helper: the failure is recorded
        // and the test goes on with fewer items.
        for (int i = 0; i < n; ++i) ASSERT_TRUE(Player().TakePhysicalCurrency(NewCurrencyItem(coin, nullptr), true));
    }
    static ShopUpgrade& Upgrade(const std::string& name) {
        for (const auto& upgrade : UpgradeList::Instance()->upgrades)
            if (upgrade->shopName == name) return *upgrade;
        // A mistyped name throws, which gtest reports as a failure of the test, rather than
        // handing back a wrong upgrade.
        throw std::invalid_argument("no upgrade " + name);
    }
    static bool Bought(const std::string& name) { return Saved().shopUpgradesData.HasPurchased(Upgrade(name).id); }
    // Writes the purchase straight into the save, without charging the player or refreshing the
    // panel. An open shop needs UpdateButtons() before its slots show it.
    static void MarkBought(const std::string& name) { Saved().shopUpgradesData.PurchaseUpgrade(Upgrade(name).id); }
    // The slot of the upgrade: its place among its tab's available upgrades.
    static ShopButton& Slot(PanelShop& shop, const std::string& name) {
        const ShopUpgrade& wanted = Upgrade(name);
        size_t index = 0;
        for (ShopUpgrade* upgrade : Saved().availableUpgrades()) {
            // Compares addresses, so the available list must point at the same objects that
            // UpgradeList holds. With two Player and one Assistant upgrade ahead of a Player one,
            // the index is 2.
            if (upgrade == &wanted) break;
            if (upgrade->shopTab == wanted.shopTab) ++index;
        }
        return *shop.tabs[static_cast<size_t>(wanted.shopTab)]->buttons.at(index);
    }
    static bool Shown(ShopButton& button) { return button.gameObject().activeSelf(); }
    // Area `index`'s tag and first slot bought.
    void OpenArea(size_t index) {
        // The area is unlocked first, then slot 0 of the resource area with the same index is paid
        // off.
        level->unlockAreas[index]->CompleteConsumer();
        level->resourceAreas[index]->SlotPriceTag(0)->CompleteConsumer();
    }
    std::vector<std::string> Sent(const std::string& name) const {
        std::vector<std::string> values;
        // Takes the last parameter's value, which must exist and be a string; std::get throws for
        // another type. The values keep the order of sending.
        for (const auto& event : analytics->events)
            if (event.name == name) values.push_back(std::get<std::string>(event.parameters.back().second));
        return values;
    }
    // Answers the pending video and lets the payout run out.
    void AnswerVideo(bool watched) {
        // The frame lets the game pick up the answer before the clock runs, so coin totals are
        // compared only after this returns.
        ads->answer.SetResult(watched);
        Frame();
        Advance(15.0f);
    }

    // The container is given these same objects, so a test can read what the game did to them and
    // answer a video itself.
    std::shared_ptr<testing_support::RewardedAdDouble> ads = std::make_shared<testing_support::RewardedAdDouble>();
    std::shared_ptr<RateUsDouble> rateUs = std::make_shared<RateUsDouble>();
    std::shared_ptr<DropLog> drops = std::make_shared<DropLog>();
    std::shared_ptr<engine::FakeAnalytics> analytics = std::make_shared<engine::FakeAnalytics>();
    LevelManager* level = nullptr;
};

TEST_F(Shop, EachTabsUpgradeIsBoughtWithCarriedItemsAndReported) {
    struct Case {
        const char* upgrade;
        C coin;
        int price;
        const char* type;
    };
    for (const Case c : {Case{"ShopCapacityIceCream1", C::Money, 20, "Player"},
                         Case{"ShopHireAssistant1", C::Money, 50, "Assistant"}}) {
        SCOPED_TRACE(c.upgrade);
        // Three items above the price show that exactly the price is taken: 23 less 20 and 53 less
        // 50 both leave 3.
        Carry(c.coin, c.price + 3);
        PanelShop& shop = Open();
        shop.ShowTab(static_cast<int32_t>(Upgrade(c.upgrade).shopTab));
        ShopButton& slot = Slot(shop, c.upgrade);
        ASSERT_EQ(slot.status, Status::Available);
        // Pressed through the Button component, so the link from button to slot is tested as well.
        slot.GetComponent<engine::Button>()->onClick.Invoke();
        EXPECT_TRUE(Bought(c.upgrade));
        EXPECT_EQ(Carried(c.coin), 3);
        EXPECT_EQ(analytics->events.back().name, "buy_shop");
        // The second parameter from the end holds the upgrade's type; the last one holds its name.
        EXPECT_EQ(std::get<std::string>(analytics->events.back().parameters.end()[-2].second), c.type);
        EXPECT_EQ(Sent("buy_shop").back(), c.upgrade);
        // Closing at once and emptying the hands lets the next case start from a known count.
        shop.Hide(true, 0.0f);
        while (Carried(c.coin) > 0) Player().DropPhysicalCurrency(c.coin, false).Disappear();
    }
    EXPECT_TRUE(toasts->toasts.empty());
}

TEST_F(Shop, APressWithoutThePriceShowsTheToastAndTakesNothing) {
    struct Case {
        const char* name;
        int money, gems;
        // Items the player lets go after the shop's last refresh.
        int moneyLost;
    };
    // ShopCapacityIceCream3 costs 80 money and 5 gems.
    for (const Case c : {Case{"one gem short", 80, 4, 0}, Case{"money gone since the refresh", 80, 5, 1}}) {
        SCOPED_TRACE(c.name);
        MarkBought("ShopCapacityIceCream1");
        MarkBought("ShopCapacityIceCream2");
        Carry(C::Money, c.money);
        Carry(C::Gems, c.gems);
        PanelShop& shop = Open();
        ShopButton& slot = Slot(shop, "ShopCapacityIceCream3");
        // With 4 of 5 gems the slot is already unaffordable. In the second case 80 and 5 just meet
        // the price, so it is available until one money is dropped and 79 remain.
        EXPECT_EQ(slot.status, c.moneyLost ? Status::Available : Status::Unaffordable);
        for (int i = 0; i < c.moneyLost; ++i) Player().DropPhysicalCurrency(C::Money, false).Disappear();
        toasts->toasts.clear();
        // Called directly, so the press arrives whatever the slot's status. It must count the
        // hands again, because in the second case the status dates from before the loss.
        slot.OnClick();
        EXPECT_FALSE(Bought("ShopCapacityIceCream3"));
        EXPECT_EQ(Carried(C::Money), c.money - c.moneyLost);
        EXPECT_EQ(Carried(C::Gems), c.gems);
        EXPECT_EQ(toasts->toasts, std::vector<std::string>{"You don't carry enough items"});
        // The refusal also refreshes the slot, which in the second case turns from available to
        // unaffordable.
        EXPECT_EQ(slot.status, Status::Unaffordable);
        shop.Hide(true, 0.0f);
        for (C coin : {C::Money, C::Gems})
            while (Carried(coin) > 0) Player().DropPhysicalCurrency(coin, false).Disappear();
    }
}

TEST_F(Shop, APriceOfTwoCoinsTakesAllOfTheFirstCoinBeforeTheSecond) {
    MarkBought("ShopCapacityIceCream1");
    MarkBought("ShopCapacityIceCream2");
    Carry(C::Money, 82);
    Carry(C::Gems, 7);
    // Cleared after the carrying, so that only the purchase's own calls are compared.
    drops->dropped.clear();
    Slot(Open(), "ShopCapacityIceCream3").OnClick();
    EXPECT_TRUE(Bought("ShopCapacityIceCream3"));
    EXPECT_EQ(Carried(C::Money), 2);
    EXPECT_EQ(Carried(C::Gems), 2);
    // Eighty money entries followed by five gems; taking the coins in turns would give the same
    // totals but fail here.
    std::vector<C> expected(80, C::Money);
    expected.insert(expected.end(), 5, C::Gems);
    EXPECT_EQ(drops->dropped, expected);
}

TEST_F(Shop, TheSpeedChainShowsOneSlotAtATimeAndTheLastStaysAsBought) {
    PanelShop& shop = Open();
    // Taken once before anything is bought, so the same three buttons are followed through the
    // steps. Purchases add up from step to step.
    ShopButton* slots[] = {&Slot(shop, "ShopSpeed1"), &Slot(shop, "ShopSpeed2"), &Slot(shop, "ShopSpeed3")};
    struct Step {
        const char* bought;  // nullptr: nothing more
        bool shown[3];
    };
    for (const Step s : {Step{nullptr, {true, false, false}}, Step{"ShopSpeed1", {false, true, false}},
                         Step{"ShopSpeed2", {false, false, true}}, Step{"ShopSpeed3", {false, false, true}}}) {
        SCOPED_TRACE(s.bought ? s.bought : "none");
        if (s.bought) MarkBought(s.bought);
        shop.UpdateButtons();
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Shown(*slots[i]), s.shown[i]) << i;
    }
    EXPECT_EQ(slots[2]->status, Status::Purchased);
    EXPECT_TRUE(slots[2]->buttonPurchased->activeSelf());
    EXPECT_FALSE(slots[2]->buttonAvailable->activeSelf());
}

TEST_F(Shop, TheLastSpeedUpgradeAsksForARatingTwoAndAHalfSecondsLaterEvenWhenClosed) {
    MarkBought("ShopSpeed1");
    Carry(C::Money, 90);
    Carry(C::Gems, 25);
    PanelShop& shop = Open();
    Slot(shop, "ShopSpeed2").OnClick();
    Slot(shop, "ShopSpeed3").OnClick();
    ASSERT_TRUE(Bought("ShopSpeed3"));
    // Closed before the delay has run out, so the request must not depend on the panel staying
    // open.
    shop.Hide(false, 0.0f);
    // 2.4 seconds and then 0.2 more bracket the 2.5 second delay from both sides.
    Advance(2.4f);
    EXPECT_EQ(rateUs->asked, 0);
    Advance(0.2f);
    EXPECT_EQ(rateUs->asked, 1);
}

TEST_F(Shop, TheVideoGiftPaysOnlyWhenWatchedOnceAtATimeAndCyclesTheOpenAreasCoins) {
    OpenArea(0);
    OpenArea(1);
    PanelShop& shop = Open();
    const int32_t gift = GameInfoManager::Parameters().shopRewardVideo;
    // Totals are compared with a snapshot, since opening the areas may already have paid something
    // out.
    const int32_t iceBefore = Paid(*level, C::IceCream);

    // Skipped: nothing, and the offer stays.
    shop.OnClickVideo();
    AnswerVideo(false);
    EXPECT_EQ(Paid(*level, C::IceCream), iceBefore);
    EXPECT_EQ(shop.indexRewards, 0);

    // A second press while the video shows starts nothing.
    shop.OnClickVideo();
    shop.OnClickVideo();
    // One entry is the skipped video and one is from the two presses just made, so the second
    // press asked for nothing.
    EXPECT_EQ(ads->placements, (std::vector<std::string>{"RESOURCES_SHOP", "RESOURCES_SHOP"}));
    AnswerVideo(true);
    EXPECT_EQ(Paid(*level, C::IceCream), iceBefore + gift);
    EXPECT_EQ(shop.indexRewards, 1);
    ASSERT_TRUE(shop.rewardIcon->sprite());
    EXPECT_EQ(shop.rewardIcon->sprite()->name(), "Money");

    const int32_t moneyBefore = Paid(*level, C::Money);
    shop.OnClickVideo();
    AnswerVideo(true);
    EXPECT_EQ(Paid(*level, C::Money), moneyBefore + gift);
    // With two open areas the index goes 0, 1 and back to 0, so ice cream is next again.
    EXPECT_EQ(shop.indexRewards, 0);
    EXPECT_EQ(ads->placements.size(), 3u);
}

TEST_F(Shop, AGiftEndingAfterTheShopClosedRefreshesNothingAndNoOpenAreaKeepsIceCream) {
    PanelShop& shop = Open();
    ASSERT_EQ(PanelShop::AreasUnlocked(), 0);
    shop.OnClickVideo();
    shop.Hide(true, 0.0f);
    // Counted after the close, so any event that follows would have to come from the gift's
    // ending.
    const size_t sent = analytics->events.size();
    AnswerVideo(true);
    EXPECT_EQ(shop.indexRewards, 0);
    EXPECT_EQ(analytics->events.size(), sent);

    struct Case {
        int32_t index, areas, next;
    };
    // With open areas the next index is (index + 1) modulo their number: 1 of 3 gives 2, and 2 of
    // 3 wraps to 0. No open areas is a case of its own that stays at 0, as a modulo by zero is
    // undefined.
    for (const Case c : {Case{0, 0, 0}, Case{0, 1, 0}, Case{0, 2, 1}, Case{1, 2, 0}, Case{1, 3, 2}, Case{2, 3, 0}})
        EXPECT_EQ(PanelShop::NextRewardIndex(c.index, c.areas), c.next) << c.index << " of " << c.areas;
}

TEST_F(Shop, TheZoneOpensThePlayerTabAndTheTabsReportThemselves) {
    auto zones = engine::FindObjectsOfType<ActivateShopMenu>(true);
    ASSERT_FALSE(zones.empty());
    // Drops what loading and the intro sent, so the exact list below holds only the events of
    // entering the zone.
    analytics->events.clear();
    zones.front()->Interact(Player());
    PanelShop& shop = PanelShop::instance();
    EXPECT_TRUE(shop.isShowing);
    EXPECT_EQ(Player().statePlayer, PlayerManager::StatePlayer::Blocked);
    EXPECT_EQ(shop.currentTab, Tab::Player);
    std::vector<std::string> seen;
    for (const auto& event : analytics->events)
        seen.push_back(event.name + ":" + std::get<std::string>(event.parameters.back().second));
    // The order counts too: the tab reports first, then the video offer, then the shop itself.
    EXPECT_EQ(seen, (std::vector<std::string>{"ui_interact:SHOP_PLAYER", "ad_option:RESOURCES_SHOP",
                                              "ui_interact:SHOP"}));
    shop.ShowTab(static_cast<int32_t>(Tab::Assistant));
    EXPECT_EQ(Sent("ui_interact").back(), "SHOP_ASSISTANT");
    EXPECT_EQ(shop.title->text(), "ASSISTANTS");
    // Tabs are indexed by the enum's value, so 0 is the Player tab and 1 the Assistant tab.
    EXPECT_FALSE(shop.tabs[0]->gameObject().activeSelf());
    EXPECT_TRUE(shop.tabs[1]->gameObject().activeSelf());
}

TEST_F(Shop, TheTabsTheSlotsTheVideoAndTheCloseAnswerTheMouse) {
    const PlayerManager::StatePlayer before = Player().statePlayer;
    PanelShop& shop = Open();
    Advance(0.5f);
    // Exactly the price of the first capacity upgrade. It is carried after the shop opened, so the
    // slots need the refresh that follows.
    Carry(C::Money, 20);
    shop.UpdateButtons();
    // Canvas points from the screen's centre are pixels from the bottom left.
    auto click = [&](float x, float y) {
        // For example, (230, 470) becomes pixel (770, 1430).
        engine::ui::TestPointer::Click(engine::Vector2(540.0f + x, 960.0f + y));
        Frame();
    };
    click(230.0f, 470.0f);
    EXPECT_EQ(shop.currentTab, Tab::Assistant);
    // Back to the Player tab, because the row clicked next belongs to it.
    click(-230.0f, 470.0f);
    EXPECT_EQ(shop.currentTab, Tab::Player);
    click(0.0f, 260.0f);  // the first row: the ice-cream capacity chain
    EXPECT_TRUE(Bought("ShopCapacityIceCream1"));
    click(280.0f, -650.0f);
    EXPECT_EQ(ads->placements.size(), 1u);
    // Ends the pending video as skipped before the close button is clicked.
    ads->answer.SetResult(false);
    Frame();
    click(420.0f, 620.0f);
    EXPECT_FALSE(shop.isShowing);
    EXPECT_EQ(Player().statePlayer, before);
}

}  // namespace
