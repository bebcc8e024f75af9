#include "floor/items/floor_templates.h"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "floor/economy/currencies.h"
#include "floor/items/scene_pieces.h"
#include "floor/player/character.h"

namespace game {

namespace {

constexpr std::array<CoinType, 3> kCoins = {CoinType::IceCream, CoinType::Money, CoinType::Gems};

// One material per coin and engine, shared by every item of that coin.
engine::Ref<engine::Material> CoinMaterial(CoinType coin) {
    static std::array<engine::Ref<engine::Material>, 3> materials;
    auto& material = materials[static_cast<size_t>(coin)];
    if (!material) {
        material = NewMaterial("Item" + std::string(CurrencyTemplatePath(coin).substr(6)),
                               Currencies::Instance()->GetColorFor(coin));
    }
    return material;
}

engine::GameObject& BuildItem(CoinType coin, engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::Create("Physical" + std::string(CurrencyTemplatePath(coin).substr(6)), parent);
    auto& item = root.AddComponent<PhysicalCurrency>();
    item.coinType = coin;

    AddShape("Box", root.transform(), engine::MeshKind::Box, engine::Vector3(0.0f), {0.45f, 0.25f, 0.45f},
             CoinMaterial(coin));
    // The band's material follows the item's place in its stack.
    item.meshRenderer = &AddShape("Band", root.transform(), engine::MeshKind::Box, {0.0f, 0.13f, 0.0f},
                                  {0.47f, 0.02f, 0.47f}, {});
    return root;
}

// What the avatar bodies' animators offer: the parameters the player's
// animator wrapper and the vehicle set, and the arms layer the carrying pose
// blends in.
engine::AnimatorController AvatarController() {
    using Mode = engine::AnimatorConditionMode;
    engine::AnimatorController controller;
    controller.name = "Avatar";
    controller.AddBool("running")
        .AddFloat("crouchType")
        .AddBool("crouch")
        .AddFloat("surpriseType")
        .AddTrigger("surprise")
        .AddFloat("victoryDance")
        .AddBool("dancing")
        .AddTrigger("reset")
        .AddTrigger("excited")
        .AddTrigger("Tiktok")
        .AddTrigger("Instagram")
        .AddTrigger("Snapchat")
        .AddTrigger("hit")
        .AddInt("speed");
    engine::AnimatorLayer& base = controller.AddLayer("Base Layer", 1.0f);
    base.AddState("Idle").AddState("Run", 0.6f).AddState("Dance", 2.0f).AddState("Hit", 0.4f, false);
    base.AddTransition("Idle", "Run", {{Mode::If, "running", 0.0f}})
        .AddTransition("Run", "Idle", {{Mode::IfNot, "running", 0.0f}})
        .AddTransition("", "Dance", {{Mode::If, "dancing", 0.0f}})
        .AddTransition("", "Hit", {{Mode::If, "hit", 0.0f}})
        .AddTransition("Hit", "Idle", {}, true, 1.0f)
        .AddTransition("", "Idle", {{Mode::If, "reset", 0.0f}});
    engine::AnimatorLayer& arms = controller.AddLayer("Arms Layer", 0.0f);
    arms.AddState("Carry");
    return controller;
}

// One body: a capsule and a head on an object that carries the animator, and
// a backpack behind it turned so that the stack's seat faces backwards.
engine::Animator& BuildBody(const std::string& name, engine::Transform& parent, engine::Color color,
                            engine::Ref<engine::Transform>& backpack) {
    engine::GameObject& body = engine::GameObject::Create(name, &parent);
    auto& animator = body.AddComponent<engine::Animator>();
    animator.SetController(AvatarController());
    auto material = NewMaterial(name, color);
    AddShape("Torso", body.transform(), engine::MeshKind::Capsule, {0.0f, 0.8f, 0.0f}, {0.7f, 0.8f, 0.7f}, material);
    AddShape("Head", body.transform(), engine::MeshKind::Sphere, {0.0f, 1.75f, 0.0f}, {0.55f, 0.55f, 0.55f}, material);
    engine::GameObject& pack = engine::GameObject::Create("Backpack", &body.transform());
    pack.transform().SetLocalPosition({0.0f, 0.7f, -0.05f});
    pack.transform().SetLocalRotation(engine::Euler(0.0f, 90.0f, 0.0f));
    backpack = &pack.transform();
    return animator;
}

engine::GameObject& BuildMainCharacter(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::Create("MainCharacter", parent);
    auto& character = root.AddComponent<Character>();
    character.zefAnimator =
        &BuildBody("Zef", root.transform(), engine::Color(1.0f, 0.45f, 0.1f, 1.0f), character.zefBackpack);
    engine::Animator& nubbo =
        BuildBody("Nubbo", root.transform(), engine::Color(0.6f, 0.6f, 0.65f, 1.0f), character.nubboBackpack);
    nubbo.gameObject().SetActive(false);
    character.nubboAnimator = &nubbo;
    return root;
}

}  // namespace

std::string_view CurrencyTemplatePath(CoinType coin) {
    switch (coin) {
        case CoinType::IceCream: return "Items/IceCream";
        case CoinType::Money: return "Items/Money";
        case CoinType::Gems: return "Items/Gems";
    }
    throw std::out_of_range("coinType");
}

void RegisterFloorTemplates() {
    for (CoinType coin : kCoins)
        engine::Resources::RegisterTemplate(std::string(CurrencyTemplatePath(coin)),
                                            [coin](engine::Transform* parent) -> engine::GameObject& {
                                                return BuildItem(coin, parent);
                                            });
    engine::Resources::RegisterTemplate(std::string(kMainCharacterPath), BuildMainCharacter);
}

PhysicalCurrency& NewCurrencyItem(CoinType coin, engine::Transform* parent) {
    const std::string_view path = CurrencyTemplatePath(coin);
    if (!engine::Resources::HasTemplate(path))
        throw std::logic_error("The item template \"" + std::string(path) + "\" is not registered.");
    engine::GameObject* object = engine::Instantiate(path, parent);
    PhysicalCurrency* item = object ? object->GetComponent<PhysicalCurrency>() : nullptr;
    if (!item) throw std::logic_error("The template \"" + std::string(path) + "\" made no PhysicalCurrency.");
    return *item;
}

}  // namespace game
