#include "flow/savings_manager.h"

#include <algorithm>

#include "core/bound.h"
#include "engine/core/game_object.h"
#include "engine/math.h"
#include "floor/economy/game_parameters.h"
#include "flow/game_director.h"
#include "flow/game_info_manager.h"
#include "flow/player_director.h"
#include "flow/records/stamp_time.h"
#include "flow/savings_offer.h"

namespace game {

namespace {

int32_t Multiplied(int32_t total, int32_t factor) {
    const int64_t product = int64_t{total} * factor;
    return static_cast<int32_t>(std::clamp<int64_t>(product, 0, INT32_MAX));
}

}  // namespace

void SavingsManager::Awake() {
    // A second manager goes as a component, not with its object.
    if (instance && instance.TryGet() != this) {
        engine::Destroy(*this);
        return;
    }
    instance = engine::Ref<SavingsManager>(this);
}

void SavingsManager::OnDestroy() {
    if (instance.TryGet() == this) instance = {};
}

int32_t SavingsManager::SecondsAway() {
    const PlayerDirector* director = PlayerDirector::instance.TryGet();
    if (!director) return 0;
    const double cap = std::max(0, GameInfoManager::Parameters().maxTimeIncome);
    // The ticks fit 64 bits whatever the stamp; the clamp comes before any
    // narrowing, so a stamp thousands of years old gives the cap.
    const double seconds = std::clamp(stamps::Elapsed(director->savingsData.lastTime).TotalSeconds(), 0.0, cap);
    // In single precision, rounded halves to even, as the income counts it.
    return static_cast<int32_t>(engine::RoundToEven(static_cast<float>(seconds)));
}

void SavingsManager::CheckSavings() {
    offered = false;
    paid = false;
    const int32_t s = SecondsAway();
    offlineSeconds = s;
    if (s <= GameInfoManager::Parameters().intervalIncome) return;
    GameDirector* game = GameDirector::instance.TryGet();
    if (!game) return;
    const GameDirector::ProductionCycles income = game->GetIncome(s);
    totalIceCreams = income.iceCreams;
    totalMoney = income.money;
    totalGems = income.gems;
    if (totalIceCreams <= 0 && totalMoney <= 0 && totalGems <= 0) return;
    offered = true;
    if (ISavingsOffer* panel = FindBound<ISavingsOffer>()) panel->Setup(totalIceCreams, totalMoney, totalGems);
}

void SavingsManager::ReceiveRewards() {
    // Paid once: a second answer (or a late video) finds nothing to pay.
    if (paid) return;
    paid = true;
    if (GameDirector* game = GameDirector::instance.TryGet()) {
        const std::pair<CoinType, int32_t> totals[] = {
            {CoinType::IceCream, totalIceCreams}, {CoinType::Money, totalMoney}, {CoinType::Gems, totalGems}};
        for (const auto& [coin, total] : totals)
            if (total > 0) game->GiveRewards(coin, total, false, nullptr);
    }
    PlayerDirector* director = PlayerDirector::instance.TryGet();
    if (!director) return;
    director->savingsData.CheckTime();
    director->SavePlayer(true);
}

void SavingsManager::OnVideoCompleted() {
    if (paid) return;
    const int32_t factor = GameInfoManager::Parameters().offlineEarningsMultiplier;
    totalIceCreams = Multiplied(totalIceCreams, factor);
    totalMoney = Multiplied(totalMoney, factor);
    totalGems = Multiplied(totalGems, factor);
    ReceiveRewards();
}

}  // namespace game
