#pragma once
// A top-down render of the floor for the level's shaders: on its first frame
// the camera centres itself over the object tagged "Grid", draws into a
// texture shaped like the floor, and publishes where that texture lies
// ("_RenderTex_ST") and how it was projected ("_CameraMatrix").

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math.h"

namespace engine {
class Camera;
class MeshRenderer;
class RenderTexture;
}  // namespace engine

namespace game {

class RenderTex : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> floorMeshRenderer;
    engine::Ref<engine::RenderTexture> rt;
    engine::Vector3 center{0.0f};
    float sizeX = 0.0f;
    float sizeY = 0.0f;
    float maxSize = 0.0f;
    engine::Ref<engine::Camera> myCamera;
    engine::Matrix4x4 projectionMatrix{1.0f};
    // Kept from the scene data; nothing reads it.
    engine::Vector3 distanceVec{0.0f};

    void Start() override;
};

}  // namespace game
