#pragma once
// A pile that the player and assistants take items from, one at a time: an
// area's output, or one of the warehouse's storages into which rewards and
// payouts are delivered.

#include <cstdint>
#include <string>

#include "core/coin_type.h"
#include "engine/core/object.h"
#include "floor/stations/sink.h"
#include "floor/zones/interactable.h"

namespace engine {
class TextLabel;
}

namespace game {

class PhysicalCurrency;
struct StorageData;

class Storage : public Interactable {
public:
    CoinType coinType = CoinType::IceCream;
    int32_t maxCapacity = 0;
    bool disappearWhenEmpty = false;
    engine::Ref<engine::TextLabel> storageAmountText;
    bool warehouse = false;
    std::string bar = "/";

    void InteractRepeated(Npc& npc) override;
    void Interact(PlayerManager& player) override;
    void InteractRepeated(PlayerManager& player) override;
    using Interactable::Interact;
    using Interactable::Setup;

    void OnEnable() override;
    void OnDisable() override;
    virtual void Setup(const StorageData& data);

    // Shows a hidden storage again and puts the item on its stack. No
    // capacity check: stations wait for room first, rewards do not wait.
    void AddCurrency(PhysicalCurrency& item);
    void UpdateStorageAmount();

protected:
    // Gives the top item to the player; true when the player took it.
    bool GrabByPlayer(PlayerManager& player);

private:
    void DoUpdate();
    void RefreshLabel();
    void HideWhenEmptied(bool byPlayer);

    CountLabel shownCount;
};

}  // namespace game
