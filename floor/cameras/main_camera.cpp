#include "floor/cameras/main_camera.h"

#include <stdexcept>

#include "core/easings.h"
#include "core/events_manager.h"
#include "core/transform_extensions.h"
#include "engine/async/waits.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "floor/cameras/camera_for_game_state.h"
#include "floor/cameras/camera_manager.h"
#include "floor/economy/game_parameters.h"
#include "floor/economy/tuning_holder.h"

namespace game {

namespace {

// At or under this a switch is a cut, whatever its duration says.
constexpr float kInstantSwitchSeconds = 0.001f;

}  // namespace

void MainCamera::SwitchCamera(engine::Ref<CameraController> targetCamera, float transitionDuration) {
    if (!targetCamera) return;
    if (!targetCamera->myCamera)
        throw std::invalid_argument("MainCamera.SwitchCamera: the virtual camera '" +
                                    targetCamera->gameObject().name() + "' has no camera to copy");
    if (!currentCamera) currentCamera = targetCamera;
    // One blend at a time: the new one starts from the camera that was
    // current before any abandoned blend, so the view may jump.
    StopAllRoutines();
    nextCamera = nullptr;
    StartRoutine(Blend(targetCamera, transitionDuration));
}

bool MainCamera::IsGameCamera() const {
    if (!currentCamera) return false;
    auto manager = CameraManager::Instance();
    if (!manager) return false;
    const CameraController* gameCamera = manager->GameCamera().TryGet();
    return gameCamera && gameCamera == currentCamera.TryGet();
}

engine::Routine MainCamera::Blend(engine::Ref<CameraController> targetCamera, float transitionDuration) {
    nextCamera = targetCamera;
    if (transitionDuration <= kInstantSwitchSeconds || mainCamera->cullingMask != nextCamera->myCamera->cullingMask) {
        TransformExtensions::LerpCamera(*mainCamera, *currentCamera->myCamera, *nextCamera->myCamera, 1.0f);
        mainCamera->cullingMask = nextCamera->myCamera->cullingMask;
        currentCamera = nextCamera;
        nextCamera = nullptr;
        co_return;
    }
    float t = 0.0f;
    while (t < transitionDuration) {
        // A virtual camera destroyed mid-blend ends the blend where it is.
        if (!currentCamera || !currentCamera->myCamera || !nextCamera || !nextCamera->myCamera) break;
        TransformExtensions::LerpCamera(*mainCamera, *currentCamera->myCamera, *nextCamera->myCamera,
                                        Easings::EaseInOutCubic(t / transitionDuration));
        t += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // No last interpolation: the late follow picks up from here.
    currentCamera = nextCamera;
    nextCamera = nullptr;
}

void MainCamera::OnAwake() {
    if (!mainCamera) mainCamera = GetComponent<engine::Camera>();
}

void MainCamera::OnEnable() {
    EventsManager::OnLateUpdate += EventsManager::ActionEvent(this, &MainCamera::DoLateUpdate);
}

void MainCamera::OnDisable() {
    EventsManager::OnLateUpdate -= EventsManager::ActionEvent(this, &MainCamera::DoLateUpdate);
}

// Runs after every virtual camera has moved for the frame, so the pose read
// here is this frame's. The follow leaves field of view and mask alone.
void MainCamera::DoLateUpdate() {
    if (nextCamera || !currentCamera || !mainCamera) return;
    TransformExtensions::LerpPositionAndRotation(mainCamera->transform(), currentCamera->transform(),
                                                 engine::Time::deltaTime() * TuningHolder::Parameters().cameraSpeed);
}

}  // namespace game

