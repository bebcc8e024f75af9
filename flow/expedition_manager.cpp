/*
 * Carries one expedition from its start to its claim. The state lives in the PlayerDirector's
 * expedition record, fetched anew for each use; the manager itself keeps just two flags, ready and
 * vansAway. Setup brings the scene in line with that record, the update handler then waits for the
 * time left to reach zero and switches the record to waiting for a claim, and ClaimReward pays out
 * and ends it.
 */
#include "flow/expedition_manager.h"

#include "core/bound.h"
#include "core/events_manager.h"
#include "floor/economy/game_parameters.h"
#include "floor/level/panel_requests.h"
#include "flow/game_director.h"
#include "flow/game_info_manager.h"
#include "flow/player_director.h"
#include "flow/time_controller.h"

namespace game {

namespace {

PanelChrono* ExpeditionCountdown() {
    auto timer = TimeController::Instance();
    return timer ? timer->chronoExpedition.TryGet() : nullptr;
}

}  // namespace

void ExpeditionManager::OnEnable() {
    EventsManager::OnUpdate += EventsManager::ActionEvent(this, &ExpeditionManager::DoUpdate);
}

void ExpeditionManager::OnDisable() {
    EventsManager::OnUpdate -= EventsManager::ActionEvent(this, &ExpeditionManager::DoUpdate);
}

ExpeditionData* ExpeditionManager::Record() {
    PlayerDirector* director = PlayerDirector::instance.TryGet();
    return director ? &director->currentExpedition() : nullptr;
}

void ExpeditionManager::Setup() {
    ExpeditionData* record = Record();
    if (!record) return;
    // Comes before the flags are read, so the branches below act on the state after the time away.
    record->CheckOfflineCompleted();
    if (!record->expeditionInProgress() || record->waitingClaim) {
        ShowCountdown(false);
        if (record->waitingClaim) {
            PlayAlarm(true);
            OpenExpeditionPanel();
        }
    } else {
        ShowCountdown(true);
        PlayAlarm(false);
        GoAwayVans();
    }
    // Without a record this is not reached, and DoUpdate stays idle until a later Setup finds one.
    ready = true;
}

void ExpeditionManager::DoUpdate() {
    ExpeditionData* record = Record();
    const GameDirector* game = GameDirector::instance.TryGet();
    // Waiting for StartSequenceEnded keeps the panel from opening during the level's intro; the
    // waitingClaim test keeps the return from being played again each frame.
    if (!ready || !record || !record->expeditionInProgress() || record->waitingClaim || !game ||
        !game->StartSequenceEnded)
        return;
    const engine::TimeSpan left = record->leftTime();
    if (PanelChrono* countdown = ExpeditionCountdown()) countdown->SetTime(left);
    // A negative span would not count as the return, so this relies on leftTime stopping at
    // exactly zero.
    if (left != engine::TimeSpan::Zero()) return;
    record->SetWaitingClaim();
    ComeBackVans();
    ShowCountdown(false);
    OpenExpeditionPanel();
    PlayAlarm(true);
}

void ExpeditionManager::InitExpedition(CoinType coinType) {
    if (ExpeditionData* record = Record()) record->InitExpedition(coinType, GetResourceAmount(coinType));
    PlayAlarm(false);
}

void ExpeditionManager::SetReduceTime() {
    if (ExpeditionData* record = Record()) record->SetReduceTime();
    ExpeditionNotification(true);
}

void ExpeditionManager::ExpeditionNotification(bool active) {
    if (ExpeditionData* record = Record()) record->ExpeditionNotification(active);
}

void ExpeditionManager::ClaimReward(bool multiply) {
    ExpeditionData* record = Record();
    if (!record) return;
    // Amount and resource are read from the record, so it is ended last.
    const int32_t amount = record->ClaimAmount(multiply);
    if (GameDirector* game = GameDirector::instance.TryGet())
        game->GiveRewards(record->expeditionResource, amount, true, nullptr);
    record->EndExpedition();
}

int32_t ExpeditionManager::GetResourceAmount(CoinType coinType) {
    const GameDirector* game = GameDirector::instance.TryGet();
    if (!game) return 0;
    const GameDirector::ProductionCycles cycles = game->GetEarnings(GameInfoManager::Parameters().expeditionProduction);
    switch (coinType) {
        case CoinType::IceCream: return cycles.iceCreams;
        case CoinType::Money: return cycles.money;
        case CoinType::Gems: return cycles.gems;
    }
    return 0;
}

DeliveryVan* ExpeditionManager::VanOf(CoinType coin) const {
    // A negative coin value becomes a huge size_t, so the one comparison guards both ends.
    const auto index = static_cast<size_t>(coin);
    return index < deliveryVans.size() ? deliveryVans[index].TryGet() : nullptr;
}

void ExpeditionManager::GoAwayVans() {
    // Setup may run again while the van is out; the flag keeps it from driving off twice.
    if (vansAway) return;
    vansAway = true;
    DriveVan(true);
}

void ExpeditionManager::ComeBackVans() {
    vansAway = false;
    DriveVan(false);
}

void ExpeditionManager::DriveVan(bool away) {
    const ExpeditionData* record = Record();
    DeliveryVan* van = record ? VanOf(record->expeditionResource) : nullptr;
    if (garageDoor) garageDoor->OpenDoor();
    if (!van) return;
    // Captures the door's reference and not this, so the callback does not depend on the manager
    // still existing, and it tests the door again once the van is done.
    auto closeBehind = [door = garageDoor] {
        if (door) door->CloseDoor();
    };
    if (away) van->GoAway(kVanDelay, closeBehind);
    else van->ComeBack(kVanDelay, closeBehind);
}

void ExpeditionManager::OpenExpeditionPanel() const {
    if (IExpeditionMenu* menu = FindBound<IExpeditionMenu>()) menu->ReopenExpeditionPanel();
}

void ExpeditionManager::PlayAlarm(bool play) const {
    if (!alarmVFX) return;
    if (play) alarmVFX->Play();
    else alarmVFX->Stop();
}

void ExpeditionManager::ShowCountdown(bool show) const {
    PanelChrono* countdown = ExpeditionCountdown();
    if (!countdown) return;
    if (show) countdown->Show();
    else countdown->Hide();
}

}  // namespace game
