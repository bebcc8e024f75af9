#pragma once
// Keeps a sprite or label facing the camera: after each frame's late step,
// when the real camera has followed the play, the object takes the real
// camera's world rotation.

#include "engine/core/component.h"

namespace game {

class Billboard : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Turns the object to the real camera's rotation (no camera: unchanged).
    void FaceCamera();
};

}  // namespace game
