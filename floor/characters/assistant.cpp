/*
 * Drives a helper that carries currency between a take zone and a place zone in an endless loop.
 * Setup starts the WalkMyPath coroutine, which sends the agent to each waypoint and hands over to
 * InteractWith; that opens the zone there and waits until the carried stack is full or empty. Take
 * and drop calls change the stack meanwhile, and OnUpdate keeps speed and capacity in step with
 * the purchased upgrades. The _secondPath flag ties these together: it selects which pair of zones
 * both the waypoints and the interactions use.
 */
#include "floor/characters/assistant.h"

#include <algorithm>

#include "core/events_manager.h"
#include "floor/economy/shop_upgrade.h"
#include "floor/economy/tuning_holder.h"
#include "floor/items/physical_currency.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/level/level_manager.h"
#include "floor/player/player_animator.h"
#include "floor/stations/resource_area.h"
#include "floor/stations/resource_station.h"
#include "floor/zones/interactable.h"
#include "flow/records/saved_game.h"
#include "flow/records/storage_data.h"

namespace game {

namespace {

ShopUpgradesData* Records() {
    ISavedGame* saved = SavedGame();
    return saved ? &saved->shopUpgradesData() : nullptr;
}

// The record of `upgrade`, kept while it is still an element of the save's
// list (the list may be rebuilt by a load or grown by a top-up).
ShopUpgradesData::ShopUpgradeInfo* Live(ShopUpgradesData::ShopUpgradeInfo*& info, const ShopUpgrade* upgrade) {
    ShopUpgradesData* records = Records();
    if (!records || !upgrade) return info = nullptr;
    const auto& list = records->shopUpgrades;
    // The cached pointer is compared by address and not read until it is found in the list, since
    // the record it pointed to may be gone. The id is checked as well, because after a rebuild the
    // same address can hold another upgrade's record.
    const bool live = info && std::any_of(list.begin(), list.end(), [&](const auto& r) { return &r == info; });
    if (!live || info->id != upgrade->id) info = records->GetUpgradeInfo(upgrade->id);
    return info;
}

void Show(engine::ParticleSystem* effect, bool on) {
    if (!effect) return;
    if (on)
        effect->Play();
    else
        effect->Stop();
}

}  // namespace

void Assistant::OnEnable() {
    Npc::OnEnable();
    EventsManager::OnApplyBuff += EventsManager::ActionEventBuffType(this, &Assistant::OnApplyBuff);
}

void Assistant::OnDisable() {
    Npc::OnDisable();
    EventsManager::OnApplyBuff -= EventsManager::ActionEventBuffType(this, &Assistant::OnApplyBuff);
}

// Live takes each field by reference and refreshes it in place, so its return value is not needed
// here.
void Assistant::LookUpRecords() {
    Live(_speedUpgrade1Info, speedUpgrade1);
    Live(_speedUpgrade2Info, speedUpgrade2);
    Live(_capacityUpgrade1Info, capacityUpgrade1);
    Live(_capacityUpgrade2Info, capacityUpgrade2);
}

bool Assistant::RecordsFound() const {
    return _speedUpgrade1Info && _speedUpgrade2Info && _capacityUpgrade1Info && _capacityUpgrade2Info;
}

void Assistant::Setup() {
    gameObject().SetActive(true);
    LookUpRecords();
    // The carried load is not saved: every set-up starts empty.
    if (physicalCurrencyManager)
        physicalCurrencyManager->Setup(StorageData{}, TuningHolder::Parameters().visualLimitPlayer, false);
    delivered = 0;
    looping = true;
    PutRandomHeadOption();
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    // The walk reads _waypoints as soon as it starts, so the route has to be built before
    // WalkMyPath is called.
    UpdateWaypoints();
    ResetCancelToken();
    WalkMyPath(1.0f, _cancel.Token());
}

void Assistant::OnUpdate() {
    Npc::OnUpdate();
    // Without all four records the base speed holds and the capacity stays.
    LookUpRecords();
    if (!RecordsFound()) return;
    const GameParameters& p = TuningHolder::Parameters();
    const bool slow = useSlowValues;
    float speed = slow ? p.slowNpcMovementSpeed : p.npcMovementSpeed;
    int32_t capacity = slow ? p.slowNpcCarryCapacity : p.npcCarryCapacity;
    // The second upgrade is tested first because it replaces the first and does not add to it:
    // with both purchased, the Upgrade2 value alone applies. Capacity follows the same rule.
    if (_speedUpgrade2Info->purchased)
        speed = slow ? p.slowNpcMovementSpeedUpgrade2 : p.npcMovementSpeedUpgrade2;
    else if (_speedUpgrade1Info->purchased)
        speed = slow ? p.slowNpcMovementSpeedUpgrade1 : p.npcMovementSpeedUpgrade1;
    if (_capacityUpgrade2Info->purchased)
        capacity = slow ? p.slowNpcCarryCapacityUpgrade2 : p.npcCarryCapacityUpgrade2;
    else if (_capacityUpgrade1Info->purchased)
        capacity = slow ? p.slowNpcCarryCapacityUpgrade1 : p.npcCarryCapacityUpgrade1;
    if (navMeshAgent) navMeshAgent->SetSpeed(speed);
    _capacity = capacity;
}

// Rebuilds the route for the current _secondPath. The two points are also kept in fields, because
// InteractWith compares a waypoint with them to tell a pick-up from a drop-off.
void Assistant::UpdateWaypoints() {
    Interactable* from = (_secondPath ? otherTake : take).TryGet();
    Interactable* to = (_secondPath ? otherPlace : place).TryGet();
    _takeAssistantPoint = from ? engine::Ref<engine::Transform>(&from->GetAssistantPoint()) : engine::Ref<engine::Transform>();
    _placeAssistantPoint = to ? engine::Ref<engine::Transform>(&to->GetAssistantPoint()) : engine::Ref<engine::Transform>();
    // A route without both its zones is not walked.
    _waypoints.clear();
    if (_takeAssistantPoint && _placeAssistantPoint) _waypoints = {_takeAssistantPoint, _placeAssistantPoint};
}

engine::Task<> Assistant::WalkMyPath(float delay, engine::CancellationToken cancellationToken) {
    if (_walking) co_return;
    _walking = true;
    WakeAgent();
    if (_waypoints.empty()) co_return;
    co_await engine::WaitForSeconds(delay, cancellationToken);
    size_t index = 0;
    while (true) {
        const engine::Ref<engine::Transform> waypoint = index < _waypoints.size() ? _waypoints[index] : engine::Ref<engine::Transform>();
        if (waypoint && navMeshAgent) navMeshAgent->SetDestination(waypoint->position());
        auto arrived = [self = engine::Ref<Assistant>(this)] { return !self || self->Arrived(); };
        co_await engine::WaitUntil(arrived, cancellationToken);
        co_await InteractWith(waypoint);
        // Clearing looping does not interrupt a trip: the stop in progress is finished first, then
        // the assistant leaves.
        if (!looping) break;
        // The route is rebuilt at the end of a lap. With two waypoints the index goes 0, 1, then 2
        // wraps to 0, just after InteractWith may have flipped _secondPath at the place zone.
        // Rebuilding in mid-lap could swap the zones while a load is still being carried.
        if (++index >= _waypoints.size()) {
            index = 0;
            UpdateWaypoints();
            if (_waypoints.empty()) co_return;
        }
    }
    _walking = false;
    Leave();
}

bool Assistant::SecondRouteOpen() const {
    if (!otherTake || !otherPlace) return false;
    const LevelManager* level = LevelManager::Of(*this);
    // The size test has to come before the read of element 2, the third area.
    if (!level || !level->IsAreaUnlocked(Structs::Areas::GemsStation) || level->resourceAreas.size() < 3) return false;
    const ResourceArea* third = level->resourceAreas[2].TryGet();
    if (!third || third->resourceStations.empty()) return false;
    const ResourceStation* first = third->resourceStations[0].TryGet();
    return first && first->active && !first->locked();
}

// Moves no items itself: it opens the zone, watches the stack's count and closes the zone again.
// The zone is held in its own reference because it may be destroyed during the wait, and then
// there is nothing to close.
engine::Task<> Assistant::InteractWith(engine::Ref<engine::Transform> waypoint) {
    if (!waypoint) co_return;
    Interactable* from = (_secondPath ? otherTake : take).TryGet();
    Interactable* to = (_secondPath ? otherPlace : place).TryGet();
    engine::Ref<PhysicalCurrencyManager> stack = physicalCurrencyManager;
    if (waypoint == _takeAssistantPoint && from) {
        engine::Ref<Interactable> zone(from);
        from->StartInteraction(*this);
        auto filled = [self = engine::Ref<Assistant>(this), stack] {
            // The capacity is read anew at each check, so an upgrade bought while loading counts
            // at once: a limit raised from 5 to 8 keeps the assistant at the zone until it holds
            // 8.
            return !self || !stack || stack->Count() >= self->_capacity;
        };
        co_await engine::WaitUntil(filled);
        if (zone) zone->EndInteraction(*this);
    } else if (waypoint == _placeAssistantPoint && to) {
        engine::Ref<Interactable> zone(to);
        to->StartInteraction(*this);
        auto emptied = [stack] { return !stack || stack->Count() <= 0; };
        co_await engine::WaitUntil(emptied);
        if (zone) zone->EndInteraction(*this);
        // After a drop-off the routes alternate: the first gives way to the second once that is
        // open, and the second returns to the first if both its zones exist. Otherwise the current
        // route is repeated.
        if (!_secondPath) {
            if (SecondRouteOpen()) _secondPath = true;
        } else if (take && place) {
            _secondPath = false;
        }
    }
}

// Returns false when the load is full, and the item is then left untouched. With a capacity of 3,
// items are accepted at counts 0, 1 and 2 and refused at 3. The stack manager must be set.
bool Assistant::TakePhysicalCurrency(PhysicalCurrency& physicalCurrency) {
    // The carried stack lays a new slot for every item it gets, so its slots
    // are always all taken: only the capacity limits the load.
    if (physicalCurrencyManager->Count() >= _capacity) return false;
    // Tested before the push, while a count of zero still marks the first item, so the arms are
    // raised once per load.
    if (physicalCurrencyManager->Count() == 0 && characterAnimator) characterAnimator->TweenArmsLayer(1.0f);
    physicalCurrencyManager->Push(physicalCurrency, false);
    return true;
}

PhysicalCurrency& Assistant::DropPhysicalCurrency(CoinType coinType) {
    // The result of Pop is dereferenced directly, so a caller must ask for a coin type the stack
    // really holds.
    PhysicalCurrency& item = *physicalCurrencyManager->Pop(coinType);
    ++delivered;
    if (physicalCurrencyManager->Count() == 0 && characterAnimator) characterAnimator->TweenArmsLayer(0.0f);
    return item;
}

// Shows or hides the look of a buff and nothing more; the speed set in OnUpdate does not depend on
// it.
void Assistant::OnApplyBuff(Structs::BuffType buff, bool active) {
    const GameParameters& p = TuningHolder::Parameters();
    switch (buff) {
        case Structs::BuffType::FrozenBurst:
            Show(deBuffVFX.TryGet(), active);
            if (miniZefMesh) miniZefMesh->SetSharedMaterial(active ? p.charactersFrozenMaterial : p.charactersDefaultMaterial);
            break;
        case Structs::BuffType::SpeedBurst:
            Show(speedBurstVFX.TryGet(), active);
            break;
        case Structs::BuffType::Tovibonus: break;
    }
}

}  // namespace game
