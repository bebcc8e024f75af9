/*
 * Subscribed to OnUpdate while enabled, DoUpdate reads the director's saved chef record and takes
 * one of two paths. While the dish cooks it feeds the countdown and, at zero, calls EndCooking;
 * otherwise, when the wait is at zero, it schedules SummonChef through DoWaitChef. waitingChef
 * links the two halves of a summon.
 */
#include "flow/chef_manager.h"

#include "core/bound.h"
#include "core/events_manager.h"
#include "floor/level/level_manager.h"
#include "floor/zones/activate_chef_menu.h"
#include "flow/chef_arrival.h"
#include "flow/game_director.h"
#include "flow/player_director.h"
#include "flow/time_controller.h"

namespace game {

namespace {

// Null without a counter or a countdown; callers then skip only the display, and the cooking still
// ends on time.
PanelChrono* ChefCountdown() {
    auto timer = TimeController::Instance();
    return timer ? timer->chronoChef.TryGet() : nullptr;
}

}  // namespace

// The name must match the string DoWaitChef passes to Invoke.
ChefManager::ChefManager() { RegisterInvokable("SummonChef", [this] { SummonChef(); }); }

void ChefManager::OnEnable() { EventsManager::OnUpdate += EventsManager::ActionEvent(this, &ChefManager::DoUpdate); }

void ChefManager::OnDisable() { EventsManager::OnUpdate -= EventsManager::ActionEvent(this, &ChefManager::DoUpdate); }

void ChefManager::DoUpdate() {
    PlayerDirector* director = PlayerDirector::instance.TryGet();
    if (!director) return;
    const ChefData& chef = director->chefData;
    const engine::TimeSpan left = chef.GetLeftTime();
    if (chef.isCooking) {
        if (PanelChrono* countdown = ChefCountdown()) countdown->SetTime(left);
        if (left == engine::TimeSpan::Zero()) EndCooking();
        return;
    }
    // The time left stays at zero during the delay, so without waitingChef every update would
    // schedule another summon.
    if (left != engine::TimeSpan::Zero() || waitingChef) return;
    const IChefArrival* arrival = FindBound<IChefArrival>();
    if (arrival && arrival->ChefActive()) return;
    GameDirector* game = GameDirector::instance.TryGet();
    const LevelManager* level = game ? game->currentLevel.TryGet() : nullptr;
    if (!level || !level->IsAreaUnlocked(Structs::Areas::Tovi) || !game->StartSequenceEnded) return;
    DoWaitChef();
}

void ChefManager::EndCooking() {
    PlayerDirector* director = PlayerDirector::instance.TryGet();
    if (!director) return;
    director->chefData.EndCooking();
    director->SavePlayer(true);
    if (PanelChrono* countdown = ChefCountdown()) countdown->Hide();
    if (GameDirector* game = GameDirector::instance.TryGet(); game && game->currentLevel)
        if (ActivateChefMenu* zone = game->currentLevel->activateChefMenu.TryGet()) zone->Hide();
}

void ChefManager::DoWaitChef() {
    waitingChef = true;
    Invoke("SummonChef", kSummonDelay);
}

void ChefManager::SummonChef() {
    if (IChefArrival* arrival = FindBound<IChefArrival>()) arrival->SetupChef();
    // Cleared even when nobody answered, so a later update can schedule a new attempt.
    waitingChef = false;
}

}  // namespace game
