#include "floor/items/floor_templates.h"

#include <array>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/particle_system.h"
#include "engine/assets/resources.h"
#include "engine/color.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "floor/economy/currencies.h"
#include "floor/items/prefabs_manager.h"
#include "floor/items/scene_pieces.h"
#include "floor/player/character.h"

namespace game {

namespace {

constexpr std::array<CoinType, 3> kCoins = {CoinType::IceCream, CoinType::Money, CoinType::Gems};

// The items' own names, under which they are registered.
std::string_view CurrencyTemplatePath(CoinType coin) {
    switch (coin) {
        case CoinType::IceCream: return "Items/IceCream";
        case CoinType::Money: return "Items/Money";
        case CoinType::Gems: return "Items/Gems";
    }
    throw std::out_of_range("coinType");
}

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

// A second colour of an item's model, shared like the coin's own.
engine::Ref<engine::Material> TrimMaterial(const std::string& name, const char* html) {
    static std::map<std::string, engine::Ref<engine::Material>> materials;
    auto& material = materials[name];
    if (!material) {
        engine::Color color;
        engine::ParseHtmlString(html, color);
        material = NewMaterial(name, color);
    }
    return material;
}

// Each coin's item is a small model that says what it is, within the
// 0.45 x 0.25 x 0.45 box the stacks are spaced for: a cone with its scoop, a
// bundle of banknotes, a cut gem.
void AddModel(CoinType coin, engine::Transform& root) {
    using engine::MeshKind;
    switch (coin) {
        case CoinType::IceCream:
            AddShape("Cone", root, MeshKind::Cylinder, {0.0f, -0.06f, 0.0f}, {0.22f, 0.07f, 0.22f},
                     TrimMaterial("ItemCone", "#DEA052"));
            AddShape("Scoop", root, MeshKind::Sphere, {0.0f, 0.04f, 0.0f}, {0.4f, 0.2f, 0.4f},
                     TrimMaterial("ItemScoop", "#FF8CAF"));
            AddShape("Cherry", root, MeshKind::Sphere, {0.0f, 0.12f, 0.0f}, engine::Vector3(0.07f),
                     TrimMaterial("ItemCherry", "#DC1E3C"));
            break;
        case CoinType::Money:
            AddShape("Notes", root, MeshKind::Box, {0.0f, -0.02f, 0.0f}, {0.46f, 0.2f, 0.26f}, CoinMaterial(coin));
            AddShape("Strap", root, MeshKind::Box, {0.0f, -0.02f, 0.0f}, {0.1f, 0.21f, 0.27f},
                     TrimMaterial("ItemStrap", "#F5F0DC"));
            break;
        case CoinType::Gems: {
            engine::MeshRenderer& crown = AddShape("Crown", root, MeshKind::Box, {0.0f, 0.02f, 0.0f},
                                                  {0.28f, 0.12f, 0.28f}, TrimMaterial("ItemGemCrown", "#E1BEE7"));
            crown.transform().SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
            engine::MeshRenderer& pavilion = AddShape("Pavilion", root, MeshKind::Box, {0.0f, -0.06f, 0.0f},
                                                     {0.22f, 0.22f, 0.22f}, CoinMaterial(coin));
            pavilion.transform().SetLocalEulerAngles({45.0f, 45.0f, 0.0f});
            break;
        }
    }
}

engine::GameObject& BuildItem(CoinType coin, engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::Create("Physical" + std::string(CurrencyTemplatePath(coin).substr(6)), parent);
    auto& item = root.AddComponent<PhysicalCurrency>();
    item.coinType = coin;

    AddModel(coin, root.transform());
    // The band's material follows the item's place in its stack.
    item.meshRenderer = &AddShape("Band", root.transform(), engine::MeshKind::Box, {0.0f, -0.11f, 0.0f},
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

// An office figure of the crowd: a body in office grey.
engine::GameObject& BuildOfficeMan(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::Create("OfficeMan", parent);
    engine::Ref<engine::Transform> backpack;
    BuildBody("Body", root.transform(), engine::Color(0.45f, 0.5f, 0.6f, 1.0f), backpack);
    return root;
}

// A short effect: one burst of dots that removes its object when it is over.
struct EffectLook {
    const char* path;
    const char* color;
    float speed;
    float size;
};
constexpr EffectLook kEffects[] = {
    {"Effects/BreakFloor", "#8C959F", 3.0f, 0.35f}, {"Effects/FlashAppear", "#FFFFFF", 1.5f, 0.6f},
    {"Effects/Disappear", "#D0D7DE", 1.0f, 0.5f},   {"Effects/Confetti", "#FF6FA8", 4.0f, 0.2f},
    {"Effects/GetHit", "#FFD43B", 2.5f, 0.4f},
};

engine::GameObject& BuildEffect(const EffectLook& look, engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::Create(std::string(look.path).substr(8), parent);
    auto& particles = root.AddComponent<engine::ParticleSystem>();
    particles.main.duration = 0.3f;
    particles.main.loop = false;
    particles.main.startLifetime = 0.6f;
    particles.main.startSpeed = look.speed;
    particles.main.startSize = look.size;
    engine::ParseHtmlString(look.color, particles.main.startColor);
    particles.main.stopAction = engine::ParticleSystemStopAction::Destroy;
    particles.emission.rateOverTime = 60.0f;
    return root;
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

void AddItemModel(CoinType coin, engine::Transform& parent) { AddModel(coin, parent); }

void RegisterFloorTemplates() {
    for (CoinType coin : kCoins)
        engine::Resources::RegisterTemplate(std::string(CurrencyTemplatePath(coin)),
                                            [coin](engine::Transform* parent) -> engine::GameObject& {
                                                return BuildItem(coin, parent);
                                            });
    engine::Resources::RegisterTemplate(std::string(kMainCharacterPath), BuildMainCharacter);
    engine::Resources::RegisterTemplate("Crowd/OfficeMan", BuildOfficeMan);
    for (const EffectLook& look : kEffects)
        engine::Resources::RegisterTemplate(look.path, [&look](engine::Transform* parent) -> engine::GameObject& {
            return BuildEffect(look, parent);
        });
}

PhysicalCurrency& NewCurrencyItem(CoinType coin, engine::Transform* parent) {
    auto catalogue = PrefabsManager::Instance();
    const std::string& path = catalogue->CurrencyTemplate(coin);
    engine::GameObject* object = path.empty() ? nullptr : engine::Instantiate(path, parent);
    PhysicalCurrency* item = object ? object->GetComponent<PhysicalCurrency>() : nullptr;
    if (!item) throw std::logic_error("The template \"" + path + "\" made no PhysicalCurrency.");
    return *item;
}

}  // namespace game
