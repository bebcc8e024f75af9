#include "floor/cameras/camera_controller.h"

#include "core/events_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace game {

namespace {

// Close enough, squared, for a glide to count as arrived.
constexpr float kArrivedSqrDistance = 0.1f;

}  // namespace

CameraController::CameraController() {
    RegisterInvokable("CleanTarget", [this] { CleanTarget(); });
}

engine::Ref<engine::Transform> CameraController::currentTarget() const {
    return temporalTarget ? temporalTarget : target;
}

void CameraController::SetTemporalTarget(engine::Transform& newTarget) {
    if (target == &newTarget) return;
    temporalTarget = &newTarget;
    lerped = true;
}

void CameraController::DoWaitClean() {
    // The clean-up time is fixed by the first arrival: a focus that comes
    // while one is pending is cleared with it.
    if (waitClean) return;
    waitClean = true;
    Invoke("CleanTarget", delay);
}

void CameraController::CleanTarget() {
    temporalTarget = nullptr;
    waitClean = false;
}

void CameraController::AddTemporalOffset(engine::Vector3 value) { temporalOffset = value; }

void CameraController::Awake() {
    if (!myCamera) myCamera = GetComponent<engine::Camera>();
}

// The placement in the scene is the framing: the offset is read once, on the
// first frame, from wherever the level put the camera.
void CameraController::Start() {
    if (rotationType == Structs::CameraRotationType::RelativeToTarget) {
        if (target) transform().SetParent(target.Get(), true);
    } else if (target) {
        offset = transform().position() - target->position();
    }
    initialized = true;
}

void CameraController::OnEnable() {
    EventsManager::OnUpdate += EventsManager::ActionEvent(this, &CameraController::DoUpdate);
}

void CameraController::OnDisable() {
    EventsManager::OnUpdate -= EventsManager::ActionEvent(this, &CameraController::DoUpdate);
}

void CameraController::DoUpdate() {
    // A camera riding on its target moves with it as a child; one with
    // nothing to follow stays where it is.
    if (rotationType == Structs::CameraRotationType::RelativeToTarget || !target) return;
    engine::Transform& self = transform();
    if (!lerped) {
        self.SetPosition(target->position() + offset + temporalOffset);
        return;
    }
    const engine::Vector3 goal = currentTarget()->position() + offset + temporalOffset;
    const engine::Vector3 position = engine::MoveTowards(self.position(), goal, speed * engine::Time::deltaTime());
    self.SetPosition(position);
    const bool arrived = engine::SqrMagnitude(goal - position) <= kArrivedSqrDistance;
    if (temporalTarget) {
        if (arrived) DoWaitClean();
    } else if (arrived) {
        lerped = false;
    }
}

}  // namespace game
