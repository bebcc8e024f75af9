/*
 * Runs the loop of a station that needs no input. A slot is prepared, waits, and then repeats one
 * cycle: wait for room, create an item, move it for the length of the cycle, and hand it to the
 * storage. The loop is a coroutine, so the station or the item may vanish during a wait, and both
 * are held through references that are tested afterwards. Events for buffs and upgrades affect the
 * look alongside it.
 */
#include "floor/stations/resource_producer.h"

#include "core/events_manager.h"
#include "core/tavolin_utils.h"
#include "engine/async/waits.h"
#include "engine/tween/shortcuts.h"
#include "floor/items/floor_templates.h"
#include "floor/items/physical_currency.h"
#include "floor/stations/storage_station.h"
#include "flow/records/saved_game.h"

namespace game {

ResourceProducer::ResourceProducer() { startStatus = StartStatus::startDisabled; }

void ResourceProducer::OnEnable() {
    EventsManager::OnUpgradeStation += EventsManager::ActionEventCoinTypeInt(this, &ResourceProducer::OnUpgradeStation);
    EventsManager::OnApplyBuff += EventsManager::ActionEventBuffType(this, &ResourceProducer::OnApplyBuff);
}

void ResourceProducer::OnDisable() {
    // Must name the same object and method as in OnEnable for the subscription to be removed.
    EventsManager::OnUpgradeStation -= EventsManager::ActionEventCoinTypeInt(this, &ResourceProducer::OnUpgradeStation);
    EventsManager::OnApplyBuff -= EventsManager::ActionEventBuffType(this, &ResourceProducer::OnApplyBuff);
}

void ResourceProducer::PrepareSlot() { PrepareAsync(); }

engine::Task<> ResourceProducer::PrepareAsync() {
    // Taken before the wait, so that the station's existence can be tested afterwards without
    // touching a member.
    engine::Ref<ResourceProducer> self(this);
    co_await engine::Delay(TavolinUtils::ToTimeSpanSeconds(kPrepareSeconds));
    if (self) self->Produce();
}

void ResourceProducer::Produce() { ProduceAsync(); }

engine::Task<> ResourceProducer::ProduceAsync() {
    // Tested and set with no wait between, so a second call made while the loop runs leaves at
    // once.
    if (producing) co_return;
    producing = true;
    engine::Ref<ResourceProducer> self(this);
    // Also true when the station is gone, or the wait would have no way to end; the test after
    // each wait then leaves the coroutine.
    auto room = [self] { return !self || !Full(*self->resourcesStorage); };
    // Disabling the station is noticed between cycles, so an item already on its way is still
    // delivered.
    while (self && enabled()) {
        if (Full(*resourcesStorage)) {
            ShowWorking(animator.TryGet(), producingVFX.TryGet(), false);
            co_await engine::WaitUntil(room);
            if (!self) co_return;
        }
        ShowWorking(animator.TryGet(), producingVFX.TryGet(), true);
        PhysicalCurrency& made = NewCurrencyItem(producedCoinType, currencyCreation.TryGet());
        engine::Ref<PhysicalCurrency> item(&made);
        engine::Transform& body = made.transform();
        body.SetPositionAndRotation(currencyCreation->position(), currencyCreation->rotation());
        // Read once for both tweens so that they end together. The delay below uses the same
        // formula, so the item arrives as the cycle ends.
        const float flight = productionTime();
        engine::tween::Move(body, currencyFinish->position(), flight);
        engine::tween::Rotate(body, currencyFinish->eulerAngles(), flight, engine::RotateMode::Fast);
        co_await engine::Delay(TavolinUtils::ToTimeSpanSeconds(productionTime()));
        if (!self) co_return;
        // The room test sits right before the hand-over, with no wait between:
        // another station delivering into the same storage cannot slip in.
        if (Full(*resourcesStorage)) {
            // The finished item waits here. With a capacity of 10 and 9 stored at the start,
            // another station's delivery during the cycle makes it 10, and this one holds its item
            // until the count drops.
            ShowWorking(animator.TryGet(), producingVFX.TryGet(), false);
            co_await engine::WaitUntil(room);
            if (!self) co_return;
        }
        // The item may have been destroyed during the waits, in which case nothing is delivered.
        if (item) resourcesStorage->AddCurrency(*item);
    }
}

// The upgrade's values are not read here; productionTime looks up the level's current row by
// itself.
void ResourceProducer::ApplyUpgrade(ResourceUpgrade&) {
    MarkSavedGameDirty();
}

ResourceStation::BuffLook ResourceProducer::Look() const {
    return BuffLook{miniZefMesh.TryGet(), stationMesh.TryGet(), frozenVFX.TryGet(), buffVFX.TryGet(),
                    speedBurstVFX.TryGet()};
}

void ResourceProducer::OnApplyBuff(Structs::BuffType buff, bool buffActive) { ApplyBuffLook(buff, buffActive, Look()); }

void ResourceProducer::OnUpgradeStation(CoinType coinType, int32_t) {
    if (coinType == producedCoinType && active && upgradeVFX) upgradeVFX->Play();
}

}  // namespace game
