/*
 * Moves the door by tweening its local position; closing returns to the pose recorded in Awake,
 * which therefore has to run first.
 */
#include "floor/props/garage_door.h"

#include "engine/core/transform.h"
#include "engine/tween/shortcuts.h"

namespace game {

void GarageDoor::Awake() { initialPos = transform().localPosition(); }

void GarageDoor::OpenDoor() {
    const engine::Vector3 up(0.0f, 1.0f, 0.0f);
    engine::tween::LocalMove(transform(), transform().localPosition() + up * distance, 2.0f)
        .SetEase(engine::Ease::InOutSine);
}

void GarageDoor::CloseDoor() { engine::tween::LocalMove(transform(), initialPos, 1.0f); }

}  // namespace game
