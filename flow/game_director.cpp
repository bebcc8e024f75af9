/*
 * Starts a level and runs the services around it: it picks the level, places the players, begins
 * the intro or goes straight to play, flushes marked saves and switches the input. Awake comes
 * first, claiming the shared instance and binding small answer objects through which the floor,
 * prizes, analytics, chef timer and music reach the live director. Setup then runs in a fixed
 * order, since later steps use the currentLevel and players that earlier ones prepared.
 * StartSequenceEnded tells others when play has begun.
 */
#include "flow/game_director.h"

#include <stdexcept>
#include <string>

#include "core/bound.h"
#include "core/events_manager.h"
#include "core/roulette_prizes_info.h"
#include "engine/async/routine.h"
#include "engine/core/game_object.h"
#include "engine/random.h"
#include "engine/storage/player_prefs.h"
#include "floor/cameras/camera_manager.h"
#include "floor/cameras/main_camera.h"
#include "floor/characters/chef.h"
#include "floor/characters/spawned_characters.h"
#include "floor/characters/supervisor.h"
#include "floor/items/physical_currency.h"
#include "floor/level/intro_pieces.h"
#include "floor/level/level_manager.h"
#include "floor/player/player_input.h"
#include "floor/player/touch_manager.h"
#include "floor/stations/resource_area.h"
#include "floor/stations/resource_station.h"
#include "floor/stations/ware_house.h"
#include "flow/chef_arrival.h"
#include "flow/expedition_manager.h"
#include "flow/game_hud.h"
#include "flow/game_info_manager.h"
#include "flow/game_manager.h"
#include "flow/player_director.h"
#include "flow/rate_us_panel.h"
#include "flow/saved_in_store.h"
#include "flow/savings_manager.h"
#include "services/analytics_level.h"
#include "ui/widgets/in_game_joystick_controller.h"

