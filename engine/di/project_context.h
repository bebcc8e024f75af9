#pragma once
// The project-wide container: built once per engine, at the first call
// (the first scene load), by running the installers registered at start-up
// in the order they were added; it lives until the engine ends.

#include <functional>

#include "engine/di/container.h"

namespace engine::di {

class ProjectContext {
public:
    using Installer = std::function<void(Container&)>;

    // The container, built on first use. An installer or an Inject that
    // asks for it while it is being built gets the container as it stands.
    // When the build throws, the next call builds it again.
    static Container& Get();
    static bool IsBuilt();

    // Installers are code, registered once for the whole process.
    static void AddInstaller(Installer installer);
    // Forgets every installer (tests that register their own).
    static void ClearInstallers();
};

}  // namespace engine::di
