/*
 * Opening is built as a sequence for the caller to play, while closing sets off a separate tween
 * for each door present. Awake has to run before closing, which uses the angles recorded there.
 */
#include "floor/props/kitchen_doors.h"

#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "floor/economy/game_parameters.h"
#include "floor/economy/tuning_holder.h"

namespace game {

void KitchenDoors::Awake() {
    if (leftDoor) _leftDoorOriginalPosition = leftDoor->localEulerAngles();
    if (rightDoor) _rightDoorOriginalPosition = rightDoor->localEulerAngles();
}

engine::Sequence KitchenDoors::OpenDoors(float delay) {
    const engine::Vector3 up = engine::Vector3Up();
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Pause();
    sequence.AppendInterval(delay);
    // Both targets derive from the left door, so without it the sequence holds only the delay.
    if (!leftDoor) return sequence;
    const engine::Vector3 angles = leftDoor->localEulerAngles();
    sequence.Append(engine::tween::LocalRotate(*leftDoor, angles - up * _doorDisplacement, _doorDuration));
    // Joined to swing together with the left door: from a left angle of 0 the targets are -90 and
    // 90.
    if (rightDoor)
        sequence.Join(engine::tween::LocalRotate(*rightDoor, angles + up * _doorDisplacement, _doorDuration));
    return sequence;
}

void KitchenDoors::CloseDoors() {
    const float duration = TuningHolder::Parameters().openElevatorDoorsDuration;
    if (leftDoor) engine::tween::LocalRotate(*leftDoor, _leftDoorOriginalPosition, duration);
    if (rightDoor) engine::tween::LocalRotate(*rightDoor, _rightDoorOriginalPosition, duration);
}

void KitchenDoors::TestOpenDoors() { OpenDoors(0.5f).Play(); }

}  // namespace game
