#include "flow/game_director.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/bound.h"
#include "core/events_manager.h"
#include "engine/async/routine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/i18n/localization.h"
#include "engine/json/json.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/storage/player_prefs.h"
#include "floor/economy/game_parameters.h"
#include "floor/items/floor_templates.h"
#include "floor/items/physical_currency.h"
#include "floor/level/level_manager.h"
#include "floor/level/panel_requests.h"
#include "floor/stations/resource_area.h"
#include "floor/stations/resource_station.h"
#include "floor/stations/ware_house.h"
#include "flow/game_info_manager.h"
#include "flow/player_director.h"
#include "flow/records/load_check.h"
#include "flow/records/stamp_time.h"

// What the level's stations earn in a given time, the offline income, and
// the payout that brings every reward to the player as real items.

namespace game {

namespace {

constexpr CoinType kCoins[] = {CoinType::IceCream, CoinType::Money, CoinType::Gems};
constexpr const char* kCoinKeys[] = {"iceCreams", "money", "gems"};
// How long an item that nothing can take waits before it is offered again.
constexpr float kRefusedItemWait = 0.5f;

int32_t ClampedCount(int64_t count) { return static_cast<int32_t>(std::clamp<int64_t>(count, 0, INT32_MAX)); }

// The area that opens each coin's production, in coin order.
Structs::Areas AreaOf(CoinType coin) {
    switch (coin) {
        case CoinType::IceCream: return Structs::Areas::SorbelloStation;
        case CoinType::Money: return Structs::Areas::MoneyStation;
        case CoinType::Gems: return Structs::Areas::GemsStation;
    }
    return Structs::Areas::None;
}

// A bought slot whose station is on the floor.
bool Working(const ResourceStation& station) { return station.active && !station.locked(); }

int32_t& Count(GameDirector::ProductionCycles& cycles, CoinType coin) {
    return coin == CoinType::IceCream ? cycles.iceCreams : coin == CoinType::Money ? cycles.money : cycles.gems;
}

}  // namespace

GameDirector::ProductionCycles GameDirector::GetEarnings(int32_t seconds) const {
    ProductionCycles cycles;
    const LevelManager* level = currentLevel.TryGet();
    if (!level || !level->IsAreaUnlocked(Structs::Areas::SorbelloStation)) return cycles;
    int64_t totals[3] = {0, 0, 0};
    for (const auto& area : level->resourceAreas) {
        if (!area) continue;
        for (const auto& slot : area->resourceStations) {
            const ResourceStation* station = slot.TryGet();
            if (!station || !Working(*station)) continue;
            const CoinType coin = station->producedCoinType;
            if (coin != CoinType::IceCream && !level->IsAreaUnlocked(AreaOf(coin))) continue;
            const float time = station->productionTime();
            // A station that takes no time would make without end: it makes nothing instead.
            if (!(time > 0.0f) || !std::isfinite(time)) continue;
            const float n = static_cast<float>(seconds) / time;
            if (!std::isfinite(n)) continue;
            totals[static_cast<size_t>(coin)] += engine::RoundToEven(n);
        }
    }
    for (size_t i = 0; i < 3; ++i) Count(cycles, kCoins[i]) = ClampedCount(totals[i]);
    return cycles;
}

GameDirector::ProductionCycles GameDirector::GetIncome(int32_t seconds) const {
    ProductionCycles cycles;
    const LevelManager* level = currentLevel.TryGet();
    if (!level) return cycles;
    const GameParameters& p = GameInfoManager::Parameters();
    const float progression = level->GetLevelProgression();
    const int64_t per = engine::RoundToEven(progression * static_cast<float>(p.totalIncome));
    const int64_t s = std::clamp<int64_t>(seconds, 0, std::max(0, p.maxTimeIncome));
    // The tuning's load rejects an interval of 0 or less.
    const int64_t intervals = p.intervalIncome > 0 ? s / p.intervalIncome : 0;
    const int32_t income = ClampedCount(intervals * per);
    for (size_t i = 0; i < 3; ++i) {
        if (!level->IsAreaUnlocked(AreaOf(kCoins[i])) || i >= level->resourceAreas.size()) continue;
        const ResourceArea* area = level->resourceAreas[i].TryGet();
        if (!area) continue;
        const bool working = std::any_of(area->resourceStations.begin(), area->resourceStations.end(),
                                         [](const auto& station) { return station && Working(*station); });
        if (working) Count(cycles, kCoins[i]) = income;
    }
    return cycles;
}

void GameDirector::GiveRewards(CoinType coinType, int32_t amount, bool takeWhenBlocked,
                               std::function<void()> onComplete) {
    if (amount > 0) {
        int32_t& pending = _pendingRewards[static_cast<size_t>(coinType)];
        pending = ClampedCount(int64_t{pending} + amount);
        // Kept before the first item moves: nothing of it is in the document yet.
        SavePendingRewards(false);
    }
    StartRoutine(GiveRewardsRoutine(coinType, amount, takeWhenBlocked, std::move(onComplete)));
}

engine::Routine GameDirector::GiveRewardsRoutine(CoinType coinType, int32_t amount, bool takeWhenBlocked,
                                                 std::function<void()> onComplete) {
    bool full = false;
    int32_t& pending = _pendingRewards[static_cast<size_t>(coinType)];
    for (int32_t i = 0; i < amount; ++i) {
        engine::Ref<PlayerManager> player = playerManagerMe();
        // Without a player the rest stays to pay at the next start.
        if (!player) co_return;
        PhysicalCurrency& made = NewCurrencyItem(coinType, &player->transform());
        made.transform().SetPosition(player->transform().position());
        engine::Ref<PhysicalCurrency> item(&made);
        for (;;) {
            WareHouse* warehouse = currentLevel ? currentLevel->warehouse.TryGet() : nullptr;
            if (!full) {
                if (player->TakePhysicalCurrency(*item, takeWhenBlocked)) {
                    EmitCurrencyParticles(coinType, item->transform().position());
                    break;
                }
                full = true;
                if (IToasts* toasts = FindBound<IToasts>())
                    toasts->ShowToast(engine::Localization::Translate("ResourcesToWarehouseToast"));
                if (warehouse) EventsManager::CastFocus(warehouse->transform());
            }
            if (warehouse && warehouse->AddCurrency(*item)) break;
            // No storage of the level takes the coin: the item is the
            // player's as soon as the stack has room, never thrown away.
            if (player->TakePhysicalCurrency(*item, true)) break;
            co_await engine::WaitForSeconds{kRefusedItemWait};
            player = playerManagerMe();
            if (!player || !item) co_return;
        }
        if (pending > 0) --pending;
        // The item and what is left to pay are written together, so a run
        // that ends at any frame neither loses nor repeats an item.
        SavePendingRewards(true);
        co_await engine::WaitForSeconds{engine::Random::Range(0.01f, 0.05f)};
    }
    if (onComplete) onComplete();
}

void GameDirector::SavePendingRewards(bool withDocument) {
    if (withDocument) {
        PlayerDirector* director = PlayerDirector::instance.TryGet();
        // A document that was not written still lacks the items: what was
        // kept before stays, so they are paid again rather than lost.
        if (director && !director->SavePlayer(true)) return;
    }
    engine::json::Json kept = engine::json::Json::object();
    for (size_t i = 0; i < 3; ++i) kept[kCoinKeys[i]] = _pendingRewards[i];
    engine::PlayerPrefs::SetStringInBackground(kPendingRewardsKey, kept.dump());
}

void GameDirector::PayPendingRewards() {
    if (_pendingRewardsResumed) return;
    _pendingRewardsResumed = true;
    if (!engine::PlayerPrefs::HasKey(kPendingRewardsKey)) return;
    const std::string text = engine::PlayerPrefs::GetString(kPendingRewardsKey);
    const engine::json::Json parsed = engine::json::Json::parse(text, nullptr, false);
    int32_t counts[3] = {0, 0, 0};
    bool damaged = !parsed.is_object();
    for (size_t i = 0; i < 3 && !damaged; ++i) {
        const auto it = parsed.find(kCoinKeys[i]);
        if (it == parsed.end()) continue;
        if (!it->is_number_integer()) {
            damaged = true;
            break;
        }
        const int64_t value = it->get<int64_t>();
        counts[i] = static_cast<int32_t>(std::clamp<int64_t>(value, 0, LoadCheck::kMaxSavedAmount));
        if (counts[i] != value) damaged = true;
    }
    if (damaged) {
        // Kept as it was stored before anything replaces it, as with the document.
        std::string key = std::string(kPendingRewardsKey) + "_BACKUP_" + stamps::Text(stamps::Now());
        for (int n = 2; engine::PlayerPrefs::HasKey(key); ++n)
            key = std::string(kPendingRewardsKey) + "_BACKUP_" + stamps::Text(stamps::Now()) + "_" + std::to_string(n);
        engine::PlayerPrefs::SetString(key, text);
        engine::Log::Warning("The unpaid rewards kept under \"" + std::string(kPendingRewardsKey) +
                             "\" were damaged; what could be read is paid, at most " +
                             std::to_string(LoadCheck::kMaxSavedAmount) + " of each coin, and the text is kept under \"" +
                             key + "\".");
    }
    for (size_t i = 0; i < 3; ++i) _pendingRewards[i] = ClampedCount(int64_t{_pendingRewards[i]} + counts[i]);
    SavePendingRewards(false);
    for (size_t i = 0; i < 3; ++i)
        if (counts[i] > 0) StartRoutine(GiveRewardsRoutine(kCoins[i], counts[i], true, nullptr));
}

}  // namespace game
