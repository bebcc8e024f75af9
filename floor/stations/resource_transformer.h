#pragma once
// A station that takes one item of its consumed coin from its input sink
// and turns it into one item of its produced coin per cycle (ice cream into
// money, money into gems), delivered into its area's output storage.

#include "core/coin_type.h"
#include "core/structs.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/async/task.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "floor/stations/resource_station.h"

namespace game {

class Sink;
class StorageStation;

class ResourceTransformer : public ResourceStation {
public:
    static constexpr float kPrepareSeconds = 1.5f;
    static constexpr float kStartSeconds = 1.0f;
    // "Speed" = kSpeedTimesTime ÷ production time on stations fed ice cream.
    static constexpr float kSpeedTimesTime = 6.0f;

    CoinType consumedCoinType = CoinType::IceCream;
    engine::Ref<StorageStation> resourcesStorage;
    engine::Ref<Sink> resourcesInput;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> currencyInputStart;
    engine::Ref<engine::Transform> currencyInputFinish;
    engine::Ref<engine::Transform> currencyOutputStart;
    engine::Ref<engine::Transform> currencyOutputFinish;
    engine::Ref<engine::SkinnedMeshRenderer> miniZefMesh;
    engine::Ref<engine::MeshRenderer> stationMesh;
    engine::Ref<engine::SkinnedMeshRenderer> alternativeStationMesh;
    engine::Ref<engine::ParticleSystem> frozenVFX;
    engine::Ref<engine::ParticleSystem> buffVFX;
    engine::Ref<engine::ParticleSystem> speedBurstVFX;
    engine::Ref<engine::ParticleSystem> upgradeVFX;
    engine::Ref<engine::ParticleSystem> transformingVFX;
    bool waitingToProduce = false;
    float prePercent = 0.05f;

    ResourceTransformer();

    void OnEnable() override;
    void OnDisable() override;

    // prePercent × productionTime.
    float preTime() const { return prePercent * productionTime(); }

    // Shows the input zone and returns at once; production starts 1.5 s
    // later, its first cycle after a further 1 s.
    void PrepareSlot() override;
    void Produce();
    void ApplyUpgrade(ResourceUpgrade& upgrade) override;

    void OnApplyBuff(Structs::BuffType buff, bool buffActive);
    void OnUpgradeStation(CoinType coinType, int32_t level);

private:
    engine::Task<> PrepareAsync();
    engine::Task<> ProduceAsync();
    bool InputHolds() const;
    BuffLook Look() const;
};

}  // namespace game
