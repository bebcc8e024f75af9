/*
 * Moves the tutorial from arrow to arrow as game events arrive. Awake loads the step and checks
 * the arrow list, OnEnable subscribes the four handlers, and each handler compares its event with
 * currentID before calling ActiveNextArrow. That method is where the step changes and is stored,
 * so screen and store move together.
 */
#include "floor/tutorial/tutorial_arrow_director.h"

#include <string>

#include "core/events_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/player_prefs.h"
#include "floor/stations/sink.h"
#include "floor/stations/storage_station.h"
#include "floor/zones/activable.h"

namespace game {

namespace {

// Compares addresses, so just the very object wired to the phase matches. An unset phase matches
// nothing.
template <class T>
bool Is(const engine::Ref<T>& phase, const T& object) {
    return phase && phase.TryGet() == &object;
}

}  // namespace

void TutorialArrowDirector::Awake() {
    instance = engine::Ref<TutorialArrowDirector>(this);
    currentID = engine::PlayerPrefs::GetInt(kStepKey, 0);
    if (static_cast<int32_t>(listArrows.size()) < kStepCount) {
        // Every step reads its arrow, so a short list would fail inside the
        // event of whoever ended a step; refuse it here instead, once.
        refused = true;
        engine::Log::Error("TutorialArrowDirector on '" + gameObject().name() + "' has " +
                           std::to_string(listArrows.size()) + " arrows for its " + std::to_string(kStepCount) +
                           " steps; the tutorial arrows are off.");
        for (auto& arrow : listArrows)
            if (arrow) arrow->SetActive(false);
        // OnEnable checks the refused flag as well, so enabling the director again later still
        // subscribes nothing.
        SetEnabled(false);
        return;
    }
    for (auto& arrow : listArrows)
        if (arrow) arrow->SetActive(false);
    // A finished chain has 10 stored, which is outside a list of ten arrows, so all of them stay
    // hidden.
    if (currentID >= 0 && currentID < static_cast<int32_t>(listArrows.size()) && listArrows[currentID])
        listArrows[currentID]->SetActive(true);
}

void TutorialArrowDirector::OnEnable() {
    if (refused) {
        SetEnabled(false);
        return;
    }
    EventsManager::OnDeactivateActivable +=
        EventsManager::ActionEventActivable(this, &TutorialArrowDirector::DeactivateActivable);
    EventsManager::OnTakeCoin += EventsManager::ActionEventCoinTypeInt(this, &TutorialArrowDirector::TakeCoin);
    EventsManager::OnDropCoin += EventsManager::ActionEventCoinTypeSink(this, &TutorialArrowDirector::DropCoin);
    EventsManager::OnTakeCoinStorageStation +=
        EventsManager::ActionEventStorageStation(this, &TutorialArrowDirector::TakeCoinStorageStation);
}

void TutorialArrowDirector::OnDisable() {
    // Each removal names the same object and method as its subscription in OnEnable; a handler
    // added there needs its counterpart here, or it stays subscribed while the director is
    // disabled.
    EventsManager::OnDeactivateActivable -=
        EventsManager::ActionEventActivable(this, &TutorialArrowDirector::DeactivateActivable);
    EventsManager::OnTakeCoin -= EventsManager::ActionEventCoinTypeInt(this, &TutorialArrowDirector::TakeCoin);
    EventsManager::OnDropCoin -= EventsManager::ActionEventCoinTypeSink(this, &TutorialArrowDirector::DropCoin);
    EventsManager::OnTakeCoinStorageStation -=
        EventsManager::ActionEventStorageStation(this, &TutorialArrowDirector::TakeCoinStorageStation);
}

void TutorialArrowDirector::ActiveNextArrow() {
    const auto count = static_cast<int32_t>(listArrows.size());
    if (currentID >= 0 && currentID < count && listArrows[currentID]) listArrows[currentID]->SetActive(false);
    // The step grows even when an arrow is unset. Ending step 9 hides arrow 9, finds no arrow 10
    // and stores 10, a step that no handler tests for.
    ++currentID;
    if (currentID >= 0 && currentID < count && listArrows[currentID]) listArrows[currentID]->SetActive(true);
    engine::PlayerPrefs::SetInt(kStepKey, currentID);
}

// Activable raises this event when an animated hide has finished, not on an instant one, so the
// arrow moves on after the tag has shrunk away. One event ends at most one step, since the
// conditions are joined into a single call.
void TutorialArrowDirector::DeactivateActivable(Activable& activable) {
    // The first paid price tag ends step 1, as the paid tags of steps 3 to 5
    // and 9 end theirs.
    if ((currentID == 1 && Is(phase0, activable)) || (currentID == 3 && Is(phase3, activable)) ||
        (currentID == 4 && Is(phase4, activable)) || (currentID == 5 && Is(phase5, activable)) ||
        (currentID == 9 && Is(phase9, activable)))
        ActiveNextArrow();
}

void TutorialArrowDirector::TakeCoin(CoinType coinType, int32_t amount) {
    if (coinType != CoinType::IceCream) return;
    // The amount needed depends on the step: in step 2 an amount of 4 changes nothing, while 5
    // leads to step 3.
    if ((currentID == 0 && amount >= 2) || (currentID == 2 && amount >= 5) || (currentID == 6 && amount >= 1))
        ActiveNextArrow();
}

void TutorialArrowDirector::DropCoin(CoinType, Sink& sink) {
    // The coin type plays no part; what counts is that the drop went into the wired sink.
    if (currentID == 7 && Is(phase7, sink)) ActiveNextArrow();
}

void TutorialArrowDirector::TakeCoinStorageStation(StorageStation& storage) {
    if (currentID == 8 && Is(phase8, storage)) ActiveNextArrow();
}

}  // namespace game
