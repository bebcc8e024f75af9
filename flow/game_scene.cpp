#include "flow/game_scene.h"

#include <stdexcept>
#include <string>

#include "core/update_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "floor/level_builder.h"
#include "floor/level_manager.h"
#include "floor/main_camera.h"
#include "floor/physical_currency_manager.h"
#include "floor/player_manager.h"
#include "flow/game_director.h"
#include "flow/player_director.h"

namespace game {

namespace {

// The player's carried stack: one column on its back.
PhysicalCurrencyManager& CarriedStack(engine::GameObject& body) {
    auto& object = engine::GameObject::Create("Carried", &body.transform());
    object.transform().SetLocalPosition({0.0f, 0.9f, -0.45f});
    auto& stack = object.AddComponent<PhysicalCurrencyManager>();
    auto& slot = engine::GameObject::Create("Slot0", &object.transform());
    stack.currencyPositions.emplace_back(&slot.transform());
    stack.basePositions.emplace_back(&slot.transform());
    return stack;
}

PlayerManager& BuildPlayer() {
    auto& body = engine::GameObject::Create("Player");
    body.SetTag("Player");
    body.SetLayer(kPlayerLayer);
    body.AddComponent<engine::Rigidbody>().isKinematic = true;
    auto& collider = body.AddComponent<engine::CapsuleCollider>();
    collider.SetRadius(0.4f);
    collider.SetHeight(1.8f);
    collider.SetCenter({0.0f, 0.9f, 0.0f});
    auto& look = engine::GameObject::Create("Body", &body.transform());
    look.transform().SetLocalPosition({0.0f, 0.9f, 0.0f});
    look.transform().SetLocalScale({0.8f, 0.9f, 0.8f});
    look.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::Mesh::Primitive(engine::MeshKind::Capsule));
    auto material = engine::Material::Create("Standard");
    material->SetName("Player");
    material->SetColor(engine::Color(0.2f, 0.45f, 0.9f, 1.0f));
    look.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    auto& player = body.AddComponent<PlayerManager>();
    player.physicalCurrencyManager = &CarriedStack(body);
    return player;
}

// The real camera looks down on the floor from behind the spawn point,
// pitched the way a portrait phone game frames its level.
void BuildCamera() {
    auto& object = engine::GameObject::Create("Main Camera");
    object.transform().SetPosition({0.0f, 17.0f, -12.0f});
    object.transform().SetEulerAngles({50.0f, 0.0f, 0.0f});
    auto& camera = object.AddComponent<engine::Camera>();
    object.AddComponent<MainCamera>().mainCamera = &camera;
}

void BuildScene(engine::Scene&) {
    auto& managers = engine::GameObject::Create("Managers");
    managers.AddComponent<UpdateManager>();
    managers.AddComponent<PlayerDirector>();
    auto& director = managers.AddComponent<GameDirector>();
    BuildCamera();
    director.players.emplace_back(&BuildPlayer());
    director.listLevels.emplace_back(&BuildLevelFromAssets(kFirstLevelLayout));
}

}  // namespace

void RegisterGameScene(engine::SceneManager& scenes) { scenes.Register(kGameSceneName, BuildScene); }

LevelManager& LoadGameScene(engine::SceneManager& scenes) {
    if (!scenes.IsRegistered(kGameSceneName)) RegisterGameScene(scenes);
    scenes.LoadScene(kGameSceneName);
    auto director = GameDirector::instance;
    if (!director) throw std::logic_error(std::string("the scene ") + kGameSceneName + " has no GameDirector");
    director->Setup();
    return *director->currentLevel;
}

}  // namespace game
