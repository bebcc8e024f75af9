#pragma once
// A station slot of a production area, bought through its price tag. Slots
// are sold in a chain: buying one puts the next on sale.

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "floor/zones/activable.h"

namespace game {

class Consumer;
class Model;
struct ConsumerData;

class Unlockable : public Activable {
public:
    enum class StartStatus : int32_t { startActive = 0, startLocked = 1, startDisabled = 2 };

    StartStatus startStatus = StartStatus::startDisabled;
    engine::Ref<Model> unlockedModel;
    engine::Ref<Consumer> unlocker;
    // Entry 0 is the next slot of the chain.
    std::vector<engine::Ref<Unlockable>> nextUnlocks;
    int32_t index = 0;

    // True while the slot's price tag is not completed.
    bool locked() const;

    // Restores the slot: bought before the sale index, on sale at it with the
    // saved remaining price, hidden after it.
    void Setup(const ConsumerData& remaining, int32_t stationUnlockIndex, int32_t index);
    // The slot's purchase, wired into its price tag's completion.
    void Unlock();

    virtual void OnUnlock() {}
    virtual void PrepareSlot() {}

private:
    void ShowModel(bool instant);
    void HideModel();
};

// The tutorial landmark that buying a slot reaches from `step`, or -1 when
// buying a slot at that step reaches none.
int32_t SlotUnlockLandmark(int32_t step);

}  // namespace game
