#include "ui/panels/menu_director.h"

#include <stdexcept>
#include <string>

#include "core/bound.h"
#include "engine/core/transform.h"
#include "engine/i18n/localization.h"
#include "engine/ui/canvas_scaler.h"
#include "floor/level/panel_requests.h"
#include "ui/panels/lazy_panel.h"
#include "ui/panels/panel_show_toast.h"

namespace game {

namespace {

// The toast of the station upgrader (and of whoever else asks below the
// panels): the live menu director's toast line, at its resting height.
class ToastsAnswer : public IToasts {
public:
    void ShowToast(const std::string& text) override {
        auto director = MenuDirector::instance;
        if (director && director->panelShowToast) director->panelShowToast->ShowToast(text, 0.0f);
    }
};

}  // namespace

void MenuDirector::Awake() {
    if (!instance) instance = engine::Ref<MenuDirector>(this);
    BindUnlessBound<ToastsAnswer, IToasts>();
}

engine::Transform& PanelCanvas() {
    auto director = MenuDirector::instance;
    if (!director || !director->canvas)
        throw std::runtime_error("Panels need the game scene's MenuDirector and its canvas, and there is none.");
    return director->canvas->transform();
}

engine::GameObject& InstantiatePanelTemplate(std::string_view path) {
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
    engine::DestroyImmediate(made);
    throw std::runtime_error("The panel template '" + std::string(path) + "' makes no " + typeName + ".");
}

}  // namespace game
