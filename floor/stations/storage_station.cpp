/*
 * Adds a rewarded-ad offer to a storage. Each player step first takes an item as usual, then works
 * out the bonus amount and asks the timer whether the offer may appear. The button hides the offer
 * and awaits the ad, and a reward restarts the timer and pays out the amount. The watchingAd flag
 * and the canvas's active state together keep a second offer from starting meanwhile.
 */
#include "floor/stations/storage_station.h"

#include <string>

#include "core/bound.h"
#include "core/events_manager.h"
#include "engine/core/game_object.h"
#include "engine/di/container.h"
#include "engine/di/project_context.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "floor/economy/tuning_holder.h"
#include "floor/level/level_director.h"
#include "floor/level/reward_offer.h"
#include "floor/stations/station_offer_timer.h"
#include "flow/records/storage_data.h"
#include "services/analytics_manager.h"
#include "services/i_ads_rv_displayer.h"
#include "services/persistent_data_object.h"

namespace game {

void StorageStation::Setup(const StorageData& data) {
    Storage::Setup(data);
    SetOfferShown(false);
    // Needs the coinType that Storage::Setup has just copied from the record.
    PrepareRewardOffer(canvasWorld, rewardIcon, coinType);
}

bool StorageStation::OfferShowing() const { return canvasWorld && canvasWorld->gameObject().activeSelf(); }

void StorageStation::SetOfferShown(bool shown) {
    if (canvasWorld) canvasWorld->gameObject().SetActive(shown);
}

void StorageStation::Interact(PlayerManager& player) { PlayerStep(player, false); }
void StorageStation::InteractRepeated(PlayerManager& player) { PlayerStep(player, true); }

void StorageStation::PlayerStep(PlayerManager& player, bool repeated) {
    // Raised only for a unit that really changed hands: listeners count takes.
    if (GrabByPlayer(player) && repeated) EventsManager::CastTakeCoinStorageStation(*this);
    // Items can still be taken while an offer or ad is up, but the amount is not recalculated, so
    // the number on the offer stays the one shown to the player.
    if (watchingAd || OfferShowing()) return;
    UpdateProductionCycles();
    if (amount <= 0) return;
    const IStationOfferTimer* timer = FindBound<IStationOfferTimer>();
    const bool show = timer && timer->CheckShowExtraResourcesStationPopUp();
    SetOfferShown(show);
    if (!show) return;
    if (auto store = PersistentDataObject::instance) store->SetString(STRING_PARAMS::ad_name, kPlacement);
    if (auto analytics = AnalyticsManager::instance) analytics->AdOption();
}

void StorageStation::UpdateProductionCycles() {
    // Reset first, so without a level director the amount stays 0 and PlayerStep makes no offer.
    amount = 0;
    if (ILevelDirector* director = LevelDirector()) {
        const auto cycles = director->GetEarnings(TuningHolder::Parameters().extraResourcesStationTimeAmount);
        switch (coinType) {
            case CoinType::IceCream: amount = cycles.iceCreams; break;
            case CoinType::Money: amount = cycles.money; break;
            case CoinType::Gems: amount = cycles.gems; break;
        }
    }
    if (amountText) amountText->SetText(std::to_string(amount));
}

engine::Task<> StorageStation::OnClickVideo() {
    SetOfferShown(false);
    // Set before the ad is awaited: the canvas is already hidden, so only this flag stops a player
    // still in the zone from bringing up another offer.
    watchingAd = true;
    auto& ads = engine::di::ProjectContext::Get().Resolve<IAdsRVDisplayer>();
    // Named rather than a temporary of the co_await, which g++ 12 can destroy twice.
    engine::Task<bool> show = ads.DisplayAd(kPlacement);
    const bool rewarded = co_await show;
    // Without a reward the offer stays away until the player leaves the zone.
    if (rewarded) OnGetReward();
}

void StorageStation::OnGetReward() {
    if (IStationOfferTimer* timer = FindBound<IStationOfferTimer>()) timer->RestartExtraResourcesStationTime();
    watchingAd = false;
    SetOfferShown(false);
    if (ILevelDirector* director = LevelDirector()) director->GiveRewards(coinType, amount, false, nullptr);
}

void StorageStation::OnTriggerExit(engine::Collider& other) {
    Storage::OnTriggerExit(other);
    // An assistant walking out must not cancel the offer the player is looking at.
    if (!other.CompareTag("Player")) return;
    watchingAd = false;
    SetOfferShown(false);
}

}  // namespace game
