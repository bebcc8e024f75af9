#pragma once
// A virtual camera placed in the level: its engine camera carries a pose, a
// field of view and a culling mask for the real camera to copy, and it
// follows its target at the offset its placement in the scene gives. A focus
// glides it to a temporary target for a moment and back again.

#include "core/structs.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math.h"
#include "engine/render/camera.h"

namespace game {

class CameraController : public engine::Behaviour {
public:
    CameraController();

    Structs::CameraRotationType rotationType = Structs::CameraRotationType::Fixed;
    // The camera of the same object; taken from it at wake when the scene
    // left it empty.
    engine::Ref<engine::Camera> myCamera;
    engine::Ref<engine::Transform> target;
    bool initialized = false;
    engine::Vector3 offset{0.0f};
    engine::Vector3 temporalOffset{0.0f};
    bool lerped = false;
    float speed = 30.0f;
    engine::Ref<engine::Transform> temporalTarget;
    float delay = 1.5f;
    bool waitClean = false;

    // The temporary target while one is set, else the main one.
    engine::Ref<engine::Transform> currentTarget() const;

    // A focus: glide to `newTarget` and stay there for `delay` seconds once
    // reached. The main target is no focus and changes nothing.
    void SetTemporalTarget(engine::Transform& newTarget);
    void DoWaitClean();
    void CleanTarget();
    void AddTemporalOffset(engine::Vector3 value);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DoUpdate();
};

}  // namespace game
