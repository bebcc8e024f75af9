// The start from the splash scene: the loading routine's targets and waits
// in order, the game scene held at 0.9 until the bar is full, the hand-over
// to the menu director and the splash's unload; the bar itself; the first
// launch's reports; the app-open ad shown once.

#include <cmath>
#include <functional>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events_manager.h"
#include "core/tavolin_utils.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/di/project_context.h"
#include "engine/sdk/analytics.h"
#include "engine/sdk/fake_analytics.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "floor/items/floor_templates.h"
#include "floor/level/level_manager.h"
#include "floor/player/player_manager.h"
#include "floor/player/touch_manager.h"
#include "flow/game_director.h"
#include "flow/game_manager.h"
#include "flow/game_scene.h"
#include "flow/start_game_director.h"
#include "services/ads_interfaces.h"
#include "services/persistent_data_object.h"
#include "support/engine_fixture.h"
#include "ui/panels/menu_director.h"
#include "ui/panels/panel_splash.h"
#include "ui/panels/panel_templates.h"
#include "ui/panels/splash_director.h"
#include "ui/panels/splash_scene.h"
#include "ui/widgets/ui_templates.h"

namespace {

using namespace game;

// The ad state and the app-open displayer: loaded or not, and the
// placements asked for.
class AppOpenAds : public IAdsManager, public IAdsAOADisplayer {
public:
    bool loaded = false;
    std::vector<std::string> displayed;

    int32_t DisplayedIVAmount() const override { return 0; }
    int32_t DisplayedRVAmount() const override { return 0; }
    int32_t DisplayedAOAAmount() const override { return static_cast<int32_t>(displayed.size()); }
    int32_t ElapsedTimeWithoutDisplayingAds() const override { return 0; }
    bool Initialized() const override { return true; }
    bool IsAOALoaded() const override { return loaded; }
    bool IsIVLoaded() const override { return false; }
    bool IsRVLoaded() const override { return false; }

    const std::string& LastDisplayedPlacement() const override { return last; }
    engine::UIEvent<const std::string&>& OnDisplayAdEvent() override { return onDisplay; }
    engine::UIEvent<const std::string&, const std::string&>& OnDisplayAdAttemptEvent() override { return onAttempt; }
    engine::Task<bool> DisplayAd(std::string _placementName) override {
        displayed.push_back(_placementName);
        last = _placementName;
        // The ad stays up for a while; the splash must not wait for it.
        return pending.Task();
    }
    void BeforeDisplayAd(const std::string&) override {}
    bool CanDisplayAd(const std::string&) override { return loaded; }

private:
    std::string last;
    engine::UIEvent<const std::string&> onDisplay;
    engine::UIEvent<const std::string&, const std::string&> onAttempt;
    engine::TaskCompletionSource<bool> pending;
};

// The smallest game scene the splash can hand over to: a canvas with the
// menu director and its loading panel.
void BuildSmallGameScene(engine::Scene&) {
    auto& canvas = engine::ui::CreateUIObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    BuildMenuDirector(canvas.transform());
}

class Splash : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EventsManager::ResetAllForTests();
        RegisterPanelTemplates();
        engine::Analytics::Set(analytics);
        ads->loaded = false;
        engine::di::ProjectContext::Get().Bind<IAdsManager, IAdsAOADisplayer>().FromInstance(ads);
        engine.scenes().Register(kGameSceneName, BuildSmallGameScene);
    }
    void TearDown() override {
        engine::Analytics::Set(nullptr);
        EventsManager::ResetAllForTests();
    }

    void Start() { LoadSplashScene(engine.scenes()); }

    // Runs frames until `done` holds, at most `limit` seconds; true when it held.
    bool RunUntil(const std::function<bool()>& done, float limit = 30.0f) {
        const double end = engine::Time::timeAsDouble() + limit;
        while (!done() && engine::Time::timeAsDouble() < end) Frame();
        return done();
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : analytics->events) names.push_back(e.name);
        return names;
    }

    std::shared_ptr<engine::FakeAnalytics> analytics = std::make_shared<engine::FakeAnalytics>();
    std::shared_ptr<AppOpenAds> ads = std::make_shared<AppOpenAds>();
};

