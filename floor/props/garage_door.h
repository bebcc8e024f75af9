#pragma once
// The expedition garage's door: it rolls up for a van to drive out or in
// and down again behind it.

#include "engine/core/component.h"
#include "engine/math.h"

namespace game {

class GarageDoor : public engine::Behaviour {
public:
    // The closed pose; the door must stand closed in the scene.
    engine::Vector3 initialPos{0.0f, 0.0f, 0.0f};
    float distance = 10.0f;

    void Awake() override;
    // Up by `distance` over 2 s.
    void OpenDoor();
    // Back down to the closed pose over 1 s.
    void CloseDoor();
};

}  // namespace game
