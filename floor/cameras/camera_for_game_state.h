#pragma once
// A virtual camera that serves one game state; the first one for Game in the
// manager's list is the camera of play.

#include "core/structs.h"
#include "floor/cameras/camera_controller.h"

namespace game {

class CameraForGameState : public CameraController {
public:
    Structs::GameState gameState = Structs::GameState::Menu;
};

}  // namespace game
