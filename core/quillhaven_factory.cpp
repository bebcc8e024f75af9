/*
 * Makes objects through the injected container, which Inject must have set before either
 * InstantiatePrefab runs. Install registers InstallBindings, and that binds the factory when the
 * container is built.
 */
#include "core/quillhaven_factory.h"

#include "engine/di/project_context.h"

namespace game {

engine::GameObject* FactoryDI::InstantiatePrefab(std::string_view templatePath) {
    return diContainer->Instantiate(templatePath);
}

engine::GameObject* FactoryDI::InstantiatePrefab(std::string_view templatePath, engine::Transform& _parent) {
    return diContainer->Instantiate(templatePath, &_parent);
}

void GameModuleFactory::InstallBindings(engine::di::Container& container) {
    // Leaves an existing binding in place, so one installed earlier wins over FactoryDI.
    if (container.HasBinding<IQuillhavenFactory>()) return;
    container.Bind<IQuillhavenFactory>().To<FactoryDI>().AsSingle().NonLazy();
}

void GameModuleFactory::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::di::ProjectContext::AddInstaller(InstallBindings);
}

}  // namespace game
