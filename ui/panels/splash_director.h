#pragma once
// The splash scene's director: fills the loading bar towards its target and
// starts the loading routine that brings the game scene in next to the
// splash, hands over to the game scene's menu director and unloads the
// splash. The routine runs on the game manager's object, which survives the
// scenes, so it goes on after the splash and its director are gone.

#include <string>

#include "engine/async/routine.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class PanelSplash;

class SplashDirector : public engine::Behaviour {
public:
    static inline engine::Ref<SplashDirector> instance;

    // The app-open ad's placement at the start.
    static constexpr const char* kSplashAdPlacement = "SplashAd";

    // The shown percentage and the one it moves towards.
    float currentProgress = 0.0f;
    float finalProgress = 0.0f;
    engine::Ref<PanelSplash> panelSplash;
    // Percentage points per second.
    float loadSpeed = 70.0f;

    // The first director starts the loading routine; a second does nothing.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The loading routine, while it runs.
    static engine::RoutineHandle loading() { return loadingRoutine; }
    // Why the game scene could not be loaded; empty while nothing failed.
    // The routine stops there, and the app ends the start with this reason.
    static const std::string& loadFailure() { return failure; }

private:
    void DoUpdate();
    void ShowProgress();

    static engine::Routine Load();
    static engine::Routine TargetThenWait(float percent, float seconds);
    // The live director's target; nothing once the splash is gone.
    static void Target(float percent);

    static inline engine::RoutineHandle loadingRoutine;
    static inline std::string failure;
};

}  // namespace game
