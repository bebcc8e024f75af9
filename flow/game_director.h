#pragma once
// The game scene's director of the level: the players, the intro and the
// pick-up particles of the three coins.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/coin_type.h"
#include "engine/anim/particle_system.h"
#include "engine/async/routine.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math.h"
#include "floor/level/level_director.h"
#include "floor/player/player_manager.h"
#include "flow/start_game_director.h"

namespace game {

class ActivateChefMenu;
class Chef;
class ChefManager;
class ExpeditionManager;
class LevelManager;
class Supervisor;
class TouchManager;

class GameDirector : public engine::Behaviour {
public:
    static inline engine::Ref<GameDirector> instance;

    // Entry 0 is the player the user steers.
    std::vector<engine::Ref<PlayerManager>> players;
    // The levels placed in the scene; the game plays entry idLevel.
    std::vector<engine::Ref<LevelManager>> listLevels;
    int32_t idLevel = 0;
    int32_t amountCollectable = 0;
    // The intro has ended.
    bool StartSequenceEnded = false;
    // The HUD's hand hint is showing.
    bool showingHandTutorial = false;
    // What the tutorial pointer aims at first (the starter pile); the other
    // two while the second area waits for its first ice cream.
    engine::Ref<engine::Transform> initialResourcesPosition;
    engine::Ref<engine::Transform> secondStationTutotialResources;
    engine::Ref<engine::Transform> secondStationTutotialTarget;
    engine::Ref<StartGameDirector> startGameDirector;
    // The pick-up particles of IceCream, Money and Gems, in this order.
    engine::Ref<engine::ParticleSystem> moneyParticles;
    engine::Ref<engine::ParticleSystem> bitcoinParticles;
    engine::Ref<engine::ParticleSystem> dogecoinParticles;
    // Objects that the next level start removes (the crowd's leftovers).
    std::vector<engine::Ref<engine::GameObject>> objectsToDestroy;
    // A finishing order; emptied at each level start.
    std::vector<engine::Ref<PlayerManager>> listPositionPlayer;
    // The chef's panel zone of the level being played.
    engine::Ref<ActivateChefMenu> activateChefMenu;
    // The chef and the visitor of the level being played (none for a level
    // without them).
    engine::Ref<Chef> chef;
    engine::Ref<Supervisor> supervisor;

    void Awake() override;

    // The level start: activates the current level and no other, clears
    // what the last start left, rebuilds the level from the save records,
    // puts the players on the level's spawn points, plays the elevator
    // intro, sets up the HUD and starts the music. Runs again on a retry.
    void Setup();

    // The scene's touch poll; switched off with the controls.
    engine::Ref<TouchManager> touchManager;
    // Switches the player's controls: its touch input, the joystick view and
    // the touch poll. Panels switch them off while they show and on when
    // they hide; like the player's hold, each switch-off counts, and the
    // controls come back only when every panel that switched them off has
    // switched them on again (a switch-on with none pending turns them on).
    void SetJoystick(bool enable);
    // How many switch-offs are pending.
    int32_t joystickHolds() const { return _joystickHolds; }

    // Called on the player's first press: the hint goes (the HUD hides it
    // through the HUD's IGameHud).
    void HideHandTutorial();

    // Asks the rate-us panel, `delay` seconds of game time from now, whether
    // it wants to show ("ShowRateUs", a timed call of this director).
    void ShowRateUsWithDelay(float delay);
    void ShowRateUs();
    // The game music from its start, looping at full volume (the sound
    // manager keeps it silent while the music setting is off).
    void PlayMusic();

    // Kept for levels with collectables and races, which this game has not.
    void AddCollectable(int32_t amount);
    void FinishPlayer(PlayerManager& player);
    void FinishIA(PlayerManager& player);
    void GameOver() {}
    void LoseGame() {}
    // The game state becomes EndPhase, and the hub hears it.
    void GoToEndPhase();

    // The main player; empty when there are no players.
    engine::Ref<PlayerManager> playerManagerMe() const;
    // Moves the coin's particles to the position and emits 0, 1 or 2 of them.
    void EmitCurrencyParticles(CoinType coinType, engine::Vector3 transformPosition);
    // std::out_of_range naming "coinType" for a value outside the three coins.
    engine::Ref<engine::ParticleSystem> GetParticleSystem(CoinType coinType) const;

    // --- Read by the floor's zones (through ILevelDirector) -------------------
    using ProductionCycles = game::ProductionCycles;

    // The level being played.
    engine::Ref<LevelManager> currentLevel;

    // The level's expedition and chef timers.
    engine::Ref<ExpeditionManager> expeditionManager;
    engine::Ref<ChefManager> chefManager;

    // What the level's working stations make in `seconds`.
    ProductionCycles GetEarnings(int32_t seconds) const;
    // The offline income for `seconds` away: a flat amount per whole income
    // interval, scaled by the level's progression and capped in time, for
    // each coin whose area is open with a working station.
    ProductionCycles GetIncome(int32_t seconds) const;
    // Pays `amount` items of the coin one by one onto the main player, and
    // into the warehouse once the player refuses one (GiveRewardsRoutine);
    // returns at once. What is still to pay is kept in the store under
    // kPendingRewardsKey, written with the document after every item, so a
    // payout cut short by the game closing is finished at the next start.
    void GiveRewards(CoinType coinType, int32_t amount, bool takeWhenBlocked, std::function<void()> onComplete);
    // The level start's part of that: pays what the last run left unpaid.
    void PayPendingRewards();
    static constexpr std::string_view kPendingRewardsKey = "PENDING_REWARDS";
    // Items still to pay of the coin, over every running payout.
    int32_t pendingRewards(CoinType coinType) const { return _pendingRewards[static_cast<size_t>(coinType)]; }

    // --- Per-object saves -----------------------------------------------------
    // Writes every object marked for saving, in the order marked, and empties
    // the list; the director runs it once a second while it lives.
    void SaveAll();
    // Clears the whole store, resets every per-object save under the current
    // level (inactive ones too) and writes the save document of a first run.
    // The scene still shows the old progress: the caller loads the game
    // scene again, or the next refreshing save would take that progress back.
    void ResetSaveData();

private:
    void ActivateCurrentLevel();
    void SetupPlayers();

    int32_t _joystickHolds = 0;
    int32_t _pendingRewards[3] = {0, 0, 0};
    // The last run's remainder is paid once per director.
    bool _pendingRewardsResumed = false;
    engine::Routine GiveRewardsRoutine(CoinType coinType, int32_t amount, bool takeWhenBlocked,
                                       std::function<void()> onComplete);
    // Writes the document and then what is left to pay, in this order: a
    // run that ends between the two pays an item twice rather than never.
    void SavePendingRewards(bool withDocument);
};

}  // namespace game
