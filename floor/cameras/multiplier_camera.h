#pragma once
// Frames the office crowd when its mode ends: aims the crowd camera at the
// middle figure and backs it off until the last figure fits on screen.

#include "core/structs.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "floor/cameras/camera_for_game_state.h"

namespace game {

class MultiplierCamera : public engine::Behaviour {
public:
    engine::Ref<CameraForGameState> cameraForGameState;
    engine::Ref<engine::Camera> camera;

    void OnChangeGameState(Structs::GameState gameState);

    void Start() override;
};

}  // namespace game
