/*
 * Puts the offline earnings on the popup, plain and multiplied, and takes the player's answer. An
 * ISavingsOffer request reaches the live panel's Setup, which fills the labels, opens the offer
 * and shows the panel. From there control goes one of two ways: a rewarded ad ends in OnGetReward,
 * a decline has to settle the offer first. Both hand the payout to SavingsManager and hide the
 * panel.
 */
#include "ui/panels/panel_savings.h"

#include <string>

#include "core/bound.h"
#include "engine/core/game_object.h"
#include "engine/ui/text_label.h"
#include "floor/economy/game_parameters.h"
#include "floor/economy/tuning_holder.h"
#include "flow/savings_manager.h"
#include "flow/savings_offer.h"

namespace game {

namespace {

// The offline check offering its income.
class SavingsOfferAnswer : public ISavingsOffer {
public:
    void Setup(int32_t iceCreams, int32_t money, int32_t gems) override {
        PanelSavings::instance().Setup(iceCreams, money, gems);
    }
};

void SetText(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The amount times the multiplier, as the payout multiplies it.
std::string Multiplied(int32_t amount, int32_t factor) {
    // Widened before the product: 1500000000 times 2 gives 3000000000, which an int32_t could not
    // hold.
    return std::to_string(static_cast<int64_t>(amount) * factor);
}

}  // namespace

void PanelSavings::BindSetup() { BindUnlessBound<SavingsOfferAnswer, ISavingsOffer>(); }

void PanelSavings::Setup(int32_t iceCreams, int32_t money, int32_t gems) {
    // Read once per Setup, so the increased amounts and the "x" labels agree.
    const int32_t multiplier = TuningHolder::Parameters().offlineEarningsMultiplier;
    SetText(iceCreamsAmount, std::to_string(iceCreams));
    SetText(moneyAmount, std::to_string(money));
    SetText(gemsAmount, std::to_string(gems));
    SetText(iceCreamsIncreaseAmount, Multiplied(iceCreams, multiplier));
    SetText(moneyIncreaseAmount, Multiplied(money, multiplier));
    SetText(gemsIncreaseAmount, Multiplied(gems, multiplier));
    const std::string times = "x" + std::to_string(multiplier);
    for (const auto* label : {&x2IceCreams, &x2Money, &x2Gems}) SetText(*label, times);
    offer.Open();
    RecordAdOption(kPlacement);
    Show(0.0f, {});
    // On the panel, now that it shows: a hidden panel could run no routine.
    DelayNoThanks(noThanksButton, *this);
}

engine::Task<> PanelSavings::OnClickVideo() {
    return WatchRewardedAd(kPlacement, [this] { OnGetReward(); });
}

void PanelSavings::OnGetReward() {
    // Without a savings manager nothing is paid, yet the panel still hides.
    if (auto savings = SavingsManager::instance) savings->OnVideoCompleted();
    Hide(0.0f);
}

void PanelSavings::OnCLickNoThanks() {
    // Nothing is paid and the panel stays when Settle returns false.
    if (!offer.Settle()) return;
    if (auto savings = SavingsManager::instance) savings->ReceiveRewards();
    Hide(0.0f);
}

}  // namespace game
