#pragma once
// What the floor asks of the director of the level being played: the level
// and the main player, the intro's end, the hand hint, the pick-up particles,
// what the stations make in a while and the paying out of rewards. The game
// flow's director answers it; without one LevelDirector() is nullptr.

#include <cstdint>
#include <functional>

#include "core/coin_type.h"
#include "engine/math.h"

namespace game {

class LevelManager;
class PlayerManager;

// Items per coin type.
struct ProductionCycles {
    int32_t iceCreams = 0;
    int32_t money = 0;
    int32_t gems = 0;

    ProductionCycles() = default;
    ProductionCycles(int32_t iceCreamCount, int32_t moneyCount, int32_t gemsCount)
        : iceCreams(iceCreamCount), money(moneyCount), gems(gemsCount) {}
};

class ILevelDirector {
public:
    virtual ~ILevelDirector() = default;

    // False while no director is in the scene to answer.
    virtual bool present() const = 0;

    // The level being played; nullptr before the level start.
    virtual LevelManager* currentLevel() = 0;
    // The player the user steers; nullptr when there is none.
    virtual PlayerManager* mainPlayer() = 0;
    // The intro has ended.
    virtual bool introEnded() const = 0;
    // The HUD's hand hint is showing; the player's first press hides it.
    virtual bool showingHandTutorial() const = 0;
    virtual void HideHandTutorial() = 0;
    // Moves the coin's pick-up particles to the position and emits some.
    virtual void EmitCurrencyParticles(CoinType coinType, engine::Vector3 position) = 0;
    // What the level's working stations make in `seconds`.
    virtual ProductionCycles GetEarnings(int32_t seconds) const = 0;
    // Pays `amount` items of the coin one by one onto the main player, and
    // into the warehouse once the player refuses one; returns at once.
    virtual void GiveRewards(CoinType coinType, int32_t amount, bool takeWhenBlocked,
                             std::function<void()> onComplete) = 0;
};

// The director, or nullptr when there is none.
ILevelDirector* LevelDirector();
// The main player, or nullptr when there is no director or no player.
PlayerManager* MainPlayer();

}  // namespace game
