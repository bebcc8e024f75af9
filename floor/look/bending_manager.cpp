/*
 * Pushes the curvature and bending mode to global shader state and gives each listed camera a
 * fixed culling box.
 */
#include "floor/look/bending_manager.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace game {

void BendingManager::OnEnable() { SetProperties(); }

void BendingManager::SetCurvature(float value) {
    curvature = value;
    SetProperties();
}

void BendingManager::SetProperties() {
    // Global, so it reaches every shader that reads it.
    engine::Shader::SetGlobalFloat("_Curv", curvature);
    const int32_t mode = static_cast<int32_t>(bending);
    // The mode's value is its keyword's index; spherical (1) enables kKeywords[1] and disables the
    // other two.
    for (int32_t i = 0; i < 3; ++i) {
        if (i == mode)
            engine::Shader::EnableKeyword(kKeywords[i]);
        else
            engine::Shader::DisableKeyword(kKeywords[i]);
    }
    const engine::Matrix4x4 box =
        glm::orthoLH_NO(-kCullExtent, kCullExtent, -kCullExtent, kCullExtent, 0.001f, kCullExtent);
    for (const auto& camera : cameras)
        if (camera) camera->SetCullingMatrix(box * camera->worldToCameraMatrix());
}

}  // namespace game
