#pragma once
// Passes its camera's image through a material into a texture of the
// camera's size after every render, and publishes that texture to the
// shaders as "_RenderTex".

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
}  // namespace engine

namespace game {

class CameraPostprocessing : public engine::Behaviour {
public:
    static constexpr const char* kGlobalName = "_RenderTex";

    engine::Ref<engine::Material> material;

    void OnEnable() override;
    void OnDisable() override;

    // Where the image goes; made when the component is first enabled.
    engine::Ref<engine::RenderTexture> destination() const { return target; }

private:
    engine::Ref<engine::RenderTexture> target;
};

}  // namespace game
