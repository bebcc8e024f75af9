// The HUD over the level, built from its template under the menu director:
// the set-up at a level start, the carried counters counting towards what
// the player holds and pulsing at each take, a coin the catalogue hides, the
// frost of the Fail prize and the swipe hint.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/bound.h"
#include "core/events_manager.h"
#include "core/finger_swipe_anim.h"
#include "core/tween_extensions.h"
#include "core/update_manager.h"
#include "engine/core/game_object.h"
#include "engine/di/project_context.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "floor/economy/currencies.h"
#include "floor/economy/game_parameters.h"
#include "floor/items/floor_templates.h"
#include "floor/items/physical_currency.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/player/player_manager.h"
#include "floor/stations/production_time.h"
#include "flow/game_director.h"
#include "flow/game_hud.h"
#include "flow/game_info_manager.h"
#include "flow/game_manager.h"
#include "services/persistent_data_object.h"
#include "ui/panels/factory_panel.h"
#include "ui/panels/game_messages.h"
#include "ui/panels/panel_top_game.h"
#include "ui/panels/settings_panel.h"
#include "ui/panels/menu_director.h"
#include "ui/panels/panel_game.h"
#include "ui/panels/panel_resources.h"
#include "ui/panels/panel_templates.h"
#include "ui_fixture.h"

namespace {

using game::CoinType;
using game::PanelGame;
using game::ProductionBuffs;
using Prize = game::RoulettePrizesInfo::PrizeTypes;

// The loops below add this for each Frame(), so a span of 0.5 is about thirty frames.
constexpr float kFrame = 1.0f / 60.0f;

// Answers with a copy of `buffs`, so a test changes the public field and the next query sees it.
class BuffsDouble : public game::IProductionBuffs {
public:
    ProductionBuffs buffs;
    ProductionBuffs CurrentBuffs() const override { return buffs; }
};

// A panel of a later issue, counting its set-ups.
template <class I>
class PanelDouble : public I {
public:
    // The count shows that a button reached its panel, and that it did so once.
    int setups = 0;
    void Setup() override { ++setups; }
};

// Builds the HUD the way the game does, with doubles for the buffs and for the two panels its
// buttons open. The bindings come first, then the managers and the player, then the menu director
// that creates the HUD.
class HudTest : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        game::RegisterFloorTemplates();
        // A reference to parameters shared by the whole process, so what is changed here is saved
        // first and put back in TearDown.
        auto& p = game::GameInfoManager::Parameters();
        savedCountdown = p.useCountdown;
        savedMaxCapacity = p.maxCapacity;
        // Without a countdown, Setup moves the game straight into play. The one test that needs
        // the countdown turns it on again.
        p.useCountdown = false;
        p.maxCapacity = 200;
        buffs = std::make_shared<BuffsDouble>();
        engine::di::ProjectContext::Get().Bind<game::IProductionBuffs>().FromInstance(buffs);
        // Before the menu director wakes and binds the real panels.
        engine::di::ProjectContext::Get().Bind<game::IFactoryPanel>().FromInstance(factory);
        engine::di::ProjectContext::Get().Bind<game::ISettingsPanel>().FromInstance(settings);

        engine::GameObject::Create("Ticks").AddComponent<game::UpdateManager>();
        auto& managers = engine::GameObject::Create("Managers");
        manager = &managers.AddComponent<game::GameManager>();
        director = &managers.AddComponent<game::GameDirector>();
        player = &MakePlayer();
        director->players.emplace_back(player);

