/*
 * Builds the bonus pile's object tree in code and registers the builder under its resource path.
 * The root carries the trigger, a kinematic body and the ExtraResources component; beneath it sit
 * the sparkle effect, the prepared looks and the offer canvas, with refs to them stored in that
 * component. Looks and canvas start switched off, and the component's own methods switch them on.
 */
#include <string>

#include "engine/anim/particle_system.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "floor/bonus/extra_resources.h"
#include "floor/items/floor_templates.h"
#include "floor/level/level_builder.h"

namespace game {

namespace {

constexpr CoinType kCoins[] = {CoinType::IceCream, CoinType::Money, CoinType::Gems};
constexpr Structs::PileSize kSizes[] = {Structs::PileSize::Small, Structs::PileSize::Medium, Structs::PileSize::Big};

// A look: a heap of item models, wider and higher the bigger the pile.
Pile& BuildLook(CoinType coin, Structs::PileSize size, engine::Transform& parent) {
    engine::GameObject& object = engine::GameObject::Create(
        std::string(CoinTypeName(coin)) + "Pile" + std::to_string(static_cast<int>(size)), &parent);
    auto& look = object.AddComponent<Pile>();
    look.coinType = coin;
    look.pileSize = size;
    // The enum's number sets the base side: at 2 the side is 3 and the layers hold 9, 4 and 1
    // items, 14 in total.
    const int side = 1 + static_cast<int>(size);
    for (int layer = 0; layer < side; ++layer)
        for (int x = 0; x < side - layer; ++x)
            for (int z = 0; z < side - layer; ++z) {
                engine::GameObject& item = engine::GameObject::Create("Item", &object.transform());
                // Centres the layer on the pile: with 3 items a side the offset is 1, giving x of
                // -0.55, 0 and 0.55; with 2 it is 0.5, giving -0.275 and 0.275.
                const float offset = 0.5f * static_cast<float>(side - layer - 1);
                item.transform().SetLocalPosition({(static_cast<float>(x) - offset) * 0.55f,
                                                   0.3f * static_cast<float>(layer),
                                                   (static_cast<float>(z) - offset) * 0.55f});
                AddItemModel(coin, item.transform());
            }
    object.SetActive(false);
    return look;
}

// The offer over the pile: the coin's icon, the amount and the ad button.
void BuildOffer(ExtraResources& pile) {
    engine::GameObject& canvas = engine::ui::CreateUIObject("CanvasWorld", &pile.transform());
    canvas.transform().SetLocalPosition({0.0f, 2.2f, 0.0f});
    auto& world = canvas.AddComponent<engine::Canvas>();
    world.renderMode = engine::RenderMode::WorldSpace;
    pile.canvasWorld = &world;
    pile.rewardIcon = &engine::ui::CreateUIObject("RewardIcon", &canvas.transform()).AddComponent<engine::Image>();
    pile.amountText = &engine::ui::CreateUIObject("Amount", &canvas.transform()).AddComponent<engine::TextLabel>();
    auto& button = engine::ui::CreateUIObject("WatchButton", &canvas.transform()).AddComponent<engine::Button>();
    // The listener holds a ref, not the bare pile, so a press after the pile's destruction does
    // nothing.
    engine::Ref<ExtraResources> target(&pile);
    button.onClick.AddListener([target] {
        // Forget lets the ad task run on its own, as a click listener has nothing to await it
        // with.
        if (target) target->OnClickVideo().Forget();
    });
    canvas.SetActive(false);
}

engine::GameObject& BuildExtraResources(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::Create("ExtraResources", parent);
    root.SetLayer(kPadLayer);
    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.SetSize({2.2f, 2.0f, 2.2f});
    trigger.SetIsTrigger(true);
    auto& body = root.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the pile stays where it is placed instead of falling.
    body.isKinematic = true;
    body.useGravity = false;
    auto& pile = root.AddComponent<ExtraResources>();
    engine::GameObject& sparkle = engine::GameObject::Create("ResourceVFX", &root.transform());
    auto& particles = sparkle.AddComponent<engine::ParticleSystem>();
    // One burst: 0.5 seconds at 40 a second gives about 20 particles, and the last is gone after
    // about 1.1 seconds.
    particles.main.duration = 0.5f;
    particles.main.loop = false;
    particles.main.startLifetime = 0.6f;
    particles.main.startSpeed = 1.5f;
    particles.main.startSize = 0.25f;
    particles.emission.rateOverTime = 40.0f;
    pile.resourceVFX = &particles;
    // Three coins by three sizes make nine looks, so Setup finds a match for any pair listed
    // above.
    for (CoinType coin : kCoins)
        for (Structs::PileSize size : kSizes) pile.piles.emplace_back(&BuildLook(coin, size, root.transform()));
    BuildOffer(pile);
    return root;
}

}  // namespace

void RegisterExtraResourcesTemplate() {
    // A waking spawner calls this each time, so a path already registered is left alone.
    if (!engine::Resources::HasTemplate(kExtraResourcesPath))
        engine::Resources::RegisterTemplate(kExtraResourcesPath, BuildExtraResources);
}

}  // namespace game
