/*
 * Wires the panels to the interfaces other code asks for, starts the game scene, and makes panels
 * from templates. The binding happens on waking, before the scene can start, so requests made
 * during the start find their answers. The template functions at the end depend on the live
 * director, because its canvas is the parent of what they make.
 */
#include "ui/panels/menu_director.h"

#include <stdexcept>
#include <string>

#include "core/bound.h"
#include "core/events_manager.h"
#include "core/tavolin_utils.h"
#include "engine/core/transform.h"
#include "engine/i18n/localization.h"
#include "engine/ui/canvas_scaler.h"
#include "floor/level/panel_requests.h"
#include "floor/look/color_manager.h"
#include "flow/game_director.h"
#include "flow/game_manager.h"
#include "ui/panels/lazy_panel.h"
#include "ui/panels/panel_chef.h"
#include "ui/panels/panel_expedition.h"
#include "ui/panels/panel_savings.h"
#include "ui/panels/panel_rate_us.h"
#include "ui/panels/panel_shop.h"
#include "ui/panels/panel_factory.h"
#include "ui/panels/panel_settings.h"
#include "ui/panels/panel_show_toast.h"
#include "ui/panels/panel_tutorial.h"

namespace game {

namespace {

// The toast of the station upgrader (and of whoever else asks below the
// panels): the live menu director's toast line, at its resting height.
class ToastsAnswer : public IToasts {
public:
    void ShowToast(const std::string& text) override {
        auto director = MenuDirector::instance;
        // Without a director or a toast line the request is dropped silently.
        if (director && director->panelShowToast) director->panelShowToast->ShowToast(text, 0.0f);
    }
};

constexpr float kLoadingWaitSeconds = 0.5f;
constexpr float kLoadingHideDelay = 0.5f;

}  // namespace

void MenuDirector::Awake() {
    // The first live director keeps the place. A reference to a destroyed one tests as empty, so
    // the director of a reloaded scene can take over.
    if (!instance) instance = engine::Ref<MenuDirector>(this);
    BindUnlessBound<ToastsAnswer, IToasts>();
    PanelChef::BindSetup();
    PanelExpedition::BindSetup();
    PanelSavings::BindSetup();
    PanelRateUs::BindAnswer();
    PanelTutorial::BindAnswer();
    PanelShop::BindMenu();
    PanelSettings::BindSetup();
    PanelFactory::BindSetup();
    // Without the splash routine nobody else starts the scene. (A scene part
    // built without the game manager, as panel tests build it, starts nothing.)
    if (auto manager = GameManager::instance; manager && !manager->loadFromInit) Setup();
}

engine::Task<> MenuDirector::Setup() {
    if (auto colors = ColorManager::Instance()) colors->ChangeRandomPalette();
    if (auto manager = GameManager::instance) manager->SetGameState(Structs::GameState::Menu);
    else EventsManager::CastChangeGameState(Structs::GameState::Menu);
    if (panelGame) panelGame->Hide(true, 0.0f);
    co_await engine::Delay(TavolinUtils::ToTimeSpanSeconds(kLoadingWaitSeconds));
    // The loading panel runs the lambda later, when the director may be gone, so it holds a
    // reference it can test instead of a bare this.
    engine::Ref<MenuDirector> self(this);
    auto startLevel = [self] {
        if (!self) return;
        // The level is set up before the HUD shows and before the loading panel starts to go, so
        // the screen stays covered meanwhile.
        if (auto director = GameDirector::instance) director->Setup();
        if (self->panelGame) self->panelGame->Show(0.0f, {});
        if (self->panelLoading) self->panelLoading->Hide(kLoadingHideDelay);
    };
    // With no loading panel there is nothing to wait for, and the level starts directly.
    if (panelLoading) panelLoading->Show(0.0f, startLevel);
    else startLevel();
}

engine::Transform& PanelCanvas() {
    auto director = MenuDirector::instance;
    if (!director || !director->canvas)
        throw std::runtime_error("Panels need the game scene's MenuDirector and its canvas, and there is none.");
    return director->canvas->transform();
}

engine::GameObject& InstantiatePanelTemplate(std::string_view path) {
    // Fetched first, so a missing canvas throws before anything is made.
    engine::Transform& canvas = PanelCanvas();
    IQuillhavenFactory* factory = FindBound<IQuillhavenFactory>();
    if (!factory)
        throw std::runtime_error("The panel '" + std::string(path) +
                                 "' needs the template factory, and none is bound.");
    engine::GameObject* made = factory->InstantiatePrefab(path, canvas);
    if (!made) throw std::runtime_error("The panel template '" + std::string(path) + "' is not registered.");
    return *made;
}

void ThrowNoPanelComponent(std::string_view path, const std::string& typeName, engine::GameObject& made) {
    // Destroyed before the throw, or the useless object would stay under the canvas.
    engine::DestroyImmediate(made);
    throw std::runtime_error("The panel template '" + std::string(path) + "' makes no " + typeName + ".");
}

}  // namespace game
