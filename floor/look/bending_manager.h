#pragma once
// Bends the world in the shaders (a curvature and a bending mode) and widens
// the cameras' culling to a fixed box in front of them, so that objects the
// shaders bend into view are not culled by the camera's own frustum.

#include <cstdint>
#include <vector>

#include "core/singleton.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
}

namespace game {

class BendingManager : public Singleton<BendingManager> {
public:
    enum class bendingType : int32_t { off = 0, spherical = 1, cylindrical = 2 };

    // The shaders' keywords of the three modes, in the modes' order.
    static constexpr const char* kKeywords[] = {"_BENDMODE_OFF", "_BENDMODE_SPHERICAL", "_BENDMODE_CYLINDRICAL"};
    // The half-width, half-height and depth of the culling box.
    static constexpr float kCullExtent = 99.0f;

    float curvature = 0.0f;
    bendingType bending = bendingType::off;
    std::vector<engine::Ref<engine::Camera>> cameras;

    void OnEnable() override;

    // "_Curv", exactly one mode keyword, and every camera's culling box.
    void SetProperties();
    void SetCurvature(float value);
};

}  // namespace game
