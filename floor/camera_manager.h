#pragma once
// Holds the level's cameras by role; here only the real camera.

#include "core/singleton.h"
#include "engine/core/object.h"
#include "floor/main_camera.h"

namespace game {

class CameraManager : public Singleton<CameraManager> {
public:
    engine::Ref<MainCamera> mainCamera;
};

}  // namespace game
