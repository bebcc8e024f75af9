#include "floor/look/billboard.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "floor/cameras/camera_manager.h"
#include "floor/cameras/main_camera.h"

namespace game {

namespace {

// The enabled billboards, turned after every LateUpdate of the frame (the
// relay's late event moves the real camera), whatever order the components
// were made in.
struct Billboards : engine::FrameSystem {
    std::vector<engine::Ref<Billboard>> enabled;

    Billboards() {
        engine::Engine::Current().Hook(engine::FramePhase::AfterLateUpdate, [this] {
            // A copy: a billboard may be switched off by another's turn.
            auto turning = enabled;
            for (auto& billboard : turning)
                if (billboard) billboard->FaceCamera();
        });
    }
};

}  // namespace

void Billboard::OnEnable() {
    engine::Engine::Current().System<Billboards>().enabled.emplace_back(this);
}

void Billboard::OnDisable() {
    auto& list = engine::Engine::Current().System<Billboards>().enabled;
    std::erase_if(list, [this](const engine::Ref<Billboard>& b) { return !b || b.TryGet() == this; });
}

void Billboard::FaceCamera() {
    auto cameras = CameraManager::Instance();
    if (!cameras || !cameras->mainCamera) return;
    transform().SetRotation(cameras->mainCamera->transform().rotation());
}

}  // namespace game
