#pragma once
// Keeps its object upright in the world whatever its parent turns, set after
// everything else has moved in the frame (labels over a turning character).

#include "engine/core/component.h"

namespace game {

class KeepRotation : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLateUpdate();
};

}  // namespace game
