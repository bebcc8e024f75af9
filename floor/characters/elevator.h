#pragma once
// The level's elevator: two sliding doors that open for the intro, the
// visiting character and a newly hired assistant.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math.h"
#include "engine/tween/sequence.h"

namespace game {

class Elevator : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> LeftDoor;
    engine::Ref<engine::Transform> RightDoor;

    // Records the doors' rest positions; later moves are relative to them.
    void Awake() override;

    // Plays the door sound at once and gives an unplayed sequence: after
    // `delay`, the doors slide apart along the parent's right axis over
    // openElevatorDoorsDuration, each from where it stands now.
    engine::Sequence OpenDoors(float delay);
    // Plays OpenDoors(0.5).
    void OpenDoors();
    // Both doors slide back to their rest positions at once.
    void CloseDoors();

private:
    engine::Vector3 _leftDoorOriginalPosition{0.0f, 0.0f, 0.0f};
    engine::Vector3 _rightDoorOriginalPosition{0.0f, 0.0f, 0.0f};
    float _doorDisplacement = 3.0f;
};

}  // namespace game
