/*
 * Accepts all three coins at one place and sorts them onto a separate stack for each coin. Both
 * player entry points share one transfer routine and differ only in the limit they pass to it,
 * while assistants give at most one item of each coin per call.
 */
#include "floor/stations/universal_sink.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "floor/characters/assistant.h"
#include "floor/items/physical_currency.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/player/player_manager.h"
#include "floor/stations/sink.h"
#include "flow/records/saved_game.h"

namespace game {

namespace {

constexpr std::array kCoinOrder{CoinType::IceCream, CoinType::Money, CoinType::Gems};

void MarkForSaving() {
    MarkSavedGameDirty();
}

}  // namespace

void UniversalSink::Setup(int32_t newCapacity) {
    maxCapacity = newCapacity;
    MarkForSaving();
}

PhysicalCurrencyManager& UniversalSink::StackOf(CoinType coin) const {
    switch (coin) {
        case CoinType::IceCream: return *iceCreamCurrencyManager;
        case CoinType::Money: return *moneyCurrencyManager;
        case CoinType::Gems: return *gemsCurrencyManager;
    }
    return *iceCreamCurrencyManager;
}

void UniversalSink::Take(PlayerManager& player, int32_t most) {
    for (CoinType coin : kCoinOrder) {
        PhysicalCurrencyManager& stack = StackOf(coin);
        // The capacity applies to each stack separately. With a capacity of 10, 8 stacked and 4
        // carried, Interact moves 2 and InteractRepeated moves 1, so one repeated call can move up
        // to three items, one per coin.
        const int32_t n =
            std::min(most, FittingAmount(maxCapacity, stack.Count(), player.physicalCurrencyManager->AmountOf(coin)));
        for (int32_t i = 0; i < n; ++i) stack.Push(player.DropPhysicalCurrency(coin, true), false);
    }
    MarkForSaving();
}

void UniversalSink::Interact(PlayerManager& player) { Take(player, INT32_MAX); }
void UniversalSink::InteractRepeated(PlayerManager& player) { Take(player, 1); }

void UniversalSink::InteractRepeated(Npc& npc) {
    auto* assistant = dynamic_cast<Assistant*>(&npc);
    if (!assistant) return;
    for (CoinType coin : kCoinOrder) {
        PhysicalCurrencyManager& stack = StackOf(coin);
        if (FittingAmount(maxCapacity, stack.Count(), assistant->physicalCurrencyManager->AmountOf(coin)) > 0)
            stack.Push(assistant->DropPhysicalCurrency(coin), false);
    }
}

}  // namespace game
