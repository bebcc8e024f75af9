#pragma once
// A bought station slot: the chain of its area's slots, its production time
// and the look that the buffs in force give it. The two kinds, producer and
// transformer, add their production loops.

#include <cstdint>
#include <functional>
#include <set>

#include "core/coin_type.h"
#include "core/structs.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "floor/stations/unlockable.h"

namespace game {

class ResourceUpgrade;
class StorageStation;
struct ResourceConfiguration;

class ResourceStation : public Unlockable {
public:
    static constexpr float kRateUsDelay = 1.0f;
    // The animator parameter id of "Working".
    static inline const int32_t Working = engine::Animator::StringToHash("Working");

    bool producing = false;
    CoinType producedCoinType = CoinType::IceCream;
    engine::Ref<engine::ParticleSystem> unlockVFX;

    ResourceStation();

    void OnUnlock() override;
    virtual void ApplyUpgrade(ResourceUpgrade& upgrade) = 0;

    // Seconds per cycle, recomputed at every read. std::logic_error when the
    // level has no configuration for the station's coin.
    float productionTime() const;
    float baseProductionTime() const;
    float upgradedProductionTime() const;

    // The buffs whose look the station shows now.
    const std::set<Structs::BuffType>& buffsInForce() const { return buffs; }
    // The material that the buffs in force give: frozen over the chef's dish
    // over the default.
    engine::Ref<engine::Material> BuffMaterial() const;

protected:
    // The renderers and effects that show a station's buffs.
    struct BuffLook {
        engine::Renderer* figure = nullptr;
        engine::Renderer* body = nullptr;
        engine::ParticleSystem* frozen = nullptr;
        engine::ParticleSystem* dish = nullptr;
        engine::ParticleSystem* speedBurst = nullptr;
    };
    // Records the buff's start or end and derives the whole look from the
    // buffs in force, so the end of one never undoes another.
    void ApplyBuffLook(Structs::BuffType buff, bool buffActive, const BuffLook& look);
    // Stops a loop that a full storage holds: "Working" off and the working effect stopped.
    static void ShowWorking(engine::Animator* animator, engine::ParticleSystem* effect, bool working);
    static bool Full(const StorageStation& storage);

    const ResourceConfiguration& Configuration() const;
    int32_t UpgradeLevel() const;

private:
    std::set<Structs::BuffType> buffs;
};

}  // namespace game
