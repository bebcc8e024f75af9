#pragma once
// A price tag on the floor: takes carried items one unit per interval and,
// when the price is paid, runs its completion callbacks once (unlock a slot,
// an upgrade, an area or a museum piece) and shrinks away.

#include <cstdint>

#include "core/coin_type.h"
#include "core/structs.h"
#include "engine/core/object.h"
#include "engine/event/ui_event.h"
#include "floor/economy/resource_pack.h"
#include "floor/zones/interactable.h"

namespace game {

class MultiResourcePanel;
struct ConsumerData;

class Consumer : public Interactable {
public:
    ResourcePack remaining;
    engine::UIEvent<> onComplete;
    engine::Ref<MultiResourcePanel> resourcePanel;
    Structs::Areas area = Structs::Areas::None;
    bool completed = false;

    void Setup(bool active) override;
    void Interact(PlayerManager& player) override;
    void InteractRepeated(PlayerManager& player) override;
    using Interactable::Interact;
    using Interactable::InteractRepeated;

    // Restores the tag from its saved record.
    virtual void Setup(const ConsumerData& data);

    // A coin not in the price gets a zero entry.
    int32_t RemainingAmount(CoinType coin);
    int32_t RemainingCoinTypes() const;

    // Also run by the debug unlock-all.
    void CompleteConsumer();

private:
    void PayStep(PlayerManager& player);
    void ShowRemaining();
};

}  // namespace game
