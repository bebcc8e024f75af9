#pragma once
// The one real camera of the scene; here only the UI camera that the
// world-space canvases over the stations take as their camera.

#include "core/singleton.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace game {

class MainCamera : public Singleton<MainCamera> {
public:
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> uiGameCamera;
};

}  // namespace game
