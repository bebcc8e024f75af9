/*
 * Keeps one container per engine in an engine system, while the installer list is shared by the
 * process. Get fills the container from the installers and builds it on first use; IsBuilt only
 * looks and creates no container.
 */
#include "engine/di/project_context.h"

#include <memory>
#include <vector>

#include "engine/core/engine.h"

namespace engine::di {

namespace {

struct ProjectContextState : FrameSystem {
    std::unique_ptr<Container> container;
    bool ready = false;
};

std::vector<ProjectContext::Installer>& Installers() {
    // A function-local static is constructed at first use, so installers can be added during
    // static initialization.
    static std::vector<ProjectContext::Installer> installers;
    return installers;
}

}  // namespace

Container& ProjectContext::Get() {
    auto& state = Engine::Current().System<ProjectContextState>();
    if (state.container) return *state.container;
    // Stored before the installers run, so a nested Get returns this container instead of starting
    // a second build.
    state.container = std::make_unique<Container>();
    try {
        // A copy: an installer may register installers, which run next time.
        auto installers = Installers();
        for (auto& install : installers) install(*state.container);
        state.container->Build();
    } catch (...) {
        state.container.reset();
        throw;
    }
    // Set last, so IsBuilt stays false while installers and injections run.
    state.ready = true;
    return *state.container;
}

bool ProjectContext::IsBuilt() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return false;
    auto* state = engine->FindSystem<ProjectContextState>();
    return state && state->ready;
}

void ProjectContext::AddInstaller(Installer installer) {
    if (!installer) throw std::invalid_argument("ProjectContext::AddInstaller needs an installer.");
    Installers().push_back(std::move(installer));
}

void ProjectContext::ClearInstallers() { Installers().clear(); }

}  // namespace engine::di
