/*
 * Slides two doors apart and back with tweens in local space. Awake has to run before CloseDoors,
 * which returns to the positions recorded there. The caller of OpenDoors(delay) must play the
 * returned sequence, while CloseDoors needs no further call.
 */
#include "floor/characters/elevator.h"

#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "floor/economy/game_parameters.h"
#include "floor/economy/tuning_holder.h"
#include "services/sound_manager.h"

namespace game {

void Elevator::Awake() {
    if (LeftDoor) _leftDoorOriginalPosition = LeftDoor->localPosition();
    if (RightDoor) _rightDoorOriginalPosition = RightDoor->localPosition();
}

engine::Sequence Elevator::OpenDoors(float delay) {
    if (auto sound = SoundManager::instance; sound && sound->soundBank)
        sound->PlaySfx(sound->soundBank->openElevator, false, 1.0f);
    const float duration = TuningHolder::Parameters().openElevatorDoorsDuration;
    const engine::Vector3 right(1.0f, 0.0f, 0.0f);
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Pause();
    sequence.AppendInterval(delay);
    // The targets are fixed when the sequence is built, not when the delay ends. With a
    // displacement of 3, a left door at x = -1 goes to -4 and a right door at 1 goes to 4, both at
    // the same time.
    sequence.Append(engine::tween::LocalMove(*LeftDoor, LeftDoor->localPosition() - right * _doorDisplacement, duration));
    sequence.Join(engine::tween::LocalMove(*RightDoor, RightDoor->localPosition() + right * _doorDisplacement, duration));
    return sequence;
}

void Elevator::OpenDoors() { OpenDoors(0.5f).Play(); }

void Elevator::CloseDoors() {
    const float duration = TuningHolder::Parameters().openElevatorDoorsDuration;
    engine::tween::LocalMove(*LeftDoor, _leftDoorOriginalPosition, duration);
    engine::tween::LocalMove(*RightDoor, _rightDoorOriginalPosition, duration);
}

}  // namespace game