        // Has to come before BuildMenuDirector, which builds the panels from what is installed
        // here.
        game::InstallPanels();
        canvasObject->AddComponent<engine::CanvasScaler>();
        game::BuildMenuDirector(*root());
        hud = PanelGame::Current();
        // A fatal failure here skips the test body, while TearDown still runs. The parameters were
        // saved at the top, so they are restored in that case too.
        ASSERT_NE(hud, nullptr);
        resources = hud->panelResources.TryGet();
        Frame();
    }
    void TearDown() override {
        auto& p = game::GameInfoManager::Parameters();
        p.useCountdown = savedCountdown;
        p.maxCapacity = savedMaxCapacity;
        UiTest::TearDown();
    }

    // The body stays inactive until the stack and the state are set, so the player wakes with both
    // in place. The stack gets the same 200 that SetUp gives maxCapacity, enough for what the
    // tests carry.
    game::PlayerManager& MakePlayer() {
        auto& body = engine::GameObject::Create("Player");
        body.SetActive(false);
        auto& me = body.AddComponent<game::PlayerManager>();
        auto& stackObject = engine::GameObject::Create("Stack", &body.transform());
        auto& stack = stackObject.AddComponent<game::PhysicalCurrencyManager>();
        stack.currencyPositions.emplace_back(&stackObject.transform());
        stack.Setup(game::StorageData{}, 200, false);
        me.physicalCurrencyManager = &stack;
        me.statePlayer = game::PlayerManager::StatePlayer::Movement;
        body.SetActive(true);
        return me;
    }

    // Puts the coins on the stack directly, not through TakePhysicalCurrency, which the pulse test
    // calls because it needs the take itself.
    void Carry(CoinType coin, int n) {
        for (int i = 0; i < n; ++i) player->physicalCurrencyManager->Push(game::NewCurrencyItem(coin, nullptr), false);
    }

    engine::TextLabel& IceCreamLabel() const { return *resources->amountFirstCurrency; }

    // Reads the frost off the screen's own material: 2 is a clear screen and 0 a fully frozen one.
    float Dissolve() const { return hud->frozenScreen->material()->GetFloat(PanelGame::Dissolve()); }

    // Made with the fixture and so ready when SetUp binds them. The tests keep their own share to
    // read the counts.
    std::shared_ptr<PanelDouble<game::IFactoryPanel>> factory = std::make_shared<PanelDouble<game::IFactoryPanel>>();
    std::shared_ptr<PanelDouble<game::ISettingsPanel>> settings =
        std::make_shared<PanelDouble<game::ISettingsPanel>>();

    std::shared_ptr<BuffsDouble> buffs;
    // These point to components that belong to the scene. They are set in SetUp and must not be
    // deleted here.
    game::GameManager* manager = nullptr;
    game::GameDirector* director = nullptr;
    game::PlayerManager* player = nullptr;
    PanelGame* hud = nullptr;
    game::PanelResources* resources = nullptr;
    bool savedCountdown = false;
    int32_t savedMaxCapacity = 0;
};

TEST_F(HudTest, SetupStartsPlayWithTheHintAndTheBarHidden) {
    // Shows the hint first, so that Setup has something to hide.
    hud->ShowHandTutorial();
    ASSERT_EQ(manager->gameState(), game::Structs::GameState::Menu);
    hud->Setup();
    EXPECT_EQ(manager->gameState(), game::Structs::GameState::Game);
    EXPECT_FALSE(hud->finger->gameObject().activeSelf());
    EXPECT_FALSE(hud->arrowTwoWays->gameObject().activeSelf());
    EXPECT_FALSE(resources->gameObject().activeSelf());
    EXPECT_FALSE(hud->panelDebug->gameObject().activeSelf());
    // The intro's end brings the bar back through the HUD's answer.
    game::IGameHud* answer = game::FindBound<game::IGameHud>();
    ASSERT_NE(answer, nullptr);
    // Goes through the bound interface and not through `hud`, which also shows that the HUD has
    // registered itself as the answer.
    answer->EnablePanelResources(true);
    EXPECT_TRUE(resources->gameObject().activeSelf());
}


TEST_F(HudTest, WithACountdownSetupLeavesTheStateAndTheHintAsTheyWere) {
    // Set after the fixture has switched it off and before Setup, which reads it. TearDown
    // restores the saved value.
    game::GameInfoManager::Parameters().useCountdown = true;
    hud->ShowHandTutorial();
    hud->Setup();
    EXPECT_EQ(manager->gameState(), game::Structs::GameState::Menu);
    EXPECT_TRUE(hud->finger->gameObject().activeSelf());
    EXPECT_TRUE(hud->arrowTwoWays->gameObject().activeSelf());
}

