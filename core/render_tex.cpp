/*
 * Fits an orthographic camera over the floor once, in Start, and publishes the result as shader
 * globals. The floor's bounds drive everything: they set the camera's position and size, then the
 * texture's shape, then the world rectangle the shaders receive. When the camera, the grid or a
 * usable size is missing, it warns and returns before moving the camera or creating a texture.
 */
#include "core/render_tex.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/json/json.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace game {

namespace {
constexpr const char* kGridTag = "Grid";
// The longer side of the floor texture, in pixels.
constexpr float kTextureSide = 4096.0f;
constexpr int32_t kDepthBits = 16;

engine::GameObject* FindGrid() {
    for (engine::Scene* scene : engine::Engine::Current().scenes().LoadedScenes())
        if (engine::GameObject* found = scene->FindWithTag(kGridTag)) return found;
    return nullptr;
}
}  // namespace

void RenderTex::Start() {
    myCamera = GetComponent<engine::Camera>();
    engine::GameObject* grid = FindGrid();
    floorMeshRenderer = grid ? grid->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!myCamera || !floorMeshRenderer) {
        engine::Log::Warning("RenderTex on '" + gameObject().name() +
                             "' needs a camera and an object tagged \"Grid\" with a mesh renderer; no floor render.");
        return;
    }
    engine::Bounds bounds = floorMeshRenderer->bounds();
    // Extents are half sizes, so doubling them gives the full width and depth.
    engine::Vector3 size = bounds.extents * 2.0f;
    float width = size.x;
    float depth = size.z;
    // A flat or empty grid would give a texture of no pixels and a division by zero.
    if (!(width > 0.0f) || !(depth > 0.0f)) {
        engine::Log::Warning("RenderTex: the \"Grid\" bounds are " + engine::json::ShortestFloat(width) + " x " +
                             engine::json::ShortestFloat(depth) + "; no floor render.");
        return;
    }
    center = bounds.center;

    engine::Vector3 position = myCamera->transform().position();
    myCamera->transform().SetPosition({center.x, position.y, center.z});
    maxSize = std::max(width, depth);
    // An orthographic size is half the height of the view, so half the depth makes the view span
    // the whole floor along z.
    myCamera->orthographicSize = depth / 2.0f;

    sizeX = width / maxSize * kTextureSide;
    sizeY = depth / maxSize * kTextureSide;
    engine::Log::Info("sizex= " + engine::json::ShortestFloat(sizeX));
    engine::Log::Info("sizeY= " + engine::json::ShortestFloat(sizeY));
    projectionMatrix = myCamera->projectionMatrix();

    // Rounding up keeps at least one pixel on the short side of a very narrow floor.
    rt = engine::RenderTexture::Create(static_cast<int32_t>(std::ceil(sizeX)), static_cast<int32_t>(std::ceil(sizeY)),
                                       kDepthBits, engine::RenderTextureFormat::ARGB32);
    myCamera->targetTexture = rt;

    float orthographicSize = myCamera->orthographicSize;
    // From here sizeX and sizeY change from pixels to world units. A 20 by 10 floor has a 4096 by
    // 2048 texture and an orthographic size of 5, so sizeX becomes 4096 / 2048 * 5 * 2 = 20 and
    // sizeY 10. sizeX must come first, as it still needs the pixel value of sizeY.
    sizeX = sizeX / sizeY * orthographicSize * 2.0f;
    sizeY = 2.0f * orthographicSize;
    engine::Shader::SetGlobalVector("_RenderTex_ST", {sizeX, sizeY, center.x, center.z});
    engine::Shader::SetGlobalMatrix("_CameraMatrix", projectionMatrix);
}

}  // namespace game
