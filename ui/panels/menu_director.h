#pragma once
// The game scene's panel holder: the canvas every panel hangs under and the
// panels placed in the scene. Other code reaches the panels through
// `instance`. When it wakes it answers the floor's toast request and, when
// the game scene was opened without the splash, starts the scene itself.

#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class CanvasScaler;
}

namespace game {

class PanelShowToast;
class PanelTransitions;

class MenuDirector : public engine::Behaviour {
public:
    static inline engine::Ref<MenuDirector> instance;

    // The HUD, the loading panel, the visitor's panel and the first-run
    // tutorial, as their panels are placed in the scene.
    engine::Ref<PanelTransitions> panelGame;
    engine::Ref<PanelTransitions> panelLoading;
    engine::Ref<PanelTransitions> panelSupervisor;
    engine::Ref<PanelTransitions> panelTutorial;
    engine::Ref<PanelShowToast> panelShowToast;
    // The canvas's scaler; its transform is the panels' parent.
    engine::Ref<engine::CanvasScaler> canvas;

    void Awake() override;

    // The game scene's first step: the next palette, the Menu state, the HUD
    // hidden; half a second later the loading panel comes up, and once it
    // covers the screen the level starts, the HUD shows and the loading
    // panel goes half a second later.
    engine::Task<> Setup();
};

}  // namespace game
