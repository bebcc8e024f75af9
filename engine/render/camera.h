#pragma once
// A camera: what part of the scene the screen (or a render texture) shows.
// Left-handed like the rest of the engine: the camera looks along its
// transform's +z, so its view matrix is simply the inverse of its pose and
// camera space has +z in front. Screen points are pixels from the lower-left
// corner; the z of a screen point is the distance in front of the camera
// along its view direction. Viewport points are the same in [0, 1].

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/color.h"
#include "engine/core/component.h"
#include "engine/math.h"
#include "engine/ray.h"
#include "engine/rect.h"
#include "engine/render/texture.h"

namespace engine {

class Material;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;  // vertical, degrees
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    int32_t cullingMask = -1;  // every layer
    Ref<RenderTexture> targetTexture;
    float depth = 0.0f;  // cameras draw in increasing depth
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // the viewport, normalised

    // Width over height of what the camera draws into, unless set.
    float aspect() const;
    void SetAspect(float value);
    void ResetAspect();

    // The viewport in pixels of the target texture, else of the screen.
    Rect pixelRect() const;
    int32_t pixelWidth() const;
    int32_t pixelHeight() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // What the camera culls against: projection × view, unless set. A world
    // whose shaders bend it sets a wider box so that bent objects still draw.
    Matrix4x4 cullingMatrix() const;
    void SetCullingMatrix(const Matrix4x4& value);
    void ResetCullingMatrix();
    bool hasCustomCullingMatrix() const { return customCulling; }

    // The post-render hook: after each render of this camera its image is
    // copied into `destination` through `material`, then `rendered` runs with
    // the destination. Headless there is no image: the copy is the state
    // below, and the hook runs in the engine's render phase all the same.
    void SetPostRender(Ref<Material> material, Ref<RenderTexture> destination,
                       std::function<void(RenderTexture&)> rendered);
    void ClearPostRender();
    Ref<Material> postRenderMaterial() const { return postMaterial; }
    Ref<RenderTexture> postRenderDestination() const { return postDestination; }
    // Images copied through the hook since it was set.
    int64_t postRenderCount() const { return postRenders; }
    // Runs the hook once (the render phase calls it for every enabled camera).
    void RunPostRender();

    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    // The ray from the near plane through a screen point (its z is ignored).
    Ray ScreenPointToRay(Vector3 position) const;
    Ray ScreenPointToRay(Vector2 position) const { return ScreenPointToRay(Vector3(position, 0.0f)); }
    Ray ViewportPointToRay(Vector3 position) const;

    // The first enabled camera on an active object tagged "MainCamera", in
    // creation order; nullptr when there is none.
    static Camera* main();
    // Every enabled camera on an active object, in creation order.
    static std::vector<Camera*> allCameras();
    static int32_t allCamerasCount();

private:
    float customAspect = 0.0f;  // 0: follow the target
    Matrix4x4 customCullingMatrix{1.0f};
    bool customCulling = false;
    Ref<Material> postMaterial;
    Ref<RenderTexture> postDestination;
    std::function<void(RenderTexture&)> postRendered;
    int64_t postRenders = 0;
};

}  // namespace engine
