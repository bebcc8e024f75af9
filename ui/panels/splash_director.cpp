/*
 * Two loops drive the start and meet in finalProgress: Load() raises the target step by step,
 * while DoUpdate() moves the shown percentage towards it and writes the bar. Load() is static and
 * reaches the director through `instance`, checking it each time, because it goes on after the
 * splash is unloaded. It loads the game scene with activation held back, lets it activate once the
 * bar's target is 100, waits for the menu director, then hides and unloads the splash. Landmarks
 * are stored and reported along the way.
 */
#include "ui/panels/splash_director.h"

#include <algorithm>
#include <cmath>

#include "core/bound.h"
#include "core/events_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "flow/game_manager.h"
#include "flow/game_scene.h"
#include "services/ads_interfaces.h"
#include "services/analytics_manager.h"
#include "services/mobile_notifications_manager.h"
#include "services/notifications.h"
#include "services/persistent_data_object.h"
#include "ui/panels/menu_director.h"
#include "ui/panels/panel_splash.h"
#include "ui/panels/splash_scene.h"

namespace game {

namespace {

// FtueStepEvent takes no step, so the step is stored first. Either service may be missing without
// stopping the other.
void ReportLandmark(FTUE_STEP_NAME step) {
    if (auto store = PersistentDataObject::instance) store->SetFtueStep(step);
    if (auto analytics = AnalyticsManager::instance) analytics->FtueStepEvent();
}

// The app-open ad, when one is loaded: asked for without waiting for how it
// ends. Answers whether it was asked for.
bool ShowAppOpenAdIfLoaded() {
    // False means nothing was asked for, because a service is unbound or no ad is loaded, so the
    // caller may try again later.
    IAdsManager* ads = FindBound<IAdsManager>();
    IAdsAOADisplayer* displayer = FindBound<IAdsAOADisplayer>();
    if (!ads || !displayer || !ads->IsAOALoaded()) return false;
    // The task runs on by itself; the splash does not wait for the ad.
    displayer->DisplayAd(SplashDirector::kSplashAdPlacement);
    return true;
}

}  // namespace

void SplashDirector::Awake() {
    if (instance) return;
    instance = engine::Ref<SplashDirector>(this);
    // The reason is static and outlasts a director, so one left from an earlier start is cleared
    // before the new routine runs.
    failure.clear();
    auto manager = GameManager::instance;
    // The cast gives both branches the same type, which the conditional needs.
    Behaviour& owner = manager ? static_cast<Behaviour&>(*manager) : *this;
    if (!manager) engine::Log::Warning("SplashDirector: no GameManager; the loading ends with the splash scene.");
    loadingRoutine = owner.StartRoutine(Load());
}

void SplashDirector::OnEnable() { EventsManager::OnUpdate += EventsManager::ActionEvent(this, &SplashDirector::DoUpdate); }

// Removal builds a second ActionEvent, so it must name the same object and method as the one added
// in OnEnable.
void SplashDirector::OnDisable() {
    EventsManager::OnUpdate -= EventsManager::ActionEvent(this, &SplashDirector::DoUpdate);
}

void SplashDirector::DoUpdate() {
    // The cap keeps the bar from passing its target: at 70 points per second a frame of 0.02 s
    // adds 1.4, so 9.5 with a target of 10 becomes 10, not 10.9. A target below the shown value
    // leaves the bar where it is.
    if (currentProgress < finalProgress)
        currentProgress = std::min(currentProgress + loadSpeed * engine::Time::deltaTime(), finalProgress);
    ShowProgress();
}

void SplashDirector::ShowProgress() {
    if (!panelSplash) return;
    if (panelSplash->fillAmount) panelSplash->fillAmount->SetFillAmount(currentProgress / 100.0f);
    if (panelSplash->fillText) {
        // Rounds up, so 34.2 shows as 35%; the clamp keeps the text within 0 to 100.
        const int shown = std::clamp(static_cast<int>(std::ceil(currentProgress)), 0, 100);
        panelSplash->fillText->SetText(std::to_string(shown) + "%");
    }
}

void SplashDirector::Target(float percent) {
    if (auto director = instance) director->finalProgress = percent;
}

engine::Routine SplashDirector::TargetThenWait(float percent, float seconds) {
    Target(percent);
    co_await engine::WaitForSeconds{seconds};
}

engine::Routine SplashDirector::Load() {
    // Puts the work off to the next frame, past the rest of BuildSplash, which sets panelSplash
    // only after adding the director.
    co_await engine::NextFrame{};

    if (auto manager = GameManager::instance) {
        manager->loadFromInit = true;
        // Nothing was ever reported: this is the first launch.
        if (manager->ftueStep == 0) {
            if (auto analytics = AnalyticsManager::instance) {
                analytics->FirstOpen();
                analytics->TutorialBegin();
            }
            ReportLandmark(FTUE_STEP_NAME::InitialLoad);
        }
    }
    Target(10.0f);
    if (auto notifications = MobileNotificationsManager::instance; notifications && notifications->notifications)
        notifications->notifications->Init();
    co_await engine::WaitForSeconds{2.0f};
    co_await TargetThenWait(20.0f, 2.0f);
    co_await TargetThenWait(25.0f, 2.0f);

    Target(35.0f);
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    auto load = scenes.LoadSceneAsync(kGameSceneName, engine::LoadSceneMode::Additive);
    // The scene loads in the background but may not start yet, so the loop below also ends at a
    // progress of 0.9 instead of counting on isDone().
    load->allowSceneActivation = false;
    while (!load->isDone() && load->progress() < 0.9f) {
        // Maps the load onto the bar's stretch from 35: a progress of 0.5 gives 50, and the loop
        // ends before the target reaches 62.
        Target(35.0f + 30.0f * load->progress());
        co_await engine::NextFrame{};
    }
    // A scene that could not be built never brings a menu director: the start
    // stops here, with the reason, rather than waiting for ever.
    if (load->failed()) {
        failure = load->errorMessage();
        co_return;
    }

    co_await TargetThenWait(70.0f, 3.0f);
    co_await TargetThenWait(80.0f, 3.0f);
    co_await TargetThenWait(90.0f, 3.0f);

    Target(100.0f);
    // Until here the loaded scene has been held back through the three waits above; the menu
    // director awaited below can only come once it activates.
    load->allowSceneActivation = true;
    ReportLandmark(FTUE_STEP_NAME::SceneLoaded);

    while (!MenuDirector::instance) co_await engine::NextFrame{};
    // What the game makes from now on belongs to the game scene, not to the
    // splash that is about to go.
    if (engine::Scene* gameScene = scenes.GetSceneByName(kGameSceneName)) scenes.SetActiveScene(*gameScene);
    MenuDirector::instance->Setup();
    co_await engine::WaitForSeconds{1.0f};

    // Kept until the end of the routine, so that the ad is asked for at most once.
    const bool adShown = ShowAppOpenAdIfLoaded();
    if (auto director = instance; director && director->panelSplash) director->panelSplash->Hide(0.0f);
    co_await engine::WaitForSeconds{0.7f};

    // The director goes with this scene; what follows uses only locals, statics and services.
    auto unload = scenes.UnloadSceneAsync(kSplashSceneName);
    while (!unload->isDone() && unload->progress() < 0.9f) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{1.0f};

    ReportLandmark(FTUE_STEP_NAME::ShowBanner);
    // A second chance for an ad that finished loading while the splash was being hidden and
    // unloaded.
    if (!adShown) ShowAppOpenAdIfLoaded();
}

}  // namespace game
