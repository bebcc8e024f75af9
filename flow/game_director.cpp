#include "flow/game_director.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/random.h"

namespace game {

void GameDirector::Awake() {
    if (instance && instance.TryGet() != this) return;
    instance = engine::Ref<GameDirector>(this);
}

engine::Ref<PlayerManager> GameDirector::playerManagerMe() const {
    return players.empty() ? engine::Ref<PlayerManager>() : players.front();
}

void GameDirector::EmitCurrencyParticles(CoinType coinType, engine::Vector3 transformPosition) {
    auto particles = GetParticleSystem(coinType);
    if (!particles) return;
    particles->transform().SetPosition(transformPosition);
    particles->Emit(engine::Random::Range(0, 3));
}

engine::Ref<engine::ParticleSystem> GameDirector::GetParticleSystem(CoinType coinType) const {
    switch (coinType) {
        case CoinType::IceCream: return moneyParticles;
        case CoinType::Money: return bitcoinParticles;
        case CoinType::Gems: return dogecoinParticles;
    }
    throw std::out_of_range("coinType");
}

}  // namespace game
