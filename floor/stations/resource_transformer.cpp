/*
 * Runs the loop of a station that turns one item of a consumed coin into one of a produced coin. A
 * cycle waits for input, pops an item, creates the product, plays both movements and hands the
 * product to the storage once there is room. The input item moves in the first part of the cycle
 * and the product in the second, timed by tween delays and not by extra waits. Station and items
 * may vanish during a wait, so they are held through references and tested again.
 */
#include "floor/stations/resource_transformer.h"

#include "core/events_manager.h"
#include "core/tavolin_utils.h"
#include "engine/async/waits.h"
#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "floor/items/floor_templates.h"
#include "floor/items/physical_currency.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/stations/sink.h"
#include "floor/stations/storage_station.h"
#include "flow/records/saved_game.h"

namespace game {

ResourceTransformer::ResourceTransformer() {
    startStatus = StartStatus::startDisabled;
    // The share of a cycle in which the input item travels to currencyInputStart: 0.5 s of a 10 s
    // cycle.
    prePercent = 0.05f;
}

void ResourceTransformer::OnEnable() {
    EventsManager::OnUpgradeStation +=
        EventsManager::ActionEventCoinTypeInt(this, &ResourceTransformer::OnUpgradeStation);
    EventsManager::OnApplyBuff += EventsManager::ActionEventBuffType(this, &ResourceTransformer::OnApplyBuff);
}

void ResourceTransformer::OnDisable() {
    EventsManager::OnUpgradeStation -=
        EventsManager::ActionEventCoinTypeInt(this, &ResourceTransformer::OnUpgradeStation);
    EventsManager::OnApplyBuff -= EventsManager::ActionEventBuffType(this, &ResourceTransformer::OnApplyBuff);
}

void ResourceTransformer::PrepareSlot() {
    // The input is switched on before the delay, so it is already active when production begins.
    if (resourcesInput) resourcesInput->gameObject().SetActive(true);
    PrepareAsync();
}

engine::Task<> ResourceTransformer::PrepareAsync() {
    engine::Ref<ResourceTransformer> self(this);
    co_await engine::Delay(TavolinUtils::ToTimeSpanSeconds(kPrepareSeconds));
    if (self) self->Produce();
}

void ResourceTransformer::Produce() { ProduceAsync(); }

// Counts the consumed coin, not the whole stack: Pop of a coin that the
// stack lacks would throw.
bool ResourceTransformer::InputHolds() const {
    return resourcesInput->physicalCurrencyManager->AmountOf(consumedCoinType) > 0;
}

engine::Task<> ResourceTransformer::ProduceAsync() {
    engine::Ref<ResourceTransformer> self(this);
    // This wait comes on top of the one in PrepareAsync, so a prepared slot starts after
    // kPrepareSeconds plus kStartSeconds.
    co_await engine::Delay(TavolinUtils::ToTimeSpanSeconds(kStartSeconds));
    // Tested after the wait and set directly below: if several calls wait together, the first to
    // resume takes the flag and the others leave.
    if (!self || producing) co_return;
    producing = true;
    // Both conditions also hold once the station is gone, so that a wait can end and the test
    // after it can leave the coroutine.
    auto holds = [self] { return !self || self->InputHolds(); };
    auto room = [self] { return !self || !Full(*self->resourcesStorage); };
    while (self && enabled()) {
        // The stack test sits right before the pop, with no wait between:
        // two stations fed by one sink never pop the same item.
        if (!InputHolds()) {
            ShowWorking(animator.TryGet(), transformingVFX.TryGet(), false);
            co_await engine::WaitUntil(holds);
            if (!self) co_return;
        }
        // Animation speed is inverse to the cycle time, so halving the time doubles "Speed".
        if (consumedCoinType == CoinType::IceCream && animator)
            animator->SetFloat("Speed", kSpeedTimesTime / productionTime());
        ShowWorking(animator.TryGet(), transformingVFX.TryGet(), true);
        // The item leaves the stack at the start of the cycle, so other stations on the same input
        // no longer count it.
        engine::Ref<PhysicalCurrency> consumed = resourcesInput->physicalCurrencyManager->Pop(consumedCoinType);

        const float pre = prePercent * productionTime();
        if (consumed) {
            engine::Transform& body = consumed->transform();
            engine::tween::Move(body, currencyInputStart->position(), pre);
            engine::tween::Rotate(body, currencyInputStart->eulerAngles(), pre, engine::RotateMode::Fast);
            // When the product is Gems, the input item keeps its own scale.
            if (producedCoinType != CoinType::Gems)
                engine::tween::Scale(body, currencyInputStart->localScale(), pre);
            const float time = productionTime();
            // With a 10 s cycle and prePercent 0.05, half is (10 - 0.5) * 0.5 = 4.75 s. The item
            // starts after 0.5 s and reaches currencyInputFinish at 5.25 s, where it is destroyed.
            const float half = (time - prePercent * time) * 0.5f;
            engine::tween::Move(body, currencyInputFinish->position(), half)
                .SetDelay(prePercent * time)
                .OnComplete([consumed] {
                    if (consumed) engine::Destroy(consumed->gameObject());
                });
            engine::tween::Rotate(body, currencyInputFinish->eulerAngles(), half, engine::RotateMode::Fast)
                .SetDelay(prePercent * time);
        }

        PhysicalCurrency& made = NewCurrencyItem(producedCoinType, currencyOutputStart.TryGet());
        // The reference is what may be used after the waits below, since the item can be destroyed
        // meanwhile.
        engine::Ref<PhysicalCurrency> item(&made);
        {
            engine::Transform& body = made.transform();
            body.SetPositionAndRotation(currencyOutputStart->position(), currencyOutputStart->rotation());
            const float time = productionTime();
            const float half = (time - prePercent * time) * 0.5f;
            // The product rests at currencyOutputStart until the input item has arrived: 0.5 +
            // 4.75 = 5.25 s of a 10 s cycle. It then moves for 4.75 s and arrives at 10 s, as the
            // cycle ends.
            const float still = prePercent * time + half;
            engine::tween::Move(body, currencyOutputFinish->position(), half).SetDelay(still);
            engine::tween::Rotate(body, currencyOutputFinish->eulerAngles(), half, engine::RotateMode::Fast)
                .SetDelay(still);
        }
        co_await engine::Delay(TavolinUtils::ToTimeSpanSeconds(productionTime()));
        if (!self) co_return;
        // Room is tested at the end and not before the pop, so a station facing a full storage
        // holds one finished product and pops nothing more until it is delivered.
        if (Full(*resourcesStorage)) {
            ShowWorking(animator.TryGet(), transformingVFX.TryGet(), false);
            co_await engine::WaitUntil(room);
            if (!self) co_return;
        }
        if (item) resourcesStorage->AddCurrency(*item);
    }
}

// Leaves the given upgrade unread; the cycle time comes from the level's configuration at the next
// call.
void ResourceTransformer::ApplyUpgrade(ResourceUpgrade&) {
    MarkSavedGameDirty();
}

ResourceStation::BuffLook ResourceTransformer::Look() const {
    // stationMesh wins when both are set. The casts give the two branches a common type, which the
    // conditional operator needs.
    engine::Renderer* body = stationMesh ? static_cast<engine::Renderer*>(stationMesh.TryGet())
                                         : static_cast<engine::Renderer*>(alternativeStationMesh.TryGet());
    return BuffLook{miniZefMesh.TryGet(), body, frozenVFX.TryGet(), buffVFX.TryGet(), speedBurstVFX.TryGet()};
}

void ResourceTransformer::OnApplyBuff(Structs::BuffType buff, bool buffActive) {
    ApplyBuffLook(buff, buffActive, Look());
}

void ResourceTransformer::OnUpgradeStation(CoinType coinType, int32_t) {
    // The event goes out for upgrades of any coin, so stations of other coins ignore it here.
    if (coinType == producedCoinType && active && upgradeVFX) upgradeVFX->Play();
}

}  // namespace game
