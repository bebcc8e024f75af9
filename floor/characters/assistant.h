#pragma once
// A worker bought in the shop that walks an endless loop between two zones
// of the floor: at the take zone (a storage) it fills its carried stack up
// to its capacity, at the place zone (a sink) it waits until the stack is
// empty, and back. Its speed and capacity follow four shop upgrades; once
// the level's third production area is open it alternates with a second
// route. The visit's speed and freeze boosts show on it.

#include <cstdint>

#include "core/coin_type.h"
#include "core/structs.h"
#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "floor/characters/npc.h"
#include "flow/records/shop_upgrades_data.h"

namespace game {

class Interactable;
class PhysicalCurrency;
class PhysicalCurrencyManager;
class PlayerAnimator;
class ShopUpgrade;

class Assistant : public Npc {
public:
    engine::Ref<Interactable> take;
    engine::Ref<Interactable> place;
    // The second route; either may be unset, and then it is never walked.
    engine::Ref<Interactable> otherTake;
    engine::Ref<Interactable> otherPlace;
    engine::Ref<PlayerAnimator> characterAnimator;
    engine::Ref<PhysicalCurrencyManager> physicalCurrencyManager;
    // Entries of the shop catalogue, which outlives every level.
    const ShopUpgrade* speedUpgrade1 = nullptr;
    const ShopUpgrade* speedUpgrade2 = nullptr;
    const ShopUpgrade* capacityUpgrade1 = nullptr;
    const ShopUpgrade* capacityUpgrade2 = nullptr;
    bool useSlowValues = false;
    engine::Ref<engine::MeshRenderer> miniZefMesh;
    engine::Ref<engine::ParticleSystem> speedBurstVFX;
    engine::Ref<engine::ParticleSystem> deBuffVFX;

    int32_t _capacity = 0;
    ShopUpgradesData::ShopUpgradeInfo* _speedUpgrade1Info = nullptr;
    ShopUpgradesData::ShopUpgradeInfo* _speedUpgrade2Info = nullptr;
    ShopUpgradesData::ShopUpgradeInfo* _capacityUpgrade1Info = nullptr;
    ShopUpgradesData::ShopUpgradeInfo* _capacityUpgrade2Info = nullptr;
    bool _walking = false;
    bool _secondPath = false;
    engine::Ref<engine::Transform> _takeAssistantPoint;
    engine::Ref<engine::Transform> _placeAssistantPoint;
    // Items handed to place zones since the last set-up (the summary shows it).
    int32_t delivered = 0;

    void OnEnable() override;
    void OnDisable() override;
    engine::Task<> WalkMyPath(float delay, engine::CancellationToken cancellationToken) override;
    void OnUpdate() override;
    // At hire and at the start of a level where it was bought: shows the
    // assistant with an empty stack and starts its loop a second later.
    virtual void Setup();

    // Picks the points of the next cycle on the current route.
    void UpdateWaypoints();
    // Refuses when the stack holds `_capacity` items.
    bool TakePhysicalCurrency(PhysicalCurrency& physicalCurrency);
    // The caller has checked that the stack holds an item of the coin.
    PhysicalCurrency& DropPhysicalCurrency(CoinType coinType);
    engine::Task<> InteractWith(engine::Ref<engine::Transform> waypoint);
    void OnApplyBuff(Structs::BuffType buff, bool active);

private:
    // Keeps the four purchase records; finds them again when the save's list
    // was rebuilt or grown (a record it lacked may have been added).
    void LookUpRecords();
    bool RecordsFound() const;
    // The third area's first station is open and the second route complete.
    bool SecondRouteOpen() const;
};

}  // namespace game
