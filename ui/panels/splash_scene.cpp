/*
 * Makes the splash scene known under its name, so that loading it runs BuildSplash, which creates
 * the services, the canvas, the director and the splash panel in that order. LoadSplashScene
 * registers what is needed first, so it can be called on its own.
 */
#include "ui/panels/splash_scene.h"

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "flow/game_scene.h"
#include "flow/game_services.h"
#include "ui/panels/panel_splash.h"
#include "ui/panels/panel_templates.h"
#include "ui/panels/splash_director.h"

namespace game {

namespace {

void BuildSplash(engine::Scene&) {
    // The survivors first: the game manager must be awake before the splash
    // director starts its routine on it.
    CreateGameServices();
    engine::GameObject& canvasObject = CreateScreenCanvas();
    auto& director = engine::GameObject::Create("SplashDirector").AddComponent<SplashDirector>();
    // Without a panel the director's Ref stays empty: the loading still runs, only no bar is
    // drawn.
    if (engine::GameObject* panel = engine::Instantiate(kPanelSplashPath, &canvasObject.transform()))
        director.panelSplash = panel->GetComponent<PanelSplash>();
}

}  // namespace

void RegisterSplashScene(engine::SceneManager& scenes) {
    scenes.Register(kSplashSceneName, BuildSplash);
    if (!scenes.IsRegistered(kGameSceneName)) RegisterGameScene(scenes);
}

void LoadSplashScene(engine::SceneManager& scenes) {
    if (!scenes.IsRegistered(kSplashSceneName)) RegisterSplashScene(scenes);
    scenes.LoadScene(kSplashSceneName);
}

}  // namespace game
