/*
 * Hands out a pile's items one at a time, to the player or to an assistant, and hides the pile
 * when it runs empty if it is set to do so. Taking follows the same path for both: peek at the top
 * item, offer it, and pop it only once it has been accepted. Capacity only affects the label here,
 * which is refreshed per frame while the storage is enabled.
 */
#include "floor/stations/storage.h"

#include <algorithm>

#include "core/events_manager.h"
#include "engine/core/transform.h"
#include "engine/ui/text_label.h"
#include "floor/characters/assistant.h"
#include "floor/economy/tuning_holder.h"
#include "floor/items/physical_currency.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/level/level_director.h"
#include "floor/level/level_manager.h"
#include "floor/player/player_manager.h"
#include "floor/stations/sink.h"
#include "flow/records/saved_game.h"
#include "flow/records/storage_data.h"

namespace game {

namespace {

// Above this a capacity is "unlimited": only the warehouse's storages keep
// counting in their label each frame.
constexpr int32_t kLargeCapacity = 9999;

}  // namespace

void Storage::OnEnable() {
    Interactable::OnEnable();
    if (storageAmountText) EventsManager::OnUpdate += EventsManager::ActionEvent(this, &Storage::DoUpdate);
}

void Storage::OnDisable() {
    Interactable::OnDisable();
    EventsManager::OnUpdate -= EventsManager::ActionEvent(this, &Storage::DoUpdate);
}

void Storage::Setup(const StorageData& data) {
    coinType = data.coin;
    physicalCurrencyManager->Setup(data, TuningHolder::Parameters().visualLimitStorages, true);
    // The stack is filled by the line above, so its count can only be tested after that.
    if (disappearWhenEmpty && physicalCurrencyManager->Count() == 0) Deactivate(true);
}

void Storage::AddCurrency(PhysicalCurrency& item) {
    Activate(false);
    physicalCurrencyManager->Push(item, false);
}

void Storage::UpdateStorageAmount() {
    int32_t upgraded = 0;
    int32_t base = 0;
    // An upgrade row can't shrink the storage below its base amount: a base of 20 with a row of 15
    // gives 20.
    if (UpgradedStorageAmount(LevelManager::Of(*this), coinType, upgraded, &base)) maxCapacity = std::max(base, upgraded);
    RefreshLabel();
}

void Storage::RefreshLabel() {
    if (!storageAmountText || !physicalCurrencyManager) return;
    shownCount.Show(*storageAmountText, physicalCurrencyManager->Count(), maxCapacity,
                    warehouse && maxCapacity > kLargeCapacity);
}

void Storage::DoUpdate() {
    if (!warehouse && maxCapacity > kLargeCapacity) return;  // keeps the text of its last capacity update
    RefreshLabel();
}

bool Storage::GrabByPlayer(PlayerManager& player) {
    bool taken = false;
    engine::Ref<PhysicalCurrency> item = physicalCurrencyManager->Peek();
    // A refused item stays on the pile, because nothing has been popped yet.
    if (item && player.TakePhysicalCurrency(*item, false)) {
        if (ILevelDirector* director = LevelDirector())
            director->EmitCurrencyParticles(item->coinType, item->transform().position());
        // The item already sits on the player's stack; this only lets go of it.
        physicalCurrencyManager->Pop();
        taken = true;
    }
    // Runs even when nothing was taken, so stepping onto an already empty pile hides it too.
    HideWhenEmptied(true);
    return taken;
}

// An assistant emptying the pile hides it but leaves the first-collection flag alone. The player's
// first emptying sets that flag and saves at once; later ones return early.
void Storage::HideWhenEmptied(bool byPlayer) {
    if (!disappearWhenEmpty || physicalCurrencyManager->Count() != 0) return;
    Deactivate(false);
    if (!byPlayer) return;
    ISavedGame* director = SavedGame();
    if (!director || director->collectedFirstMoney()) return;
    director->collectedFirstMoney() = true;
    director->SavePlayer(true);
}

void Storage::Interact(PlayerManager& player) { GrabByPlayer(player); }
void Storage::InteractRepeated(PlayerManager& player) { GrabByPlayer(player); }

void Storage::InteractRepeated(Npc& npc) {
    auto* assistant = dynamic_cast<Assistant*>(&npc);
    if (!assistant) return;
    engine::Ref<PhysicalCurrency> item = physicalCurrencyManager->Peek();
    if (item && assistant->TakePhysicalCurrency(*item)) physicalCurrencyManager->Pop();
    HideWhenEmptied(false);
}

}  // namespace game
