#pragma once
// The panel layer's start: its templates under "UI/Panels/" and its part of
// the game scene (the menu director with the scene-held panels). The app
// calls InstallPanels once at start-up, before the game scene loads; tests
// call it in their set-up.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class MenuDirector;

inline constexpr const char* kPanelToastPath = "UI/Panels/PanelShowToast";
inline constexpr const char* kPanelLoadingPath = "UI/Panels/PanelLoading";
inline constexpr const char* kPanelSplashPath = "UI/Panels/PanelSplash";
inline constexpr const char* kPanelGamePath = "UI/Panels/PanelGame";
inline constexpr const char* kPanelSupervisorPath = "UI/Panels/PanelSupervisor";

// Registers the templates, installs the template factory and answers the
// game scene's request for its panels.
void InstallPanels();
void RegisterPanelTemplates();

// The menu director on the canvas's object, with the toast and loading
// panels and the HUD made from their templates under it.
MenuDirector& BuildMenuDirector(engine::Transform& canvas);

}  // namespace game
