#pragma once
// The one real camera of the scene. It never frames anything itself: it
// follows one virtual camera of the level and blends or cuts to another when
// asked, and SwitchCamera is the only way to change what it shows. It also
// holds the UI camera that the world-space canvases over the stations take.

#include "core/singleton.h"
#include "engine/async/routine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "floor/cameras/camera_controller.h"

namespace game {

class MainCamera : public Singleton<MainCamera> {
public:
    // The camera that renders the scene; taken from this object at wake when
    // the scene left it empty.
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> uiGameCamera;
    // The virtual camera followed; none before the first switch.
    engine::Ref<CameraController> currentCamera;
    // The virtual camera being blended to; none whenever no blend runs.
    engine::Ref<CameraController> nextCamera;

    // Blends to `targetCamera` over `transitionDuration` seconds of game
    // time, or cuts when the duration is 0.001 s or less or the culling masks
    // differ. A blend in progress is abandoned. A null camera is ignored; a
    // virtual camera without an engine camera is refused.
    void SwitchCamera(engine::Ref<CameraController> targetCamera, float transitionDuration);
    // Whether the followed camera is the manager's game camera; false while a
    // blend towards it runs.
    bool IsGameCamera() const;

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Blend(engine::Ref<CameraController> targetCamera, float transitionDuration);
    void DoLateUpdate();
};

}  // namespace game
