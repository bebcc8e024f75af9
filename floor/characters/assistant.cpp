#include "floor/characters/assistant.h"

#include "floor/items/physical_currency.h"
#include "floor/items/physical_currency_manager.h"

namespace game {

bool Assistant::TakePhysicalCurrency(PhysicalCurrency& physicalCurrency) {
    if (physicalCurrencyManager->IsFull() || physicalCurrencyManager->Count() >= _capacity) return false;
    physicalCurrencyManager->Push(physicalCurrency, false);
    return true;
}

PhysicalCurrency& Assistant::DropPhysicalCurrency(CoinType coinType) { return *physicalCurrencyManager->Pop(coinType); }

}  // namespace game
