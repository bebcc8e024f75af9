#pragma once
// Holds the level's virtual cameras by role (one per game state, the player
// camera, the opening and zoom-out shots) and the real camera, and turns the
// game's focus event into a temporary target of the player camera.

#include <vector>

#include "core/singleton.h"
#include "core/structs.h"
#include "engine/async/task.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "floor/cameras/camera_for_game_state.h"
#include "floor/cameras/camera_for_transition.h"
#include "floor/cameras/main_camera.h"

namespace game {

class CameraManager : public Singleton<CameraManager> {
public:
    std::vector<engine::Ref<CameraForGameState>> cameraForGameStates;
    engine::Ref<MainCamera> mainCamera;
    engine::Ref<CameraForTransition> initialCamera;
    engine::Ref<CameraForTransition> zoomOutCamera;
    // The camera that focus events move.
    engine::Ref<CameraForGameState> playerCamera;

    // The first listed camera for the Game state; none when there is none.
    engine::Ref<CameraForGameState> GameCamera() const;
    float GetTransitionDuration(Structs::GameState gameState) const;

    void OnFocusListener(engine::Transform& target);
    // Moves the real camera to the camera of `gameState`; entering Game
    // first plays the opening shot and the zoom-out.
    engine::Task<> OnChangeGameState(Structs::GameState gameState);
    // Fills the list with every camera for a game state in the scene, the
    // inactive ones too, and the real camera.
    void LoadAllCameras();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
