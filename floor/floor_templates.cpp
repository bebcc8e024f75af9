#include "floor/floor_templates.h"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "floor/currencies.h"

namespace game {

namespace {

constexpr std::array<CoinType, 3> kCoins = {CoinType::IceCream, CoinType::Money, CoinType::Gems};

// One material per coin and engine, shared by every item of that coin.
engine::Ref<engine::Material> CoinMaterial(CoinType coin) {
    static std::array<engine::Ref<engine::Material>, 3> materials;
    auto& material = materials[static_cast<size_t>(coin)];
    if (!material) {
        material = engine::Material::Create("Standard");
        material->SetName("Item" + std::string(CurrencyTemplatePath(coin).substr(6)));
        material->SetColor(Currencies::Instance()->GetColorFor(coin));
    }
    return material;
}

engine::GameObject& BuildItem(CoinType coin, engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::Create("Physical" + std::string(CurrencyTemplatePath(coin).substr(6)), parent);
    auto& item = root.AddComponent<PhysicalCurrency>();
    item.coinType = coin;

    engine::GameObject& box = engine::GameObject::Create("Box", &root.transform());
    box.transform().SetLocalScale({0.45f, 0.25f, 0.45f});
    box.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::Mesh::Primitive(engine::MeshKind::Box));
    box.AddComponent<engine::MeshRenderer>().SetSharedMaterial(CoinMaterial(coin));

    engine::GameObject& band = engine::GameObject::Create("Band", &root.transform());
    band.transform().SetLocalPosition({0.0f, 0.13f, 0.0f});
    band.transform().SetLocalScale({0.47f, 0.02f, 0.47f});
    band.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::Mesh::Primitive(engine::MeshKind::Box));
    item.meshRenderer = &band.AddComponent<engine::MeshRenderer>();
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
