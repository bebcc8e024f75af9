#pragma once
// The floor bonus pile: a heap of items of one coin that offers, while the
// player stands on it, its reward for a rewarded ad. Its looks are built in
// advance, one per coin and size; the spawner moves the one pile about.
//
// While its ad is on screen the pile holds still: a second press does
// nothing, the spawner leaves it where it is, and the payout is what the
// player was offered when pressing, whatever happened to the pile since.

#include <cstdint>
#include <string>
#include <vector>

#include "core/coin_type.h"
#include "core/structs.h"
#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Canvas;
class Collider;
class Image;
class ParticleSystem;
class TextLabel;
}  // namespace engine

namespace game {

// Where the pile's template is registered.
inline constexpr const char* kExtraResourcesPath = "ExtraResources";

// One prepared look of the pile.
class Pile : public engine::Behaviour {
public:
    CoinType coinType = CoinType::IceCream;
    Structs::PileSize pileSize = Structs::PileSize::Small;
};

class ExtraResources : public engine::Behaviour {
public:
    static constexpr const char* kPlacement = "RESOURCES_FLOOR";

    engine::Ref<engine::Canvas> canvasWorld;
    engine::Ref<engine::TextLabel> amountText;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::ParticleSystem> resourceVFX;
    std::vector<engine::Ref<Pile>> piles;
    // Holds an unclaimed reward.
    bool Active = false;
    CoinType coinType = CoinType::IceCream;
    int32_t rewardAmount = 0;

    // Offers a new reward of the coin: what the level makes of it in the
    // tuning's while. Returns the reward (0: nothing to offer).
    int32_t Setup(CoinType resource);
    // Shows or hides one look; a shown look grows in.
    void ActivateResource(Pile& look, bool active);

    // The offer's button: shows the rewarded ad and pays when it was watched.
    engine::Task<> OnClickVideo();
    // Pays the offered reward once.
    void OnGetReward();

    bool OfferShowing() const;
    // A rewarded ad for this pile is on screen.
    bool AdPending() const { return pending; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void SetOfferShown(bool shown);
    void Pay(CoinType coin, int32_t amount);

    bool pending = false;
};

// Registers the pile's template, unless it already is.
void RegisterExtraResourcesTemplate();

}  // namespace game
