#pragma once
// The expeditions whose delivery vans bring resources back after a real-time
// duration: at the level start it finds what happened while the game was
// closed; while one is under way its countdown shows the time left, and at
// its return the van drives back in, the alarm goes off and the expedition
// panel opens on its claim page.

#include <cstdint>
#include <vector>

#include "core/coin_type.h"
#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "floor/props/delivery_van.h"
#include "floor/props/garage_door.h"

namespace game {

struct ExpeditionData;

class ExpeditionManager : public engine::Behaviour {
public:
    static constexpr float kVanDelay = 0.0f;

    engine::Ref<GarageDoor> garageDoor;
    // Indexed by coin type.
    std::vector<engine::Ref<DeliveryVan>> deliveryVans;
    engine::Ref<engine::ParticleSystem> alarmVFX;
    bool ready = false;
    bool vansAway = false;

    void OnEnable() override;
    void OnDisable() override;

    // The level start.
    void Setup();
    // The expedition panel's start buttons.
    void InitExpedition(CoinType coinType);
    void SetReduceTime();
    void ExpeditionNotification(bool active);
    // Pays the expedition's reward (times the video's factor when
    // `multiply`) and ends it.
    void ClaimReward(bool multiply);
    // What an expedition for `coinType` brings: that coin's share of what the
    // stations make in expeditionProduction seconds.
    static int32_t GetResourceAmount(CoinType coinType);
    void GoAwayVans();
    void ComeBackVans();

private:
    void DoUpdate();
    static ExpeditionData* Record();
    DeliveryVan* VanOf(CoinType coin) const;
    // The expedition's van out of or back into the garage, the door opening
    // for it and closing behind it.
    void DriveVan(bool away);
    void OpenExpeditionPanel() const;
    void PlayAlarm(bool play) const;
    void ShowCountdown(bool show) const;
};

}  // namespace game