TEST_F(Splash, TheRoutineSetsItsTargetsAndWaitsInOrderThenHandsOverAndUnloadsTheSplash) {
    Start();
    struct Change {
        float target;
        double at;
    };
    std::vector<Change> changes;
    double menuAt = -1.0, heldAt = -1.0, splashGoneAt = -1.0;
    float lastTarget = 0.0f;
    auto game = [&] { return engine.scenes().GetSceneByName(kGameSceneName); };
    while (engine::Time::timeAsDouble() < 25.0 && SplashDirector::loading().IsRunning()) {
        Frame();
        const double now = engine::Time::timeAsDouble();
        if (auto director = SplashDirector::instance; director && director->finalProgress != lastTarget) {
            lastTarget = director->finalProgress;
            changes.push_back({lastTarget, now});
            // Until the bar is full the game scene is built but held back:
            // not in the scene list, and no menu director yet.
            if (lastTarget < 100.0f) {
                EXPECT_EQ(game(), nullptr) << "at target " << lastTarget;
                EXPECT_FALSE(MenuDirector::instance) << "at target " << lastTarget;
            }
            if (lastTarget == 70.0f) heldAt = now;
        }
        if (menuAt < 0.0 && MenuDirector::instance) menuAt = now;
        if (splashGoneAt < 0.0 && !engine.scenes().GetSceneByName(kSplashSceneName)) splashGoneAt = now;
    }
    // 10, 20 and 25 two seconds apart; 35 and the load's share of 30 points
    // while it runs (0.3 and 0.6 of it); at 0.9 the bar jumps to 70, then
    // 80, 90 and 100 three seconds apart.
    const float targets[] = {10, 20, 25, 35, 44, 53, 70, 80, 90, 100};
    ASSERT_EQ(changes.size(), std::size(targets));
    for (size_t i = 0; i < changes.size(); ++i) EXPECT_FLOAT_EQ(changes[i].target, targets[i]) << i;
    const double frame = 1.0 / 60.0 + 1e-6;
    const std::pair<size_t, double> waits[] = {{1, 2.0}, {2, 2.0}, {3, 2.0}, {7, 3.0}, {8, 3.0}, {9, 3.0}};
    for (const auto& [i, seconds] : waits)
        EXPECT_NEAR(changes[i].at - changes[i - 1].at, seconds, frame) << "before target " << targets[i];
    // The menu director wakes when the bar is full; the splash panel hides a
    // second after the hand-over and the splash goes 0.7 s later.
    ASSERT_GT(menuAt, 0.0);
    EXPECT_NEAR(menuAt, changes[9].at, frame);
    EXPECT_GT(heldAt, 0.0);
    ASSERT_GT(splashGoneAt, 0.0);
    EXPECT_NEAR(splashGoneAt - menuAt, 1.7, 2 * frame);
    // The routine outlived its scene and ended a second later; the game scene
    // is the active one and the survivors are still there.
    EXPECT_FALSE(SplashDirector::loading().IsRunning());
    EXPECT_FALSE(SplashDirector::instance);
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(&engine.scenes().GetActiveScene(), game());
    EXPECT_TRUE(GameManager::instance);
    EXPECT_TRUE(GameManager::instance->loadFromInit);
}

TEST_F(Splash, TheMenuDirectorShowsTheLoadingPanelHalfASecondAfterTheHandOverAndHidesItAgain) {
    Start();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(MenuDirector::instance); }));
    const double handOver = engine::Time::timeAsDouble();
    auto loading = MenuDirector::instance->panelLoading;
    ASSERT_TRUE(loading);
    EXPECT_EQ(GameManager::instance->gameState(), Structs::GameState::Menu);
    ASSERT_TRUE(RunUntil([&] { return loading->isShowing; }, 2.0f));
    EXPECT_NEAR(engine::Time::timeAsDouble() - handOver, 0.5, 2.0 / 60.0);
    // Once it has faded in, it hides half a second later.
    ASSERT_TRUE(RunUntil([&] { return !loading->isShowing; }, 3.0f));
}

TEST_F(Splash, TheBarNeverGoesBackNorPassesItsTargetAndShowsTheCeilingOfItsPercentage) {
    Start();
    auto director = SplashDirector::instance;
    ASSERT_TRUE(director && director->panelSplash);
    float previous = 0.0f;
    while (director && engine::Time::timeAsDouble() < 20.0) {
        Frame();
        if (!director) break;
        const float shown = director->currentProgress;
        EXPECT_GE(shown, previous);
        EXPECT_LE(shown, director->finalProgress);
        const int percent = static_cast<int>(std::ceil(shown));
        EXPECT_EQ(director->panelSplash->fillText->text(), std::to_string(percent) + "%");
        EXPECT_FLOAT_EQ(director->panelSplash->fillAmount->fillAmount(), shown / 100.0f);
        previous = shown;
    }
}

TEST_F(Splash, ABarTargetedAtFiftyStopsAtFiftyPercent) {
    Start();
    // A second director starts no routine of its own: only its bar moves.
    auto& object = engine::GameObject::Create("SecondSplash");
    auto& second = object.AddComponent<SplashDirector>();
    second.panelSplash = SplashDirector::instance->panelSplash;
    SplashDirector::instance->SetEnabled(false);
    second.finalProgress = 35.0f + 30.0f * 0.5f;
    Advance(2.0f);
    EXPECT_FLOAT_EQ(second.currentProgress, 50.0f);
    EXPECT_EQ(second.panelSplash->fillText->text(), "50%");
}

