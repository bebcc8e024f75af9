#pragma once
// The pieces the panel templates are built from: boxes placed from the
// centre of their parent, labels, full-screen panel roots with the group
// their fades animate, backdrops, text buttons and a one-line input field.
// Every panel template of the game is a tree of these.

#include <functional>
#include <string>

#include "engine/color.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math.h"
#include "engine/ui/canvas_group.h"
#include "ui/panels/panel_transitions.h"

namespace engine {
class Button;
class Image;
class InputField;
class RectTransform;
class TextLabel;
class Transform;
}  // namespace engine

namespace game::template_parts {

// Anchored to the parent's whole rect.
engine::RectTransform& Stretch(engine::GameObject& object);
// A UI object of `size` whose centre sits `position` from the parent's centre.
engine::GameObject& Box(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                        engine::Vector2 position);
// A centred label that takes no touches, showing `text` when it is given.
engine::TextLabel& Label(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                         engine::Vector2 position, float fontSize, engine::Color color, const std::string& text = {});
// An image of one colour on `object`.
engine::Image& Fill(engine::GameObject& object, engine::Color color);
// A box with an image of one colour; it takes touches only when asked.
engine::Image& Picture(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                       engine::Vector2 position, engine::Color color = engine::Color::White(),
                       bool catchesTouches = false);
// A full-screen panel object with the group its fades animate.
engine::GameObject& PanelRoot(const std::string& name, engine::Transform* parent);
// A full-size image of one colour under `parent`.
engine::GameObject& Backdrop(const std::string& name, engine::Transform& parent, engine::Color color);
// A coloured button with the translation of `term` on it; `press` runs on each tap.
engine::Button& TextButton(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                           engine::Vector2 position, const char* term, engine::Color color,
                           std::function<void()> press);
// A one-line input field on a white box, its typed text in a plain label
// that draws no tags, and a grey placeholder with the translation of `term`.
engine::InputField& TextInput(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                              engine::Vector2 position, const char* term);

// The panel component of a panel root, fading its root's group.
template <class T>
T& AddPanel(engine::GameObject& root, PanelTransitions::TypeTransitions show, PanelTransitions::TypeTransitions hide,
            float fadeTime) {
    auto& panel = root.AddComponent<T>();
    panel.panelFade = root.GetComponent<engine::CanvasGroup>();
    panel.typeShow = show;
    panel.typeHide = hide;
    panel.FadeTime = fadeTime;
    return panel;
}

// A press handler that runs `action` on the panel while it lives.
template <class T>
std::function<void()> OnLive(T& panel, void (T::*action)()) {
    engine::Ref<T> handle(panel);
    return [handle, action] {
        if (handle) (handle.TryGet()->*action)();
    };
}

}  // namespace game::template_parts
