#pragma once
// A station that makes one item of its coin out of nothing per cycle (the
// ice-cream stations) and delivers it into its area's output storage.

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

class StorageStation;

class ResourceProducer : public ResourceStation {
public:
    static constexpr float kPrepareSeconds = 1.5f;

    engine::Ref<StorageStation> resourcesStorage;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> currencyCreation;
    engine::Ref<engine::Transform> currencyFinish;
    engine::Ref<engine::SkinnedMeshRenderer> miniZefMesh;
    engine::Ref<engine::MeshRenderer> stationMesh;
    engine::Ref<engine::ParticleSystem> frozenVFX;
    engine::Ref<engine::ParticleSystem> buffVFX;
    engine::Ref<engine::ParticleSystem> speedBurstVFX;
    engine::Ref<engine::ParticleSystem> upgradeVFX;
    engine::Ref<engine::ParticleSystem> producingVFX;

    ResourceProducer();

    void OnEnable() override;
    void OnDisable() override;

    // Returns at once; production starts 1.5 s later.
    void PrepareSlot() override;
    // Starts the loop unless one already runs; returns at once.
    void Produce();
    void ApplyUpgrade(ResourceUpgrade& upgrade) override;

    void OnApplyBuff(Structs::BuffType buff, bool buffActive);
    void OnUpgradeStation(CoinType coinType, int32_t level);

private:
    engine::Task<> PrepareAsync();
    engine::Task<> ProduceAsync();
    BuffLook Look() const;
};

}  // namespace game
