/*
 * Hooks the post-render step of the camera on the same object while the component is enabled: each
 * rendered image goes through the material into the target, and a callback then publishes it to
 * the shaders. OnDisable removes the hook but leaves the target in place for the next enable.
 */
#include "floor/look/camera_postprocessing.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace game {

void CameraPostprocessing::OnEnable() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Warning("CameraPostprocessing on '" + gameObject().name() + "' has no camera to follow.");
        return;
    }
    // Made once and reused by later enables; the max turns a reported size of 0 into 1.
    if (!target)
        target = engine::RenderTexture::Create(std::max(1, camera->pixelWidth()), std::max(1, camera->pixelHeight()),
                                               24);
    camera->SetPostRender(material, target, [](engine::RenderTexture& image) {
        engine::Shader::SetGlobalTexture(kGlobalName, engine::Ref<engine::Texture>(&image));
    });
}

void CameraPostprocessing::OnDisable() {
    if (engine::Camera* camera = GetComponent<engine::Camera>()) camera->ClearPostRender();
}

}  // namespace game
