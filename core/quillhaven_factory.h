#pragma once
// The template factory: makes an object from a template so that its
// components receive their services from the project-wide container before
// they wake. Panels and the floor bonus pile are made through it; it is bound
// once, when the container is built (GameModuleFactory), and found by
// resolving IQuillhavenFactory.

#include <string_view>

#include "engine/di/container.h"
#include "engine/di/injectable.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class IQuillhavenFactory {
public:
    virtual ~IQuillhavenFactory() = default;
    // The new object, or nullptr (and a logged error) when no template of
    // that path is registered.
    virtual engine::GameObject* InstantiatePrefab(std::string_view templatePath) = 0;
    virtual engine::GameObject* InstantiatePrefab(std::string_view templatePath, engine::Transform& _parent) = 0;
};

// The factory over the container's own template factory.
class FactoryDI : public IQuillhavenFactory, public engine::di::Injectable {
public:
    void Inject(engine::di::Container& container) override { diContainer = &container; }

    engine::GameObject* InstantiatePrefab(std::string_view templatePath) override;
    engine::GameObject* InstantiatePrefab(std::string_view templatePath, engine::Transform& _parent) override;

    engine::di::Container* diContainer = nullptr;
};

// The installer of the template factory.
class GameModuleFactory {
public:
    GameModuleFactory() = delete;

    // Binds IQuillhavenFactory to one FactoryDI, made when the container is built.
    static void InstallBindings(engine::di::Container& container);
    // Adds InstallBindings to the project context's installers, once per process.
    static void Install();
};

}  // namespace game
