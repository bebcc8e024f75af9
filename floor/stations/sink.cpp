/*
 * Moves items of one coin from the stack of a player or an assistant onto the sink's own stack,
 * never more than the room left allows. The player's paths work out what fits, set the first-money
 * flag, push the items and then mark the save dirty; the assistant's path only pushes a single
 * item. The free functions above the class hold the capacity, label and level lookups that
 * storages use too. A per-frame update keeps the label current and hides the tutorial canvas once
 * its flag is set.
 */
#include "floor/stations/sink.h"

#include <algorithm>
#include <string>

#include "core/events_manager.h"
#include "engine/core/game_object.h"
#include "engine/i18n/localization.h"
#include "engine/i18n/text_case.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"
#include "floor/characters/assistant.h"
#include "floor/economy/level_config.h"
#include "floor/economy/tuning_holder.h"
#include "floor/items/physical_currency.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/level/level_director.h"
#include "floor/level/level_manager.h"
#include "floor/player/player_manager.h"
#include "floor/stations/station_upgrader.h"
#include "flow/records/saved_game.h"
#include "flow/records/storage_data.h"

namespace game {

namespace {

constexpr int32_t kDepositsBeforeTutorialPassed = 30;

void MarkForSaving() {
    MarkSavedGameDirty();
}

}  // namespace

// Nothing carried gives 0 even under infinite stacking, so the result is never negative. With a
// capacity of 10, 7 stacked and 5 carried, the room is 3 and 3 is returned.
int32_t FittingAmount(int32_t maxCapacity, int32_t count, int32_t carried) {
    if (carried <= 0) return 0;
    if (TuningHolder::Parameters().infiniteStackingOnStations) return carried;
    // A capacity below the count (authored, or after infinite stacking was
    // switched off) gives no room rather than a negative one.
    const int32_t room = std::max(0, maxCapacity - count);
    return std::min(room, carried);
}

// The `shown` flag forces the first write, because a count and capacity of 0 would otherwise match
// the initial fields and leave the label untouched. The instance id is compared as well, so a
// different label is filled in even when the numbers are the same.
void CountLabel::Show(engine::TextLabel& label, int32_t count, int32_t maxCapacity, bool plainCount) {
    if (shown && label.GetInstanceID() == shownOn && count == shownCount && maxCapacity == shownCapacity &&
        plainCount == shownPlain)
        return;
    label.SetText(plainCount ? std::to_string(count) : CountLabelText(count, maxCapacity));
    shown = true;
    shownOn = label.GetInstanceID();
    shownCount = count;
    shownCapacity = maxCapacity;
    shownPlain = plainCount;
}

std::string CountLabelText(int32_t count, int32_t maxCapacity) {
    // A count equal to the capacity already reads as full, and so does an empty stack whose
    // capacity is 0.
    if (count < maxCapacity) return std::to_string(count);
    std::string text = engine::Localization::Translate("LabelMaxResourcesFloor");
    const std::string placeholder = "{1}";
    // The search resumes where the number was just inserted. Digits can't form the placeholder
    // again, so the loop ends after the last occurrence.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
        text.replace(at, placeholder.size(), std::to_string(maxCapacity));
    return engine::ApplyCase(text, engine::CaseModifier::Upper);
}

// A sink fed with ice cream belongs to the area that makes money, so its capacity must be looked
// up under Money, not under the coin it takes in.
CoinType FedCoinType(CoinType consumed) {
    switch (consumed) {
        case CoinType::IceCream: return CoinType::Money;
        case CoinType::Money: return CoinType::Gems;
        case CoinType::Gems: return CoinType::IceCream;
    }
    return CoinType::IceCream;
}

// The outputs are written only after every lookup has succeeded, so on false the caller's values
// are unchanged and it can keep its present capacity.
bool UpgradedStorageAmount(const LevelManager* levelManager, CoinType coin, int32_t& storageAmount,
                           int32_t* baseStorageAmount) {
    if (!levelManager) return false;
    const LevelManager& level = *levelManager;
    if (!level.levelConfig) return false;
    const ResourceConfiguration* config = level.levelConfig->GetResourceConfig(coin);
    StationUpgrader* upgrader = level.GetStationUpgrader(coin);
    if (!config || !upgrader) return false;
    const UpgradeStation* row = config->UpgradeRow(upgrader->currentLevel);
    if (!row) return false;
    storageAmount = row->storageAmount;
    if (baseStorageAmount) *baseStorageAmount = config->storageAmount;
    return true;
}

void Sink::OnEnable() {
    Interactable::OnEnable();
    UpdateStorageAmount();
    // The tutorial canvas is hidden from this same update, so that too runs only for a sink that
    // has a label.
    if (storageAmountText) EventsManager::OnUpdate += EventsManager::ActionEvent(this, &Sink::DoUpdate);
}

void Sink::OnDisable() {
    Interactable::OnDisable();
    EventsManager::OnUpdate -= EventsManager::ActionEvent(this, &Sink::DoUpdate);
}

void Sink::Setup(const StorageData& data) {
    physicalCurrencyManager->Setup(data, TuningHolder::Parameters().visualLimitStorages, true);
}

void Sink::UpdateStorageAmount() {
    // The capacity follows the level of the area this sink feeds.
    int32_t amount = 0;
    // A failed lookup keeps the earlier maxCapacity instead of overwriting it with 0.
    if (UpgradedStorageAmount(LevelManager::Of(*this), FedCoinType(consumedCoinType), amount)) maxCapacity = amount;
    RefreshLabel();
}

void Sink::RefreshLabel() {
    if (storageAmountText && physicalCurrencyManager)
        shownCount.Show(*storageAmountText, physicalCurrencyManager->Count(), maxCapacity, false);
}

void Sink::DoUpdate() {
    RefreshLabel();
    // Once the canvas is inactive, later frames stop here and no longer query the saved game.
    if (!canvasTutorial || !canvasTutorial->gameObject().activeSelf()) return;
    ISavedGame* director = SavedGame();
    if (!director) return;
    const bool passed = (consumedCoinType == CoinType::IceCream && director->passTutorialSinkMoney()) ||
                        (consumedCoinType == CoinType::Money && director->passTutorialSinkGems());
    if (passed) canvasTutorial->gameObject().SetActive(false);
}

int32_t Sink::Fits(int32_t carried) const {
    return FittingAmount(maxCapacity, physicalCurrencyManager->Count(), carried);
}

// Acts at most once per saved game, since the flag is checked first, and saves at once instead of
// just marking the save dirty. Callers must already know that an item fits, otherwise the flag
// would be set without a deposit.
void Sink::MarkFirstMoney() {
    if (consumedCoinType != CoinType::IceCream) return;
    ISavedGame* director = SavedGame();
    if (!director || director->producedFirstMoney()) return;
    director->producedFirstMoney() = true;
    director->SavePlayer(true);
}

// Does not check for room itself: callers test Fits first. Only player deposits come through here,
// so an assistant's items don't count towards the tutorial.
void Sink::Deposit(PlayerManager& player) {
    PhysicalCurrency& item = player.DropPhysicalCurrency(consumedCoinType, true);
    physicalCurrencyManager->Push(item, false);
    ++contDeposit;
    // The 30th deposit still returns here; the 31st is the first to set a tutorial flag.
    if (contDeposit <= kDepositsBeforeTutorialPassed) return;
    ISavedGame* director = SavedGame();
    if (!director) return;
    if (consumedCoinType == CoinType::IceCream) director->passTutorialSinkMoney() = true;
    if (consumedCoinType == CoinType::Money) director->passTutorialSinkGems() = true;
}

void Sink::Interact(PlayerManager& player) {
    const int32_t n = Fits(player.physicalCurrencyManager->AmountOf(consumedCoinType));
    if (n <= 0) return;  // nothing moved, nothing to save
    MarkFirstMoney();
    // The number is fixed before the loop and stays valid, because each pass uses up one carried
    // item and one free place. With a capacity of 10, 8 stacked and 5 carried, two items move and
    // three stay with the player.
    for (int32_t i = 0; i < n; ++i) Deposit(player);
    MarkForSaving();
}

void Sink::InteractRepeated(PlayerManager& player) {
    if (Fits(player.physicalCurrencyManager->AmountOf(consumedCoinType)) <= 0) return;  // nothing moved
    MarkFirstMoney();
    Deposit(player);
    EventsManager::CastDropCoin(consumedCoinType, *this);
    MarkForSaving();
}

void Sink::InteractRepeated(Npc& npc) {
    auto* assistant = dynamic_cast<Assistant*>(&npc);
    if (!assistant) return;
    if (Fits(assistant->physicalCurrencyManager->AmountOf(consumedCoinType)) <= 0) return;
    physicalCurrencyManager->Push(assistant->DropPhysicalCurrency(consumedCoinType), false);
}

}  // namespace game
