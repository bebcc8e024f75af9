/*
 * Collects a price from the player coin by coin and completes the tag when nothing is owed. Both
 * interaction forms lead to PayStep, which moves one item from the player to the tag's own stack
 * and lowers remaining by one. CompleteConsumer then runs the callbacks and hides the tag unless
 * they have armed it again.
 */
#include "floor/zones/consumer.h"

#include <algorithm>
#include <string>

#include "floor/items/physical_currency.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/level/level_director.h"
#include "floor/player/player_manager.h"
#include "flow/records/consumer_data.h"
#include "flow/records/saved_game.h"
#include "services/analytics_manager.h"
#include "services/persistent_data_object.h"
#include "services/sound_manager.h"
#include "ui/widgets/multi_resource_panel.h"

namespace game {

namespace {

void ReportUnlock(Structs::Areas area) {
    if (area == Structs::Areas::None) return;
    auto store = PersistentDataObject::instance;
    auto analytics = AnalyticsManager::instance;
    // Without both services nothing is stored or sent.
    if (!store || !analytics) return;
    store->SetString(STRING_PARAMS::station_name, Structs::AreaName(area));
    analytics->UnlockStation();
    FTUE_STEP_NAME landmark;
    switch (area) {
        case Structs::Areas::SorbelloStation: landmark = FTUE_STEP_NAME::UnlockIceCreamStation; break;
        case Structs::Areas::MoneyStation: landmark = FTUE_STEP_NAME::UnlockMoneyStation; break;
        case Structs::Areas::GemsStation: landmark = FTUE_STEP_NAME::UnlockGemStation; break;
        // Other areas have their unlock reported but leave the tutorial step alone.
        default: return;
    }
    store->SetFtueStep(landmark);
    analytics->FtueStepEvent();
}

}  // namespace

void Consumer::Setup(const ConsumerData& data) {
    completed = data.completed;
    active = data.active;
    // Cleared first, so a second Setup replaces the old price instead of adding to it. It must be
    // filled before the last call, which displays it.
    remaining = ResourcePack();
    for (const auto& entry : data.remaining) remaining.Add(entry.coin, entry.amount);
    if (!completed) physicalCurrencyManager->Setup(std::vector<StorageData>{}, 0, false);
    Setup(active);
}

void Consumer::Setup(bool activeNow) {
    Interactable::Setup(activeNow);
    ShowRemaining();
}

int32_t Consumer::RemainingAmount(CoinType coin) { return remaining.Amount(coin); }

int32_t Consumer::RemainingCoinTypes() const { return static_cast<int32_t>(remaining.coinAmounts.size()); }

void Consumer::Interact(PlayerManager& player) { PayStep(player); }
void Consumer::InteractRepeated(PlayerManager& player) { PayStep(player); }

void Consumer::PayStep(PlayerManager& player) {
    if (!active) return;
    // One unit per step, of the first owed coin that the player carries.
    for (CoinAmount& entry : remaining.coinAmounts) {
        const CoinType coin = entry.coinType;
        if (entry.amount == 0) continue;
        // If 3 ice creams and 2 money are owed and the player carries only money, the first entry
        // gives 0 and is passed over; the second pays one and leaves 1.
        const int32_t n = std::min(entry.amount, player.physicalCurrencyManager->AmountOf(coin));
        if (n <= 0) continue;
        if (resourcePanel) resourcePanel->Highlight(coin);
        remaining.Remove(coin, 1);
        PhysicalCurrency& item = player.DropPhysicalCurrency(coin, true);
        physicalCurrencyManager->Push(item, true);
        // Ends the step after one unit, and also leaves the loop before it can go on over a list
        // that Remove has just changed.
        break;
    }
    // Tested even when nothing was paid, so an active tag that owes nothing completes on its first
    // step.
    if (remaining.TotalAmount() == 0) CompleteConsumer();
    // Comes after completion so that a price set by a callback is the one displayed.
    ShowRemaining();
}

void Consumer::CompleteConsumer() {
    if (PlayerManager* player = MainPlayer()) player->CompletedSomething();
    // Completed before the callbacks run: a callback that sets the tag up
    // again for its next price (the station upgrader) must have the last word.
    completed = true;
    MarkSavedGameDirty();
    onComplete.Invoke();
    if (auto sound = SoundManager::instance; sound && sound->soundBank)
        sound->PlaySfx(sound->soundBank->unlockSound, false, 1.0f);
    // Runs after the callbacks, so a slot's Unlock called from them still reads the tutorial step
    // as it was before this landmark.
    ReportUnlock(area);
    // A tag re-armed by its callbacks stays as they left it.
    if (completed) Deactivate(false);
}

void Consumer::ShowRemaining() {
    if (resourcePanel) resourcePanel->Show(&remaining, nullptr, true);
}

}  // namespace game
