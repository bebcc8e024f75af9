/*
 * Prepares a level's start by creating the helper objects and copying the pieces placed on the
 * level into the intro and the game director. The rate-us binding and the crowd registry are set
 * up for any level, the intro only for one that carries IntroPieces.
 */
#include "flow/level_start_scene.h"

#include "core/bound.h"
#include "engine/core/game_object.h"
#include "floor/characters/spawned_characters.h"
#include "floor/level/intro_pieces.h"
#include "floor/level/level_manager.h"
#include "floor/level/panel_requests.h"
#include "flow/game_director.h"
#include "flow/start_game_director.h"

namespace game {

namespace {

// The floor's rate-us request, answered by the live director's timed call.
class RateUsRequestAnswer : public IRateUsRequest {
public:
    void ShowRateUsWithDelay(float seconds) override {
        // The director is looked up at each call, so the answer holds no state and a request
        // without a live director is dropped.
        if (auto director = GameDirector::instance) director->ShowRateUsWithDelay(seconds);
    }
};

}  // namespace

void BuildLevelStart(GameDirector& director, LevelManager& level) {
    BindUnlessBound<RateUsRequestAnswer, IRateUsRequest>();
    engine::GameObject::Create("SpawnedCharacters").AddComponent<SpawnedCharacters>();
    const IntroPieces* pieces = level.gameObject().GetComponent<IntroPieces>();
    // Without pieces no intro is created, and the director's fields below keep the values they
    // had.
    if (!pieces) return;
    auto& intro = engine::GameObject::Create("StartGameDirector").AddComponent<StartGameDirector>();
    intro.elevator = pieces->elevator;
    intro.PlayerStartPosition = pieces->playerStart;
    intro.elevatorCharacter = pieces->elevatorOperator;
    intro.ConsumerStartPosition = pieces->consumerStart;
    intro.StartCamera = pieces->startCamera;
    director.startGameDirector = &intro;
    director.initialResourcesPosition = pieces->initialResources;
    director.secondStationTutotialResources = pieces->secondStationResources;
    director.secondStationTutotialTarget = pieces->secondStationTarget;
}

}  // namespace game
