#include "flow/game_manager.h"

#include "core/bound.h"
#include "core/events_manager.h"
#include "floor/level/game_state.h"

namespace game {

namespace {

// The floor's view of the game state: the live manager's, Menu without one.
class GameStateAnswer : public IGameState {
public:
    Structs::GameState CurrentState() const override { return GameManager::CurrentState(); }
};

}  // namespace

void GameManager::Awake() {
    if (instance && instance.TryGet() != this) return;
    instance = engine::Ref<GameManager>(this);
    BindUnlessBound<GameStateAnswer, IGameState>();
}

void GameManager::SetGameState(Structs::GameState value) {
    _gameState = value;
    EventsManager::CastChangeGameState(value);
}

Structs::GameState GameManager::CurrentState() {
    auto manager = instance;
    return manager ? manager->gameState() : Structs::GameState::Menu;
}

}  // namespace game
