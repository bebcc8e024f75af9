#pragma once
// A virtual camera for the moments between states: the level's opening shot
// and the zoom-out that follows it.

#include "floor/cameras/camera_controller.h"

namespace game {

class CameraForTransition : public CameraController {};

}  // namespace game
