#pragma once
// The game scene's director of the level: the players, the intro and the
// pick-up particles of the three coins.

#include <vector>

#include "core/coin_type.h"
#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math.h"
#include "floor/player_manager.h"
#include "flow/start_game_director.h"

namespace game {

class GameDirector : public engine::Behaviour {
public:
    static inline engine::Ref<GameDirector> instance;

    // Entry 0 is the player the user steers.
    std::vector<engine::Ref<PlayerManager>> players;
    engine::Ref<StartGameDirector> startGameDirector;
    // The pick-up particles of IceCream, Money and Gems, in this order.
    engine::Ref<engine::ParticleSystem> moneyParticles;
    engine::Ref<engine::ParticleSystem> bitcoinParticles;
    engine::Ref<engine::ParticleSystem> dogecoinParticles;

    void Awake() override;

    // The main player; empty when there are no players.
    engine::Ref<PlayerManager> playerManagerMe() const;
    // Moves the coin's particles to the position and emits 0, 1 or 2 of them.
    void EmitCurrencyParticles(CoinType coinType, engine::Vector3 transformPosition);
    // std::out_of_range naming "coinType" for a value outside the three coins.
    engine::Ref<engine::ParticleSystem> GetParticleSystem(CoinType coinType) const;
};

}  // namespace game
