/*
 * Decides which virtual camera the real one shows and leaves the movement itself to MainCamera and
 * CameraController. A state change picks from the list that LoadAllCameras can refill, after an
 * opening sequence when play begins. Focus events reach the player camera while this component is
 * enabled.
 */
#include "floor/cameras/camera_manager.h"

#include "core/events_manager.h"
#include "core/tavolin_utils.h"
#include "engine/async/waits.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "floor/economy/game_parameters.h"
#include "floor/economy/tuning_holder.h"
#include "floor/level/level_director.h"
#include "floor/level/level_manager.h"

namespace game {

engine::Ref<CameraForGameState> CameraManager::GameCamera() const {
    for (const auto& camera : cameraForGameStates)
        if (camera && camera->gameState == Structs::GameState::Game) return camera;
    return nullptr;
}

float CameraManager::GetTransitionDuration(Structs::GameState gameState) const {
    const GameParameters& parameters = TuningHolder::Parameters();
    return gameState == Structs::GameState::Game ? parameters.cameraTransitionToGameDuration
                                                 : parameters.cameraGeneralTransitionDuration;
}

void CameraManager::OnFocusListener(engine::Transform& target) {
    if (playerCamera) playerCamera->SetTemporalTarget(target);
}

engine::Task<> CameraManager::OnChangeGameState(Structs::GameState gameState) {
    const GameParameters& parameters = TuningHolder::Parameters();
    if (gameState == Structs::GameState::Game && initialCamera && zoomOutCamera && mainCamera) {
        // Start measures a camera's offset from the target it has at that moment and then sets
        // initialized. Giving it the focus earlier would measure the offset from the wrong point.
        // A camera destroyed meanwhile also ends the wait.
        co_await engine::WaitUntil([this] { return !initialCamera || initialCamera->initialized; });
        co_await engine::WaitUntil([this] { return !zoomOutCamera || zoomOutCamera->initialized; });
        engine::Ref<engine::Transform> focus;
        if (ILevelDirector* director = LevelDirector(); director && director->currentLevel())
            focus = director->currentLevel()->initialCameraFocus;
        if (initialCamera) initialCamera->target = focus;
        if (zoomOutCamera) zoomOutCamera->target = focus;
        if (mainCamera) mainCamera->SwitchCamera(initialCamera, 0.0f);
        co_await engine::Delay(TavolinUtils::ToTimeSpanSeconds(parameters.cameraDelayBeforeZoomOut));
        if (mainCamera) mainCamera->SwitchCamera(zoomOutCamera, parameters.cameraZoomOutDuration);
        // Waits out the whole zoom-out plus the pause, 2.5 s for 2 s and 0.5 s. A switch made
        // sooner would abandon the running blend.
        co_await engine::Delay(
            TavolinUtils::ToTimeSpanSeconds(parameters.cameraZoomOutDuration + parameters.cameraDelayAfterZoomOut));
    }

    std::vector<engine::Ref<CameraForGameState>> candidates;
    for (const auto& camera : cameraForGameStates)
        if (camera && camera->gameState == gameState) candidates.push_back(camera);
    if (candidates.empty() || !mainCamera) co_return;
    engine::Ref<CameraForGameState> chosen = candidates.front();
    // A single candidate is taken even if inactive. Among several the first active one wins, and
    // if none is active the first listed stays chosen: with A inactive and B and C active, B is
    // used.
    if (candidates.size() > 1)
        for (const auto& camera : candidates)
            if (camera->gameObject().activeInHierarchy()) {
                chosen = camera;
                break;
            }
    mainCamera->SwitchCamera(chosen, GetTransitionDuration(gameState));
}

void CameraManager::LoadAllCameras() {
    // Emptied first so that a second call does not list the same cameras twice.
    cameraForGameStates.clear();
    for (CameraForGameState* camera : engine::FindObjectsOfType<CameraForGameState>(true))
        cameraForGameStates.emplace_back(camera);
    const auto cameras = engine::FindObjectsOfType<MainCamera>(true);
    mainCamera = cameras.empty() ? nullptr : cameras.front();
}

void CameraManager::OnEnable() {
    EventsManager::OnFocus += EventsManager::ActionEventTransform(this, &CameraManager::OnFocusListener);
}

void CameraManager::OnDisable() {
    EventsManager::OnFocus -= EventsManager::ActionEventTransform(this, &CameraManager::OnFocusListener);
}

}  // namespace game
