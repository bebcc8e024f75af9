/*
 * Runs one pile's cycle of offer and payout. Setup fills in coin, amount and look and raises
 * Active; the trigger callbacks show or hide the offer; a watched ad or OnGetReward leads to Pay,
 * which clears Active and hides the object. Active guards against a second payout, pending against
 * a second ad.
 */
#include "floor/bonus/extra_resources.h"

#include <string>

#include "core/bound.h"
#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/tween/ease.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "floor/bonus/bonus_pile_spawner.h"
#include "floor/economy/tuning_holder.h"
#include "floor/level/level_director.h"
#include "floor/level/reward_offer.h"
#include "services/analytics_manager.h"
#include "services/i_ads_rv_displayer.h"
#include "services/persistent_data_object.h"

namespace game {

namespace {

constexpr float kGrowSeconds = 1.0f;

int32_t CountOf(const ProductionCycles& cycles, CoinType coin) {
    switch (coin) {
        case CoinType::IceCream: return cycles.iceCreams;
        case CoinType::Money: return cycles.money;
        case CoinType::Gems: return cycles.gems;
    }
    return 0;
}

Structs::PileSize SizeFor(int32_t reward) {
    const GameParameters& p = TuningHolder::Parameters();
    // Tested from the largest down with inclusive limits: with limits of 50 and 200, a reward of
    // 200 is Big, 199 is Medium and 49 is Small.
    if (reward >= p.extraResourcesBigPile) return Structs::PileSize::Big;
    if (reward >= p.extraResourcesMediumPile) return Structs::PileSize::Medium;
    return Structs::PileSize::Small;
}

}  // namespace

bool ExtraResources::OfferShowing() const { return canvasWorld && canvasWorld->gameObject().activeSelf(); }

void ExtraResources::SetOfferShown(bool shown) {
    if (canvasWorld) canvasWorld->gameObject().SetActive(shown);
}

int32_t ExtraResources::Setup(CoinType resource) {
    Active = true;
    coinType = resource;
    SetOfferShown(false);
    PrepareRewardOffer(canvasWorld, rewardIcon, coinType);

    // Cleared first so that without a level director the result is 0, not the previous offer's
    // amount.
    rewardAmount = 0;
    if (const ILevelDirector* director = LevelDirector())
        rewardAmount = CountOf(director->GetEarnings(TuningHolder::Parameters().extraResourcesTimeAmount), coinType);
    if (amountText) amountText->SetText(std::to_string(rewardAmount));

    const Structs::PileSize wanted = SizeFor(rewardAmount);
    for (const auto& look : piles) {
        if (!look) continue;
        const bool ofThisCoin = look->coinType == coinType;
        look->gameObject().SetActive(ofThisCoin);
        // A look of the right coin but another size was switched on just above and goes off again
        // here, leaving the wanted size showing.
        if (ofThisCoin) ActivateResource(*look, look->pileSize == wanted);
    }
    return rewardAmount;
}

void ExtraResources::ActivateResource(Pile& look, bool active) {
    look.gameObject().SetActive(active);
    if (!active) return;
    if (resourceVFX) {
        // Turning the object off first makes it go through a fresh enable even if the last effect
        // left it on.
        resourceVFX->gameObject().SetActive(false);
        resourceVFX->gameObject().SetActive(true);
    }
    engine::Transform& shape = look.transform();
    // A growth still running from an earlier call would keep writing the scale after the reset to
    // zero.
    engine::Tweens::Kill(shape);
    shape.SetLocalScale(engine::Vector3(0.0f));
    engine::tween::Scale(shape, 1.0f, kGrowSeconds).SetEase(engine::Ease::OutBack);
}

engine::Task<> ExtraResources::OnClickVideo() {
    if (pending || !Active) co_return;
    IAdsRVDisplayer* ads = FindBound<IAdsRVDisplayer>();
    if (!ads) co_return;
    pending = true;
    // What the player was offered when pressing is what the ad pays.
    const CoinType offeredCoin = coinType;
    const int32_t offeredAmount = rewardAmount;
    // Keeps track of the pile across the await, since this may be gone on resuming.
    engine::Ref<ExtraResources> self(this);
    // Named rather than a temporary of the co_await, which g++ 12 can destroy twice.
    engine::Task<bool> show = ads->DisplayAd(kPlacement);
    const bool rewarded = co_await show;
    // The pile went with its scene while the ad was on screen.
    if (!self) co_return;
    pending = false;
    // Active is checked again because OnGetReward may have paid while the ad ran.
    if (rewarded && Active) Pay(offeredCoin, offeredAmount);
}

void ExtraResources::OnGetReward() {
    if (!Active) return;
    Pay(coinType, rewardAmount);
}

void ExtraResources::Pay(CoinType coin, int32_t amount) {
    // Cleared before the rewards go out, so a call back into OnGetReward finds nothing left to
    // pay.
    Active = false;
    SetOfferShown(false);
    gameObject().SetActive(false);
    if (ILevelDirector* director = LevelDirector())
        director->GiveRewards(coin, amount, true, [] {
            // Captures nothing from the pile, so it can run after the pile is hidden or destroyed.
            if (IBonusPileTimer* timer = FindBound<IBonusPileTimer>()) timer->OnGetExtraResources();
        });
}

void ExtraResources::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    SetOfferShown(true);
    if (auto store = PersistentDataObject::instance) store->SetString(STRING_PARAMS::ad_name, kPlacement);
    if (auto analytics = AnalyticsManager::instance) analytics->AdOption();
}

void ExtraResources::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag("Player")) SetOfferShown(false);
}

}  // namespace game
