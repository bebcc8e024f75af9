#pragma once
// How a lower layer reaches an answer that a higher layer gives. The lower
// layer declares a small interface where it needs it; the layer above binds
// its answer in the project-wide container when it starts; the lower object
// looks it up at the moment it asks. Tests bind their doubles the same way,
// before the game's answer would be bound.

#include "engine/core/engine.h"
#include "engine/di/project_context.h"

namespace game {

// The object bound to I in the project context, or nullptr when nothing
// answers (a test that builds only part of the game, or a call outside an
// engine).
template <class I>
I* FindBound() {
    if (!engine::Engine::TryCurrent()) return nullptr;
    return engine::di::ProjectContext::Get().TryResolve<I>();
}

// Binds each of the interfaces that nothing answers yet to a new Impl. The
// game's answers are stateless forwarders to the live object of the scene,
// so an answer bound by a first scene serves the next one too, and a
// double a test bound first stays in place.
template <class Impl, class... Interfaces>
void BindUnlessBound() {
    engine::di::Container& container = engine::di::ProjectContext::Get();
    ((container.HasBinding<Interfaces>() ? void() : void(container.Bind<Interfaces>().template To<Impl>().AsSingle())),
     ...);
}

}  // namespace game
