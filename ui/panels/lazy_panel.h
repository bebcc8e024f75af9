#pragma once
// How panels come into being from their templates under "UI/Panels/": made
// through the template factory (so their components get their services
// before they wake) under the menu director's canvas. A lazy panel keeps its
// one instance and makes it again on the first use after it was destroyed
// (a template that destroys its panel on hide makes it anew every time).
//
//     class PanelShop : public PanelTransitions, public LazyPanel<PanelShop> {
//     public:
//         static constexpr const char* kTemplatePath = "UI/Panels/PanelShop";
//     };
//     PanelShop::instance().Show(0.0f, {});

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/bound.h"
#include "core/quillhaven_factory.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/di/type_name.h"

namespace engine {
class Transform;
}

namespace game {

// The transform panels hang under: the menu director's canvas.
// std::runtime_error when the scene has no menu director or canvas.
engine::Transform& PanelCanvas();

// Makes the template under the canvas and returns its panel component.
// std::runtime_error naming the path when there is no factory, no such
// template, or the template makes no T (what it made is destroyed then).
engine::GameObject& InstantiatePanelTemplate(std::string_view path);
[[noreturn]] void ThrowNoPanelComponent(std::string_view path, const std::string& typeName, engine::GameObject& made);

template <class T>
T& CreatePanelFromTemplate(std::string_view path) {
    engine::GameObject& made = InstantiatePanelTemplate(path);
    T* panel = made.GetComponentInChildren<T>(true);
    if (!panel) ThrowNoPanelComponent(path, engine::di::TypeName<T>(), made);
    return *panel;
}

template <class T>
class LazyPanel {
public:
    // The live panel, made from T::kTemplatePath on first use.
    static T& instance() {
        if (!_instance) _instance = engine::Ref<T>(&CreatePanelFromTemplate<T>(T::kTemplatePath));
        return *_instance;
    }
    // Whether a live panel exists, without making one.
    static bool IsIntantiate() { return static_cast<bool>(_instance); }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace game
