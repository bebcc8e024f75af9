#pragma once
// The kitchen's double door that the chef walks through: both doors swing
// about the vertical axis. Both open targets come from the left door's
// angles, so a right door resting at another angle still ends beside it.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math.h"
#include "engine/tween/sequence.h"

namespace game {

class KitchenDoors : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> leftDoor;
    engine::Ref<engine::Transform> rightDoor;

    // Records the doors' rest angles; closing returns to them.
    void Awake() override;

    // An unplayed sequence: after `delay`, the left door turns to the left
    // door's angles - 90° about up and the right door to the left door's
    // angles + 90°, both over _doorDuration.
    engine::Sequence OpenDoors(float delay);
    // Both doors turn back to their rest angles over openElevatorDoorsDuration.
    void CloseDoors();
    // Plays OpenDoors(0.5).
    void TestOpenDoors();

private:
    // Local Euler angles, in degrees, at wake-up.
    engine::Vector3 _leftDoorOriginalPosition{0.0f};
    engine::Vector3 _rightDoorOriginalPosition{0.0f};
    float _doorDisplacement = 90.0f;
    float _doorDuration = 2.0f;
};

}  // namespace game
