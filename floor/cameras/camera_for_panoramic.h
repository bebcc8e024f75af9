#pragma once
// A fly-over of the level: the real camera blends here, holds, and blends
// back to the game camera while the player is held still.

#include "engine/async/task.h"
#include "engine/event/ui_event.h"
#include "floor/cameras/camera_controller.h"

namespace game {

class CameraForPanoramic : public CameraController {
public:
    // Raised once the camera has arrived, before the hold.
    engine::UIEvent<> onComplete;

    engine::Task<> DoPanoramic();
};

}  // namespace game