TEST_F(Splash, OnlyTheFirstLaunchReportsFirstOpenTutorialBeginAndTheInitialLoad) {
    Start();
    Frame();
    // Before the first two-second wait is over.
    const std::vector<std::string> first = {"first_open", "tutorial_begin", "ftue_landmark"};
    EXPECT_EQ(EventNames(), first);
    ASSERT_TRUE(RunUntil([] { return !SplashDirector::loading().IsRunning(); }));
    // SceneLoaded and ShowBanner follow; the step reported is stored.
    EXPECT_EQ(analytics->events.size(), 5u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::kFtueStepKey, 0), 3);

    // A later launch, on the same store.
    analytics->events.clear();
    engine::DestroyImmediate(GameManager::instance->gameObject());
    Start();
    Frame();
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(Splash, AnAppOpenAdLoadedAtTheHandOverIsShownOnceWithoutWaitingForIt) {
    ads->loaded = true;
    Start();
    ASSERT_TRUE(RunUntil([] { return !SplashDirector::loading().IsRunning(); }));
    EXPECT_EQ(ads->displayed, std::vector<std::string>{"SplashAd"});
}

TEST_F(Splash, AnAppOpenAdThatLoadsLateIsShownAtTheEnd) {
    Start();
    ASSERT_TRUE(RunUntil([this] { return !engine.scenes().GetSceneByName(kSplashSceneName); }));
    EXPECT_TRUE(ads->displayed.empty());
    ads->loaded = true;
    ASSERT_TRUE(RunUntil([] { return !SplashDirector::loading().IsRunning(); }));
    EXPECT_EQ(ads->displayed, std::vector<std::string>{"SplashAd"});
}

TEST_F(Splash, AGameSceneThatCannotBeBuiltStopsTheStartWithItsReason) {
    engine.scenes().Register(kGameSceneName, [](engine::Scene&) { throw std::runtime_error("Scenes/1-Game.json: broken"); });
    Start();
    ASSERT_TRUE(RunUntil([] { return !SplashDirector::loadFailure().empty(); }));
    EXPECT_NE(SplashDirector::loadFailure().find("Scenes/1-Game.json"), std::string::npos);
    EXPECT_FALSE(SplashDirector::loading().IsRunning());
}

// The whole game and its panels, started the two ways.
class WholeStart : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EventsManager::ResetAllForTests();
        TouchManager::ResetForTests();
        RegisterFloorTemplates();
        RegisterUiTemplates();
        InstallPanels();
    }
    void TearDown() override {
        TouchManager::ResetForTests();
        EventsManager::ResetAllForTests();
    }
};

TEST_F(WholeStart, AGameSceneOpenedAloneStartsItsLevelOnceAndAtOnce) {
    LoadGameScene(engine.scenes());
    Advance(StartGameDirector::Duration() + 0.1f);  // the elevator intro
    auto director = GameDirector::instance;
    ASSERT_TRUE(director && director->StartSequenceEnded);
    auto player = director->playerManagerMe();
    // Moved off its spawn point: a second level start would put it back.
    const engine::Vector3 away = player->transform().position() + engine::Vector3(1.0f, 0.0f, 1.0f);
    player->transform().SetPosition(away);
    Advance(3.0f);
    EXPECT_EQ(player->transform().position(), away);
    EXPECT_FALSE(MenuDirector::instance->panelLoading->isShowing);
}

TEST_F(WholeStart, FromTheSplashTheLevelStartsBehindTheLoadingPanel) {
    LoadSplashScene(engine.scenes());
    const double end = 30.0;
    double startedAt = -1.0;
    while (engine::Time::timeAsDouble() < end && startedAt < 0.0) {
        Frame();
        if (auto director = GameDirector::instance; director && director->currentLevel && director->currentLevel->ready) {
            startedAt = engine::Time::timeAsDouble();
            // The loading panel covers the start (and goes half a second later).
            auto loading = MenuDirector::instance->panelLoading;
            ASSERT_TRUE(loading->gameObject().activeInHierarchy());
            EXPECT_FLOAT_EQ(loading->panelFade->alpha(), 1.0f);
        }
    }
    ASSERT_GT(startedAt, 0.0);
    EXPECT_EQ(engine.scenes().GetActiveScene().name(), kGameSceneName);
    // Items the level makes belong to the game scene, which stays when the splash goes.
    Advance(5.0f);
    EXPECT_EQ(GameDirector::instance->playerManagerMe()->statePlayer, PlayerManager::StatePlayer::Movement);
    EXPECT_EQ(engine.scenes().GetSceneByName(kSplashSceneName), nullptr);
    EXPECT_TRUE(GameDirector::instance);
    EXPECT_TRUE(GameDirector::instance->currentLevel);
}

}  // namespace
