#pragma once
// The holder of all persistent player state in the game scene. Changes of
// the economy mark it dirty; its one-second check writes the save document.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "flow/shop_upgrades_data.h"

namespace game {

class PlayerDirector : public engine::Behaviour {
public:
    static inline engine::Ref<PlayerDirector> instance;

    ShopUpgradesData shopUpgradesData;
    bool markForSaving = false;

    void Awake() override;

    // The save check writes within a second.
    void MarkForSaving() { markForSaving = true; }
    // Asks for a write: at once when `immediate`, else at the next check.
    void SavePlayer(bool immediate);

    // Writes asked for with SavePlayer(true).
    int32_t immediateSaves = 0;
};

}  // namespace game