TEST_F(HudTest, TheHintShowsAndGoesWithTheFinger) {
    hud->ShowHandTutorial();
    EXPECT_TRUE(hud->finger->animRoutine);
    Frame(10);
    // Called on the director, so this checks that the request travels from there to the HUD.
    director->HideHandTutorial();
    EXPECT_FALSE(hud->finger->gameObject().activeSelf());
    EXPECT_FALSE(hud->arrowTwoWays->gameObject().activeSelf());
}

TEST_F(HudTest, TheCounterCountsOverOneSecondInWholeNumbersAndRestartsOnANewPickUp) {
    // The text and the target are set together, so the counter rests at 120 with no count pending.
    // Carrying 15 then makes it count down.
    IceCreamLabel().SetText("120");
    resources->targetFirstString = "120";
    Carry(CoinType::IceCream, 15);
    std::vector<std::string> seen;
    for (float t = 0.0f; t < 0.5f; t += kFrame) {
        Frame();
        seen.push_back(IceCreamLabel().text());
    }
    // A label that is no plain number gives -1 and fails the check against 15 below, so it cannot
    // pass for a low count.
    const int32_t halfway = game::TweenExtensions::ParsePlainInteger(IceCreamLabel().text()).value_or(-1);
    EXPECT_LT(halfway, 120);
    EXPECT_GT(halfway, 15);
    // A second pick-up before the count ends counts on from where it is.
    Carry(CoinType::IceCream, 1);
    Frame();
    seen.push_back(IceCreamLabel().text());
    const int32_t restart = game::TweenExtensions::ParsePlainInteger(IceCreamLabel().text()).value_or(-1);
    // The new count may not jump back up towards 120, nor pass its target of 16.
    EXPECT_LE(restart, halfway);
    EXPECT_GE(restart, 16);
    for (float t = 0.0f; t < 0.5f; t += kFrame) {
        Frame();
        seen.push_back(IceCreamLabel().text());
    }
    // A full second has gone by since the first count began, but only half of one since the
    // second. The label must still be on its way, so the pick-up has started the second afresh.
    EXPECT_NE(IceCreamLabel().text(), "16");
    // Slightly more than the half second that is left, so that rounding in the frame times cannot
    // leave the count one step short.
    for (float t = 0.0f; t < 0.55f; t += kFrame) {
        Frame();
        seen.push_back(IceCreamLabel().text());
    }
    EXPECT_EQ(IceCreamLabel().text(), "16");
    EXPECT_EQ(resources->targetFirstString, "16");
    // Goes through every sampled text: each has to be a whole number, and none may be higher than
    // the one before it.
    int32_t last = 120;
    for (const auto& text : seen) {
        const auto value = game::TweenExtensions::ParsePlainInteger(text);
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_LE(*value, last) << text;
        last = *value;
    }
}

TEST_F(HudTest, AShortenedLabelCountsFromBelowTheShortFormsThreshold) {
    auto& p = game::GameInfoManager::Parameters();
    // The short form is no plain integer, so the count cannot start from it. It starts from at
    // most one below the threshold, where labels are still written in full.
    IceCreamLabel().SetText("12k");
    Carry(CoinType::IceCream, 2);
    Frame(2);
    const int32_t start = game::TweenExtensions::ParsePlainInteger(IceCreamLabel().text()).value_or(-1);
    EXPECT_LE(start, p.useKFormatThreshold - 1);
    EXPECT_GT(start, 2);
    // The short form is an expected input, so it must not turn up in the log.
    EXPECT_FALSE(log.Contains("12k"));
}

