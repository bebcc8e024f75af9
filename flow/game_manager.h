#pragma once
// The game's global state that outlives the scenes: the game state (Menu
// until the HUD's set-up, then Game), the highest reported tutorial step and
// the three settings.

#include <cstdint>

#include "core/structs.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class GameManager : public engine::Behaviour {
public:
    static inline engine::Ref<GameManager> instance;

    // Set by the splash routine: the splash starts the game scene.
    bool loadFromInit = false;
    // The highest tutorial landmark already reported.
    int32_t ftueStep = 0;
    bool isSoundOn = true;
    bool isMusicOn = true;
    bool isVibrationOn = true;

    void Awake() override;

    Structs::GameState gameState() const { return _gameState; }
    // Stores the state and announces the change on the hub.
    void SetGameState(Structs::GameState value);

    // The state of the live manager; Menu when there is none.
    static Structs::GameState CurrentState();

private:
    Structs::GameState _gameState = Structs::GameState::Menu;
};

}  // namespace game
