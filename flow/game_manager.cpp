#include "flow/game_manager.h"

#include "core/events_manager.h"

namespace game {

void GameManager::Awake() {
    if (instance && instance.TryGet() != this) return;
    instance = engine::Ref<GameManager>(this);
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