namespace game {

namespace {

// The director's answer to the floor: a stateless forwarder to the live
// director, so that an answer bound in one scene serves the next.
class LevelDirectorAnswer : public ILevelDirector {
public:
    bool present() const override { return static_cast<bool>(GameDirector::instance); }
    LevelManager* currentLevel() override { return Live().currentLevel.TryGet(); }
    PlayerManager* mainPlayer() override { return Live().playerManagerMe().TryGet(); }
    bool introEnded() const override { return Live().StartSequenceEnded; }
    bool showingHandTutorial() const override { return Live().showingHandTutorial; }
    void HideHandTutorial() override { Live().HideHandTutorial(); }
    void EmitCurrencyParticles(CoinType coinType, engine::Vector3 position) override {
        Live().EmitCurrencyParticles(coinType, position);
    }
    ProductionCycles GetEarnings(int32_t seconds) const override { return Live().GetEarnings(seconds); }
    void GiveRewards(CoinType coinType, int32_t amount, bool takeWhenBlocked,
                     std::function<void()> onComplete) override {
        Live().GiveRewards(coinType, amount, takeWhenBlocked, std::move(onComplete));
    }

private:
    // Asked only after present() said yes.
    static GameDirector& Live() { return *GameDirector::instance; }
};

// The chef of the level being played, for his timer.
class ChefArrivalAnswer : public IChefArrival {
public:
    bool ChefActive() const override {
        const Chef* chef = Live();
        return chef && chef->gameObject().activeSelf();
    }
    void SetupChef() override {
        if (Chef* chef = Live()) chef->Setup();
    }

private:
    // Looks the chef up on each call, so a change of director or level is followed; null when
    // there is no director or the level has no chef, which both callers test.
    static Chef* Live() {
        auto director = GameDirector::instance;
        return director ? director->chef.TryGet() : nullptr;
    }
};

// The visitor's patrol restarts the game music.
class GameMusicAnswer : public IGameMusic {
public:
    void PlayMusic() override {
        if (auto director = GameDirector::instance) director->PlayMusic();
    }
};

// The prizes' earnings query, in the prize's own terms.
class PrizeEarningsAnswer : public IPrizeEarnings {
public:
    bool present() const override { return static_cast<bool>(GameDirector::instance); }
    RoulettePrizesInfo::Earnings EarningsIn(int32_t seconds) const override {
        const ProductionCycles cycles = GameDirector::instance->GetEarnings(seconds);
        return {cycles.iceCreams, cycles.money, cycles.gems};
    }
};

// What analytics says about the level: the director's current one.
class AnalyticsLevelAnswer : public IAnalyticsLevel {
public:
    bool HasLevel() const override {
        auto director = GameDirector::instance;
        return director && director->currentLevel;
    }
    // This and LevelProgression dereference both the director and its level, so they may be called
    // only after HasLevel said yes.
    Structs::Areas MaxArea() const override { return GameDirector::instance->currentLevel->GetMaxArea(); }
    float LevelProgression() const override { return GameDirector::instance->currentLevel->GetLevelProgression(); }
};

}  // namespace

void GameDirector::Awake() {
    // A second director stops here, without binding answers or starting another save loop.
    if (instance && instance.TryGet() != this) return;
    instance = engine::Ref<GameDirector>(this);
    // ShowRateUsWithDelay finds the method by this exact text; a rename has to change both.
    RegisterInvokable("ShowRateUs", [this] { ShowRateUs(); });
    BindUnlessBound<LevelDirectorAnswer, ILevelDirector>();
    BindUnlessBound<PrizeEarningsAnswer, IPrizeEarnings>();
    BindUnlessBound<AnalyticsLevelAnswer, IAnalyticsLevel>();
    BindUnlessBound<ChefArrivalAnswer, IChefArrival>();
    BindUnlessBound<GameMusicAnswer, IGameMusic>();
    // The per-object saves' flush.
    StartRoutine([this]() -> engine::Routine {
        for (;;) {
            co_await engine::WaitForSeconds{1.0f};
            SaveAll();
        }
    });
}

void GameDirector::Setup() {
    // Lowered first: ExpeditionManager's update waits for this flag, so an expedition cannot
    // return in the middle of the set-up.
    StartSequenceEnded = false;
    if (auto crowd = SpawnedCharacters::Instance()) crowd->DeleteAllCharacters();
    amountCollectable = 0;
    // Has to come before the steps below, as they use currentLevel unchecked; it throws when there
    // is none.
    ActivateCurrentLevel();
    for (const auto& object : objectsToDestroy)
        if (object) engine::Destroy(*object);
    objectsToDestroy.clear();
    currentLevel->Setup();
    activateChefMenu = currentLevel->activateChefMenu;
    const IntroPieces* pieces = currentLevel->gameObject().GetComponent<IntroPieces>();
    // A level without IntroPieces empties both references, so the chef timer does not get the
    // previous level's chef.
    chef = pieces ? pieces->chef : engine::Ref<Chef>();
    supervisor = pieces ? pieces->supervisor : engine::Ref<Supervisor>();
    if (expeditionManager) expeditionManager->Setup();
    SetupPlayers();
    PlayerManager::arrowTargets.initialResourcesPosition = initialResourcesPosition;
    PlayerManager::arrowTargets.secondStationTutotialResources = secondStationTutotialResources;
    PlayerManager::arrowTargets.secondStationTutotialTarget = secondStationTutotialTarget;
    // Evaluated when it is asked, not now, so it sees slots that become active later. It answers
    // false when the level is gone, has fewer than two areas or has no slots in the second.
    PlayerManager::arrowTargets.secondAreaFirstSlotShown = [level = currentLevel] {
        if (!level || level->resourceAreas.size() < 2 || !level->resourceAreas[1]) return false;
        const auto& slots = level->resourceAreas[1]->resourceStations;
        return !slots.empty() && slots.front() && slots.front()->gameObject().activeInHierarchy();
    };

    // With an intro, Setup itself leaves StartSequenceEnded false, and whatever waits for the flag
    // keeps waiting until it is raised.
    if (startGameDirector) {
        startGameDirector->Setup();
    } else {
        // A level without an intro starts the way the intro ends: on the
        // game camera, with the player free to move.
        if (auto cameras = CameraManager::Instance())
            if (auto main = MainCamera::Instance()) main->SwitchCamera(cameras->GameCamera(), 0.0f);
        if (auto me = playerManagerMe(); me && me->holdCount() == 0) me->statePlayer = PlayerManager::StatePlayer::Movement;
        StartSequenceEnded = true;
    }

    // The HUD is optional. Without it play starts here, unless a countdown is configured; then the
    // state is left as it is.
    if (IGameHud* hud = FindBound<IGameHud>()) {
        hud->HideHandTutorial();
        hud->Setup();
    } else if (auto manager = GameManager::instance; manager && !GameInfoManager::Parameters().useCountdown) {
        // Without the HUD its set-up's one effect on the game: play starts.
        manager->SetGameState(Structs::GameState::Game);
    }
    listPositionPlayer.clear();
    if (auto savings = SavingsManager::instance) savings->CheckSavings();
    PayPendingRewards();
    PlayMusic();
}

void GameDirector::ActivateCurrentLevel() {
    // An empty list keeps the currentLevel already assigned. Otherwise idLevel must lie within it:
    // with 3 levels, 0 to 2 pass and 3 throws before any object is switched.
    if (!listLevels.empty()) {
        if (idLevel < 0 || static_cast<size_t>(idLevel) >= listLevels.size())
            throw std::out_of_range("GameDirector::Setup: idLevel " + std::to_string(idLevel) + " of " +
                                    std::to_string(listLevels.size()) + " levels");
        currentLevel = listLevels[static_cast<size_t>(idLevel)];
    }
    if (!currentLevel) throw std::logic_error("GameDirector::Setup: no level to start");
    // The chosen level goes on before the others go off, and an entry that repeats it is skipped,
    // so it is not switched off again.
    currentLevel->gameObject().SetActive(true);
    for (const auto& level : listLevels)
        if (level && level != currentLevel) level->gameObject().SetActive(false);
}

// Each player starts on its spawn point: the first is the one the user steers.
void GameDirector::SetupPlayers() {
    const auto& spawns = currentLevel->listSpawns;
    auto director = PlayerDirector::instance;
    // Player i belongs to spawn i, and the shorter list sets the limit: 4 players and 2 spawns set
    // up players 0 and 1. An empty entry is passed over without shifting the later pairs.
    for (size_t i = 0; i < players.size() && i < spawns.size(); ++i) {
        if (!players[i] || !spawns[i]) continue;
        const std::string name = i == 0 ? (director ? director->nickname : std::string("You"))
                                        : GameInfoManager::Parameters().GetRandomName();
        players[i]->Setup(*spawns[i], name, i == 0);
    }
}

void GameDirector::ShowRateUsWithDelay(float delay) { Invoke("ShowRateUs", delay); }

void GameDirector::ShowRateUs() {
    if (IRateUsPanel* panel = FindBound<IRateUsPanel>()) panel->ShowRateUs();
}

void GameDirector::PlayMusic() { GameManager::PlayGameMusic(); }

void GameDirector::AddCollectable(int32_t amount) { amountCollectable += amount; }

// Finishing order is the list order; this and FinishIA append to the same list, which Setup
// clears.
void GameDirector::FinishPlayer(PlayerManager& player) { listPositionPlayer.emplace_back(&player); }

void GameDirector::FinishIA(PlayerManager& player) { listPositionPlayer.emplace_back(&player); }

void GameDirector::GoToEndPhase() {
    if (auto manager = GameManager::instance) {
        manager->SetGameState(Structs::GameState::EndPhase);
        return;
    }
    EventsManager::CastChangeGameState(Structs::GameState::EndPhase);
}

// Counts the requests to keep the joystick off, so one caller switching on cannot undo another's
// hold. Two offs raise the count to 2; the first on lowers it to 1 and returns, the second reaches
// 0 and switches on. An on without a hold still applies.
void GameDirector::SetJoystick(bool enable) {
    if (!enable) {
        ++_joystickHolds;
    } else {
        if (_joystickHolds > 0) --_joystickHolds;
        if (_joystickHolds > 0) return;
    }
    // Switching off releases the player, forgets the finger and hides the
    // knob (the input's and the poll's own OnDisable), so the next touch
    // after switching on again is read from scratch.
    if (auto me = playerManagerMe())
        if (auto* input = me->gameObject().GetComponent<PlayerInput>()) input->SetEnabled(enable);
    if (auto joystick = InGameJoystickController::Instance()) {
        if (!enable) joystick->HideJoystick();
        joystick->gameObject().SetActive(enable);
    }
    if (touchManager) touchManager->gameObject().SetActive(enable);
}

void GameDirector::HideHandTutorial() {
    // Cleared even without a HUD, since the floor reads the flag through showingHandTutorial().
    showingHandTutorial = false;
    if (IGameHud* hud = FindBound<IGameHud>()) hud->HideHandTutorial();
}

void GameDirector::SaveAll() {
    // Taken first: an object marked while the others save waits for the next flush.
    std::vector<engine::Ref<SavedInStore>> marked;
    marked.swap(SavedInStore::markedForSaving);
    // An object destroyed since it was marked has an empty reference by now and is skipped.
    for (const auto& object : marked)
        if (object) object->Save();
}

// Clears progress in four places in turn: the store, the pending marks, the current level's
// objects and the player's document. The order matters: a write made before its source is reset
// would put old values back into the emptied store.
void GameDirector::ResetSaveData() {
    engine::PlayerPrefs::DeleteAll();
    // What was marked before the reset would write its old state back.
    SavedInStore::markedForSaving.clear();
    if (currentLevel)
        for (SavedInStore* object : currentLevel->gameObject().GetComponentsInChildren<SavedInStore>(true))
            object->ResetData();
    // The document in memory is reset before it is written, and written
    // without rebuilding it from the scene, whose objects still hold the
    // old progress: otherwise the write would store that progress again.
    if (auto director = PlayerDirector::instance) {
        director->ResetToFirstRun();
        director->SavePlayer(false);
    }
}

engine::Ref<PlayerManager> GameDirector::playerManagerMe() const {
    // Index 0 is the player the user steers, as in SetupPlayers; with no players the reference is
    // empty, so callers test it.
    return players.empty() ? engine::Ref<PlayerManager>() : players.front();
}

void GameDirector::EmitCurrencyParticles(CoinType coinType, engine::Vector3 transformPosition) {
    auto particles = GetParticleSystem(coinType);
    if (!particles) return;
    particles->transform().SetPosition(transformPosition);
    particles->Emit(engine::Random::Range(0, 3));
}

// The particle fields are named after other currencies than the coins; this switch is the pairing
// that counts, with Money using bitcoinParticles and Gems using dogecoinParticles.
engine::Ref<engine::ParticleSystem> GameDirector::GetParticleSystem(CoinType coinType) const {
    switch (coinType) {
        case CoinType::IceCream: return moneyParticles;
        case CoinType::Money: return bitcoinParticles;
        case CoinType::Gems: return dogecoinParticles;
    }
    throw std::out_of_range("coinType");
}

}  // namespace game
