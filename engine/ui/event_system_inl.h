/*
 * Looks up the components of a game object that implement a handler interface. Both templates
 * share one lookup: GetEventHandler repeats it up the parent chain until an object has a match,
 * while Execute runs it on one object and calls what it found.
 */
#pragma once
// Template definitions for event_system.h.

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine::ui {

namespace detail {

template <class H>
std::vector<Ref<Component>> HandlersOn(GameObject& object) {
    std::vector<Ref<Component>> found;
    if (!object.activeInHierarchy()) return found;
    for (const auto& c : object.Components()) {
        if (!dynamic_cast<H*>(c.get())) continue;
        // A component that is not a Behaviour has no enabled state, so implementing H is enough
        // for it.
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        found.emplace_back(c.get());
    }
    return found;
}

}  // namespace detail

template <class H>
GameObject* GetEventHandler(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
        if (!detail::HandlersOn<H>(t->gameObject()).empty()) return &t->gameObject();
    return nullptr;
}

template <class H, class Fn>
bool Execute(GameObject* target, Fn&& fn) {
    if (!target) return false;
    auto handlers = detail::HandlersOn<H>(*target);
    for (const Ref<Component>& ref : handlers) {
        // A handler may destroy the next one; one that throws must not stop the others.
        if (Component* c = ref.TryGet()) Engine::Guarded("UI event handler", [&] { fn(*dynamic_cast<H*>(c)); });
    }
    // Counts the handlers found, so one that threw or was destroyed before its turn still gives
    // true.
    return !handlers.empty();
}

}  // namespace engine::ui
