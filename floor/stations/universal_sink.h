#pragma once
// The warehouse input: swallows all three coin types, each into its own
// stack. What the player drops here leaves the economy (nothing saves it).

#include <cstdint>

#include "core/coin_type.h"
#include "engine/core/object.h"
#include "floor/zones/interactable.h"

namespace game {

class UniversalSink : public Interactable {
public:
    int32_t maxCapacity = 0;
    engine::Ref<PhysicalCurrencyManager> iceCreamCurrencyManager;
    engine::Ref<PhysicalCurrencyManager> moneyCurrencyManager;
    engine::Ref<PhysicalCurrencyManager> gemsCurrencyManager;

    void InteractRepeated(Npc& npc) override;
    void Interact(PlayerManager& player) override;
    void InteractRepeated(PlayerManager& player) override;
    using Interactable::Interact;
    using Interactable::Setup;

    void Setup(int32_t newCapacity);

private:
    PhysicalCurrencyManager& StackOf(CoinType coin) const;
    void Take(PlayerManager& player, int32_t most);
};

}  // namespace game
