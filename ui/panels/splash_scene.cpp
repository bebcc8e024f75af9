#include "ui/panels/splash_scene.h"

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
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
    auto& canvasObject = engine::ui::CreateUIObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080.0f, 1920.0f};
    scaler.matchWidthOrHeight = 0.5f;
    auto& director = engine::GameObject::Create("SplashDirector").AddComponent<SplashDirector>();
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
