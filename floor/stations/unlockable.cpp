/*
 * Restores a station slot from the save and carries out its purchase. Setup compares the slot's
 * place with the sale index and leaves it shown, on sale or hidden, while Unlock shows it with
 * animation, runs the two subclass hooks and may move the tutorial on. Both go through ShowModel
 * or HideModel, so the slot and its model change together.
 */
#include "floor/stations/unlockable.h"

#include <stdexcept>

#include "floor/zones/consumer.h"
#include "floor/zones/model.h"
#include "flow/records/consumer_data.h"
#include "flow/records/saved_game.h"
#include "services/analytics_manager.h"
#include "services/persistent_data_object.h"

namespace game {

bool Unlockable::locked() const { return !unlocker || !unlocker->completed; }

void Unlockable::ShowModel(bool instant) {
    Activate(instant);
    if (unlockedModel) unlockedModel->Activate(instant);
}

void Unlockable::HideModel() {
    Deactivate(true);
    if (unlockedModel) unlockedModel->Deactivate(true);
}

void Unlockable::Setup(const ConsumerData& remaining, int32_t stationUnlockIndex, int32_t slotIndex) {
    if (!unlocker) throw std::invalid_argument("Unlockable::Setup: the slot has no price tag (unlocker).");
    index = slotIndex;
    // With a sale index of 2, slots 0 and 1 are marked completed, slot 2 takes its price and state
    // from the record, and slot 3 is neither completed nor active.
    if (index == stationUnlockIndex) {
        unlocker->Setup(remaining);
    } else {
        unlocker->completed = index < stationUnlockIndex;
        unlocker->Setup(false);
    }
    // Restoring shows the slot at once and runs PrepareSlot alone; OnUnlock is left to a real
    // purchase.
    if (index < stationUnlockIndex && unlocker->completed) {
        ShowModel(true);
        PrepareSlot();
    } else {
        HideModel();
    }
}

int32_t SlotUnlockLandmark(int32_t step) {
    using F = FTUE_STEP_NAME;
    switch (static_cast<F>(step)) {
        case F::TakeIceCreams: return static_cast<int32_t>(F::UnlockIceCreamSlot);
        case F::UnlockMoneyStation: return static_cast<int32_t>(F::UnlockMoneySlot);
        case F::UnlockGemStation: return static_cast<int32_t>(F::UnlockGemSlot);
        default: return -1;
    }
}

void Unlockable::Unlock() {
    // Activate sets `active` itself; setting it first would make the
    // animated show believe it already ran.
    ShowModel(false);
    OnUnlock();
    PrepareSlot();
    if (auto data = PersistentDataObject::instance) {
        const int32_t landmark = SlotUnlockLandmark(static_cast<int32_t>(data->GetFtueStep()));
        // The -1 of a step without a landmark must not reach SetFtueStep, so the stored step stays
        // as it is.
        if (landmark >= 0) {
            data->SetFtueStep(static_cast<FTUE_STEP_NAME>(landmark));
            if (auto analytics = AnalyticsManager::instance) analytics->FtueStepEvent();
        }
    }
    MarkSavedGameDirty();
}

}  // namespace game
