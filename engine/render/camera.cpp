#include "engine/render/camera.h"

#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/screen.h"

namespace engine {

namespace {

struct NearFar {
    Vector3 nearPoint;
    Vector3 farPoint;
};

// The points on the near and far planes (camera space) under a viewport point.
NearFar Unproject(const Matrix4x4& inverseProjection, Vector2 viewport) {
    Vector2 ndc = viewport * 2.0f - Vector2(1.0f);
    Vector4 a = inverseProjection * Vector4(ndc, -1.0f, 1.0f);
    Vector4 b = inverseProjection * Vector4(ndc, 1.0f, 1.0f);
    return {Vector3(a) / a.w, Vector3(b) / b.w};
}

// Runs the post-render hooks of the enabled cameras in the render phase,
// after whatever back end drew the frame.
struct PostRenders : FrameSystem {
    PostRenders() {
        Engine::Current().Hook(FramePhase::Render, [] {
            for (Camera* camera : Camera::allCameras())
                if (camera->postRenderDestination()) camera->RunPostRender();
        });
    }
};

}  // namespace

Matrix4x4 Camera::cullingMatrix() const {
    return customCulling ? customCullingMatrix : projectionMatrix() * worldToCameraMatrix();
}

void Camera::SetCullingMatrix(const Matrix4x4& value) {
    customCullingMatrix = value;
    customCulling = true;
}

void Camera::ResetCullingMatrix() {
    customCulling = false;
    customCullingMatrix = Matrix4x4(1.0f);
}

void Camera::SetPostRender(Ref<Material> material, Ref<RenderTexture> destination,
                           std::function<void(RenderTexture&)> rendered) {
    if (!destination) throw std::invalid_argument("A camera's post-render hook needs a destination texture.");
    postMaterial = std::move(material);
    postDestination = std::move(destination);
    postRendered = std::move(rendered);
    postRenders = 0;
    Engine::Current().System<PostRenders>();
}

void Camera::ClearPostRender() {
    postMaterial = {};
    postDestination = {};
    postRendered = nullptr;
}

void Camera::RunPostRender() {
    if (!postDestination) return;
    ++postRenders;
    // A copy of the callback: it may clear or replace the hook.
    auto rendered = postRendered;
    if (rendered) rendered(*postDestination);
}

float Camera::aspect() const {
    if (customAspect > 0.0f) return customAspect;
    Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::SetAspect(float value) {
    if (!(value > 0.0f)) throw std::invalid_argument("A camera's aspect must be positive.");
    customAspect = value;
}

void Camera::ResetAspect() { customAspect = 0.0f; }

Rect Camera::pixelRect() const {
    float w = 0.0f;
    float h = 0.0f;
    if (targetTexture) {
        w = static_cast<float>(targetTexture->width());
        h = static_cast<float>(targetTexture->height());
    } else {
        w = static_cast<float>(Screen::width());
        h = static_cast<float>(Screen::height());
    }
    // The normalised viewport is clipped to the target, as a viewport that
    // pokes out of the screen only draws its visible part.
    float x0 = Clamp01(rect.x), y0 = Clamp01(rect.y);
    float x1 = Clamp01(rect.x + rect.width), y1 = Clamp01(rect.y + rect.height);
    return Rect::MinMax(x0 * w, y0 * h, x1 * w, y1 * h);
}

int32_t Camera::pixelWidth() const { return static_cast<int32_t>(std::lround(pixelRect().width)); }
int32_t Camera::pixelHeight() const { return static_cast<int32_t>(std::lround(pixelRect().height)); }

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Scale is left out: a scaled camera object must not stretch what it sees.
    return Mat4TRS(transform().position(), transform().rotation(), Vector3One());
}

Matrix4x4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

Matrix4x4 Camera::projectionMatrix() const {
    float a = aspect();
    if (orthographic) {
        float halfWidth = orthographicSize * a;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane,
                               farClipPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView * kDeg2Rad, a, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    Vector4 view = worldToCameraMatrix() * Vector4(position, 1.0f);
    Vector4 clip = projectionMatrix() * view;
    // A point in the camera's own plane has no projection; a tiny w keeps it
    // far off screen on the right side instead of dividing by zero.
    float w = std::fabs(clip.w) < 1e-7f ? (clip.w < 0.0f ? -1e-7f : 1e-7f) : clip.w;
    Vector2 ndc = Vector2(clip) / w;
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    Rect r = pixelRect();
    return {r.x + position.x * r.width, r.y + position.y * r.height, position.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    Rect r = pixelRect();
    float w = r.width > 0.0f ? r.width : 1.0f;
    float h = r.height > 0.0f ? r.height : 1.0f;
    return {(position.x - r.x) / w, (position.y - r.y) / h, position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    NearFar line = Unproject(glm::inverse(projectionMatrix()), Vector2(position));
    // Along the line from the near to the far plane, the point whose depth is z.
    float span = line.farPoint.z - line.nearPoint.z;
    float t = span != 0.0f ? (position.z - line.nearPoint.z) / span : 0.0f;
    Vector3 local = line.nearPoint + (line.farPoint - line.nearPoint) * t;
    return Vector3(cameraToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
    NearFar line = Unproject(glm::inverse(projectionMatrix()), Vector2(position));
    Matrix4x4 toWorld = cameraToWorldMatrix();
    Vector3 origin = Vector3(toWorld * Vector4(line.nearPoint, 1.0f));
    Vector3 end = Vector3(toWorld * Vector4(line.farPoint, 1.0f));
    return Ray(origin, end - origin);
}

Ray Camera::ScreenPointToRay(Vector3 position) const { return ViewportPointToRay(ScreenToViewportPoint(position)); }

Camera* Camera::main() {
    // Asked many times a frame; searched again only after something that
    // could change the answer (GameObject::StateVersion).
    static uint64_t searchedAt = 0;
    static Ref<Camera> found;
    if (searchedAt != GameObject::StateVersion()) {
        searchedAt = GameObject::StateVersion();
        found = nullptr;
        for (Camera* c : FindObjectsOfType<Camera>(false))
            if (c->enabled() && c->CompareTag("MainCamera")) {
                found = c;
                break;
            }
    }
    return found.TryGet();
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> found;
    for (Camera* c : FindObjectsOfType<Camera>(false))
        if (c->enabled()) found.push_back(c);
    return found;
}

int32_t Camera::allCamerasCount() { return static_cast<int32_t>(allCameras().size()); }

}  // namespace engine