TEST_F(HudTest, EachTakeAndDropPulsesThatCoinsCounter) {
    engine::Transform& counter = resources->panelSecondCurrency->transform();
    // Money belongs to the second counter, so the first one must stay at a scale of 1 while this
    // one swells.
    ASSERT_TRUE(player->TakePhysicalCurrency(game::NewCurrencyItem(CoinType::Money, nullptr), false));
    Frame(10);
    EXPECT_GT(counter.localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(resources->panelFirstCurrency->transform().localScale().x, 1.0f);
    // Lets the first pulse run out, so the growth seen after the drop can only come from the drop.
    Frame(60);
    EXPECT_FLOAT_EQ(counter.localScale().x, 1.0f);
    player->DropPhysicalCurrency(CoinType::Money, false);
    Frame(10);
    EXPECT_GT(counter.localScale().x, 1.0f);
}

TEST_F(HudTest, ACoinTheCatalogueDoesNotShowKeepsItsCounterHidden) {
    // The entry belongs to the shared catalogue. Its flag is changed in place and has to be put
    // back, or later tests in the process would see the coin hidden.
    auto& entry = const_cast<game::CurrencySO&>(*game::Currencies::Instance()->GetCurrencyObject(CoinType::Gems));
    const bool shown = entry.showInUi;
    entry.showInUi = false;
    Carry(CoinType::Gems, 5);
    Frame(3);
    EXPECT_FALSE(resources->panelThirdCurrency->activeSelf());
    EXPECT_TRUE(resources->panelFirstCurrency->activeSelf());
    // Five gems are carried, yet the hidden counter's label is not updated either.
    EXPECT_EQ(resources->amountThirdCurrency->text(), "0");
    // Restores the catalogue and at the same time tests the way back. The checks above do not end
    // the test when they fail, so this line is still reached.
    entry.showInUi = shown;
    Frame(2);
    EXPECT_TRUE(resources->panelThirdCurrency->activeSelf());
}

// Each frost tween lasts five seconds. The boost starts at 0 and ends at 2, so the tweens overlap
// from 2 to 5 and the second one runs until 7. The checks at 5.5 and 7.5 fall after the end of
// each.
TEST_F(HudTest, FrozenBurstAppliedAndEndedWithinFiveSecondsEndsClear) {
    ASSERT_FLOAT_EQ(Dissolve(), 2.0f);
    game::EventsManager::CastApplyBuff(game::Structs::BuffType::FrozenBurst, true);
    Advance(2.0f);
    EXPECT_LT(Dissolve(), 2.0f);
    game::EventsManager::CastApplyBuff(game::Structs::BuffType::FrozenBurst, false);
    Advance(3.5f);
    // The first tween has ended; the later one still writes, towards clear.
    EXPECT_GT(Dissolve(), 0.0f);
    EXPECT_LT(Dissolve(), 2.0f);
    Advance(2.0f);
    EXPECT_FLOAT_EQ(Dissolve(), 2.0f);
    EXPECT_FLOAT_EQ(hud->frozenScreen->color().a, 0.0f);
    // Other boosts leave the frost alone.
    game::EventsManager::CastApplyBuff(game::Structs::BuffType::SpeedBurst, true);
    Advance(1.0f);
    EXPECT_FLOAT_EQ(Dissolve(), 2.0f);
}

TEST_F(HudTest, SetupFreezesTheScreenOnlyDuringAFailVisit) {
    // The screen freezes only if a visit is on and its prize is Fail. The second and third cases
    // each take one of the two conditions away.
    struct Case {
        bool visiting;
        Prize prize;
        bool frozen;
    };
    for (const Case c : {Case{true, Prize::Fail, true}, Case{true, Prize::SpeedBurst, false},
                         Case{false, Prize::Fail, false}}) {
        buffs->buffs.visiting = c.visiting;
        buffs->buffs.visitPrize = c.prize;
        hud->Setup();
        // Just over the five seconds of the tween, so its final value is read.
        Advance(5.1f);
        EXPECT_FLOAT_EQ(Dissolve(), c.frozen ? 0.0f : 2.0f) << static_cast<int>(c.prize) << c.visiting;
        // Clears the frost again, so that what the first case froze is not still there in the next
        // one.
        hud->ShowFrozenScreen(false);
        Advance(5.1f);
    }
}

TEST_F(HudTest, TheSharedUiMaterialNeverFreezes) {
    auto shared = engine::Graphic::defaultGraphicMaterial();
    const float before = shared->GetFloat(PanelGame::Dissolve());
    // Takes the screen's own material away, so a dissolve written without a check would land on
    // the default material that other graphics share.
    hud->frozenScreen->SetMaterial({});
    hud->ShowFrozenScreen(false);
    Advance(5.1f);
    EXPECT_FLOAT_EQ(shared->GetFloat(PanelGame::Dissolve()), before);
}

TEST_F(HudTest, TheButtonsOpenTheirPanelsAndReportThePress) {
    // Has to exist before the presses, as this is where the reported element is read from.
    auto& store = engine::GameObject::Create("Analytics").AddComponent<game::PersistentDataObject>();
    struct Case {
        const char* button;
        const char* element;
    };
    for (const Case c : {Case{"ButtonFactory", "FACTORY_PROGRESS"}, Case{"ButtonSettings", "SETTINGS"}}) {
        engine::Transform* button = hud->transform().Find(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        button->GetComponent<engine::Button>()->onClick.Invoke();
        // Checked after each press, because the next one writes to the same key.
        EXPECT_EQ(store.GetString(game::STRING_PARAMS::ui_element), c.element);
    }
    EXPECT_EQ(factory->setups, 1);
    EXPECT_EQ(settings->setups, 1);
}

TEST_F(HudTest, HiddenItKeepsHearingTheBoostsAndLetsPressesThrough) {
    hud->Hide(0.0f);
    Advance(1.0f);
    // Hidden, the HUD stays active and only stops blocking presses. Switched off, it could miss
    // the boost raised below, and its frost would be wrong when it is shown again.
    EXPECT_TRUE(hud->gameObject().activeSelf());
    EXPECT_FALSE(hud->panelFade->blocksRaycasts);
    game::EventsManager::CastApplyBuff(game::Structs::BuffType::FrozenBurst, true);
    Advance(5.1f);
    EXPECT_FLOAT_EQ(Dissolve(), 0.0f);
    EXPECT_FLOAT_EQ(hud->frozenScreen->color().a, PanelGame::kFrostOpacity);
    hud->Show(0.0f, {});
    EXPECT_TRUE(hud->panelFade->blocksRaycasts);
}

TEST_F(HudTest, TheTopCounterShowsItsTotalRoundedUpAndPulses) {
    auto& object = engine::ui::CreateUIObject("PanelTopGame", root());
    auto& top = object.AddComponent<game::PanelTopGame>();
    top.textCoins = &engine::ui::CreateUIObject("Coins", &object.transform()).AddComponent<engine::TextLabel>();
    // 1.2 and 0.3 make 1.5, shown as 2. Rounding up each amount before adding would give 2 + 1 =
    // 3.
    top.AddCoins(1.2f);
    top.AddCoins(0.3f);
    EXPECT_EQ(top.textCoins->text(), "2");
    Frame(3);
    // Three frames in, the pulse is still running, so the scale has to differ from 1, whichever
    // way it goes at that moment.
    EXPECT_NE(top.textCoins->transform().localScale().x, 1.0f);
    Advance(0.3f);
    EXPECT_FLOAT_EQ(top.textCoins->transform().localScale().x, 1.0f);
}

TEST_F(HudTest, ABannerShowsAfterTheDelayAndGoesAfterItsTime) {
    auto& p = game::GameInfoManager::Parameters();
    // TearDown does not restore these three, so the test keeps them and puts them back at its end.
    const float delay = p.startGameMessageDelay, tween = p.startGameMessageTweenDuration,
                duration = p.startGameMessageDuration;
    p.startGameMessageDelay = 1.0f;
    p.startGameMessageTweenDuration = 0.5f;
    p.startGameMessageDuration = 2.0f;
    auto& object = engine::ui::CreateUIObject("GameMessages", root());
    auto& messages = object.AddComponent<game::GameMessages>();
    auto& banner = engine::ui::CreateUIObject("Start", &object.transform()).AddComponent<engine::Image>();
    messages.startMessages.emplace_back(&banner);
    messages.endMessage = &engine::ui::CreateUIObject("End", &object.transform()).AddComponent<engine::Image>();
    messages.Setup();
    EXPECT_FALSE(banner.enabled());
    EXPECT_FALSE(messages.endMessage->enabled());
    Advance(0.9f);
    EXPECT_FALSE(banner.enabled());
    Advance(0.2f);
    EXPECT_TRUE(banner.enabled());
    // This is 3.1 seconds in, just past the delay of 1 and the duration of 2. The banner is
    // already gone, so the half-second tween is not added to that time: with it, the banner would
    // last until 3.5.
    Advance(2.0f);
    EXPECT_FALSE(banner.enabled());
    p.startGameMessageDelay = delay;
    p.startGameMessageTweenDuration = tween;
    p.startGameMessageDuration = duration;
}

}  // namespace
