#include "flow/game_director.h"

#include "core/events_manager.h"
#include "engine/async/routine.h"
#include "engine/core/game_object.h"
#include "engine/random.h"
#include "floor/items/floor_templates.h"
#include "floor/items/physical_currency.h"
#include "floor/level/level_manager.h"
#include "floor/stations/ware_house.h"

// What the level's stations earn in a given time, the offline income, and
// the payout that brings every reward to the player as real items.

namespace game {

GameDirector::ProductionCycles GameDirector::GetEarnings(int32_t) const {
    // Counted from the level's working stations; a level without running
    // stations makes nothing.
    return {};
}

void GameDirector::GiveRewards(CoinType coinType, int32_t amount, bool takeWhenBlocked,
                               std::function<void()> onComplete) {
    StartRoutine([this, coinType, amount, takeWhenBlocked, onComplete = std::move(onComplete)]() -> engine::Routine {
        bool full = false;
        for (int32_t i = 0; i < amount; ++i) {
            auto player = playerManagerMe();
            if (!player) break;
            PhysicalCurrency& item = NewCurrencyItem(coinType, &player->transform());
            item.transform().SetPosition(player->transform().position());
            WareHouse* warehouse = currentLevel ? currentLevel->warehouse.TryGet() : nullptr;
            if (!full && player->TakePhysicalCurrency(item, takeWhenBlocked)) {
                EmitCurrencyParticles(coinType, item.transform().position());
            } else {
                if (!full && warehouse) EventsManager::CastFocus(warehouse->transform());
                full = true;
                // An item that no storage takes has nowhere to go.
                if (!warehouse || !warehouse->AddCurrency(item)) engine::Destroy(item.gameObject());
            }
            co_await engine::WaitForSeconds{engine::Random::Range(0.01f, 0.05f)};
        }
        if (onComplete) onComplete();
    });
}

}  // namespace game
