/*
 * Picks the expedition panel's page from the saved expedition and carries out its buttons. Show
 * chooses between start, accelerate and claim; the last two open an offer, which is settled by a
 * watched ad (WatchVideo, then OnGetReward) or by the plain button. `page` guards the handlers, so
 * a press meant for another page is ignored. The trip itself is changed through ExpeditionManager;
 * the panel only reads the saved record.
 */
#include "ui/panels/panel_expedition.h"

#include "core/bound.h"
#include "core/structs.h"
#include "core/tavolin_utils.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "floor/economy/game_parameters.h"
#include "floor/level/atlas_manager.h"
#include "floor/level/panel_requests.h"
#include "flow/expedition_manager.h"
#include "flow/game_director.h"
#include "flow/game_info_manager.h"
#include "flow/player_director.h"
#include "flow/records/expedition_data.h"
#include "ui/widgets/flexible_ui_text_mesh.h"

namespace game {

namespace {

// The expedition zone and the expedition's return opening the panel afresh.
class ExpeditionMenuAnswer : public IExpeditionMenu {
public:
    void ReopenExpeditionPanel() override { PanelExpedition::instance().Reopen(); }
};

void SetText(const engine::Ref<UITools::FlexibleUITextMesh>& label, const std::string& text) {
    if (label && label->textMesh) label->textMesh->SetText(text);
}

std::string Minutes(float minutes) { return TavolinUtils::FloatToString(minutes) + " min"; }

ExpeditionData* Record() {
    auto saved = PlayerDirector::instance;
    return saved ? &saved->currentExpedition() : nullptr;
}

ExpeditionManager* Manager() {
    auto director = GameDirector::instance;
    return director ? director->expeditionManager.TryGet() : nullptr;
}

// Looked up by the coin's name, so the UI atlas needs a sprite under each CoinTypeName.
engine::Ref<engine::Sprite> CoinSprite(CoinType coin) {
    return AtlasManager::UiSprite(CoinTypeName(coin));
}

}  // namespace

void PanelExpedition::BindSetup() { BindUnlessBound<ExpeditionMenuAnswer, IExpeditionMenu>(); }

void PanelExpedition::Reopen() {
    // When Show then finds no saved player or a shortened trip, it returns early and the panel
    // stays off.
    gameObject().SetActive(false);
    Show(0.0f, {});
}

void PanelExpedition::Show(float delay, std::function<void()> callback) {
    const ExpeditionData* expedition = Record();
    if (!expedition) return;
    if (!expedition->expeditionInProgress()) {
        ShowStartPage();
    } else if (expedition->waitingClaim) {
        // Tested before reducedTime: a shortened trip that has come back still has a haul to
        // claim.
        ShowClaimPage(*expedition);
    } else if (expedition->reducedTime) {
        // A shortened trip has nothing to offer: no page, and the player stays free.
        page = Pages::None;
        // The callback is dropped here, not called.
        return;
    } else {
        ShowAccelPage();
    }
    // The page is filled and switched before the base show, so the panel does not come up with the
    // texts of an earlier page.
    OfferPanel::Show(delay, std::move(callback));
    if (page == Pages::Accel) DelayNoThanks(noThanksButtonAccel, LastingHost(*this));
    if (page == Pages::Claim) DelayNoThanks(noThanksButtonClaim, LastingHost(*this));
}

void PanelExpedition::SwitchPage(Pages shown) {
    page = shown;
    SetActiveIfAny(startExpeditionPanel, shown == Pages::Start);
    SetActiveIfAny(accelExpeditionPanel, shown == Pages::Accel);
    SetActiveIfAny(claimExpeditionPanel, shown == Pages::Claim);
}

void PanelExpedition::ShowStartPage() {
    SetText(iceCreamsAmountLabel, std::to_string(ExpeditionManager::GetResourceAmount(CoinType::IceCream)));
    SetText(moneyAmountLabel, std::to_string(ExpeditionManager::GetResourceAmount(CoinType::Money)));
    SetText(gemsAmountLabel, std::to_string(ExpeditionManager::GetResourceAmount(CoinType::Gems)));
    // The duration is held in seconds. It is cast to float before the division, so 90 gives 1.5
    // minutes, not 1.
    SetText(deliveryTimeLabel,
            Minutes(static_cast<float>(GameInfoManager::Parameters().expeditionDuration) / 60.0f));
    SwitchPage(Pages::Start);
}

void PanelExpedition::ShowAccelPage() {
    const GameParameters& p = GameInfoManager::Parameters();
    const float duration = static_cast<float>(p.expeditionDuration);
    SetText(currentTimeLabel, Minutes(duration / 60.0f));
    // Both figures start from the full duration, not from the time left. With a factor of 0.5 and
    // 900 seconds the page shows 15 and 7.5 minutes.
    SetText(reducedTimeLabel, Minutes(p.expeditionFactorTime * duration / 60.0f));
    SwitchPage(Pages::Accel);
    offer.Open();
    RecordAdOption(kAccelPlacement);
}

void PanelExpedition::ShowClaimPage(const ExpeditionData& expedition) {
    // For example, a haul of 25 with a factor of 1.5 is shown as 37.5, while the claim pays 37.
    const float rewardFactor = GameInfoManager::Parameters().expeditionFactorReward;
    SetText(resourcesAmountLabel, std::to_string(expedition.rewardAmount));
    // The multiplied haul as a fraction, though the claim pays it truncated.
    SetText(multiplyResourcesAmountLabel,
            TavolinUtils::FloatToString(rewardFactor * static_cast<float>(expedition.rewardAmount)));
    const engine::Ref<engine::Sprite> sprite = CoinSprite(expedition.expeditionResource);
    if (resourcesIcon) resourcesIcon->SetSprite(sprite);
    if (multiplyResourcesIcon) multiplyResourcesIcon->SetSprite(sprite);
    SetText(factor, TavolinUtils::FloatToString(rewardFactor));
    SwitchPage(Pages::Claim);
    offer.Open();
    // The counterpart of the ExpeditionNotification(true) made when the accelerate offer is
    // declined or rewarded.
    if (ExpeditionManager* manager = Manager()) manager->ExpeditionNotification(false);
    RecordAdOption(kMultiplyPlacement);
}

void PanelExpedition::StartExpedition(CoinType coinType) {
    const ExpeditionData* expedition = Record();
    // Both tests matter: once a trip starts the page is Accel, so a quick press on another coin's
    // button cannot start a second one.
    if (page != Pages::Start || !expedition || expedition->expeditionInProgress()) return;
    if (ExpeditionManager* manager = Manager()) manager->InitExpedition(coinType);
    // The open panel turns to the accelerate page without hiding.
    ShowAccelPage();
    // Show normally starts this delay; this path goes around Show, so it has to do it itself.
    DelayNoThanks(noThanksButtonAccel, LastingHost(*this));
}

engine::Task<> PanelExpedition::WatchVideo(Pages shown, RewardTypes kind, const char* placement) {
    // Checked here, ahead of WatchRewardedAd, so that a refused press cannot overwrite
    // lastRewardType while an earlier ad is still to be paid by it.
    if (page != shown || !offer.open || offer.adPending) return engine::Task<>::Completed();
    lastRewardType = kind;
    return WatchRewardedAd(placement, [this] { OnGetReward(); });
}

engine::Task<> PanelExpedition::ActionAccelVideoReward() {
    return WatchVideo(Pages::Accel, RewardTypes::Accel, kAccelPlacement);
}

void PanelExpedition::ActionNoAccelVideoReward() {
    // The page is tested first, so a press on the wrong page leaves the offer open.
    if (page != Pages::Accel || !offer.Settle()) return;
    if (ExpeditionManager* manager = Manager()) manager->ExpeditionNotification(true);
    // The vans leave whether the ad was watched or declined; OnGetReward makes the same call.
    EndExpeditionSetup();
    Hide(0.0f);
}

engine::Task<> PanelExpedition::ActionClaimVideoReward() {
    return WatchVideo(Pages::Claim, RewardTypes::Multiply, kMultiplyPlacement);
}

void PanelExpedition::ActionClaimReward() {
    // Settled before paying, so the haul is paid once, either plain here or multiplied through the
    // ad.
    if (page != Pages::Claim || !offer.Settle()) return;
    if (ExpeditionManager* manager = Manager()) manager->ClaimReward(false);
    Hide(0.0f);
}

void PanelExpedition::OnGetReward() {
    ExpeditionManager* manager = Manager();
    // lastRewardType was set by WatchVideo when the ad was asked for, and tells which of the two
    // rewards to give.
    switch (lastRewardType) {
        case RewardTypes::Multiply:
            if (manager) manager->ClaimReward(true);
            break;
        case RewardTypes::Accel:
            if (manager) {
                manager->SetReduceTime();
                manager->ExpeditionNotification(true);
            }
            EndExpeditionSetup();
            break;
    }
    // Hides even without a manager, so the player is not left held by a panel whose offer is over.
    Hide(0.0f);
}

void PanelExpedition::EndExpeditionSetup() {
    if (ExpeditionManager* manager = Manager()) manager->GoAwayVans();
}

}  // namespace game
