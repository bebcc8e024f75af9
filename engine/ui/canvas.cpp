/*
 * Finds the canvases above an object and fits a root canvas's rect to the screen or to its
 * camera's view. FindFor walks up to the nearest active canvas, and isRootCanvas, renderOrder and
 * rootCanvas give their answers from such a walk. OnEnable registers the canvas and lays out a
 * root one through UpdateRootRect, which first lets an active scaler write scaleFactor and then
 * derives size, position and scale from it. The root and scaler searches are cached against
 * version counters on GameObject.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

Canvas* Canvas::FindFor(const GameObject& object) {
    for (Transform* t = &object.transform(); t; t = t->parent())
        for (Canvas* c : t->gameObject().GetComponents<Canvas>())
            if (c->IsActive()) return c;
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    // Asked for every canvas every frame; the parents' canvases are searched
    // again only after something that could change the answer.
    if (rootCheckedAt != GameObject::StateVersion()) {
        rootCheckedAt = GameObject::StateVersion();
        Transform* p = transform().parent();
        // The search starts at the parent, so the canvas cannot find itself.
        root = !p || !FindFor(p->gameObject());
    }
    return root;
}

CanvasScaler* Canvas::Scaler() const {
    if (scalerCheckedAt != GameObject::HierarchyVersion()) {
        scalerCheckedAt = GameObject::HierarchyVersion();
        // A missing scaler is remembered as null too, so a canvas without one is not searched
        // every frame.
        scaler = GetComponent<CanvasScaler>();
    }
    return scaler;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* p = transform().parent(); p; p = p->parent())
        for (Canvas* c : p->gameObject().GetComponents<Canvas>())
            if (c->IsActive()) root = c;
    return *root;
}

int32_t Canvas::renderOrder() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    // A parent exists here, because a canvas without one is a root and has already returned. The
    // recursion ends at the first canvas that overrides sorting or is the root.
    Canvas* above = FindFor(transform().parent()->gameObject());
    return above ? above->renderOrder() : sortingOrder;
}

Camera* Canvas::eventCamera() const {
    const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
    switch (root.renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root.worldCamera.TryGet();
        case RenderMode::WorldSpace:
            if (Camera* c = root.worldCamera.TryGet()) return c;
            return Camera::main();
    }
    return nullptr;
}

Rect Canvas::pixelRect() const {
    return Rect{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::ForceUpdateCanvases() {
    UISystem& ui = UISystem::Get();
    ui.UpdateCanvases();
    ui.RebuildDirtyLayouts();
}

void Canvas::OnEnable() {
    UISystem::Get().AddCanvas(*this);
    if (CanvasScaler* found = Scaler(); found && found->IsActive()) found->Handle();
    if (isRootCanvas()) UpdateRootRect();
}

void Canvas::OnDisable() {
    if (UISystem* ui = UISystem::Find()) ui->RemoveCanvas(*this);
}

void Canvas::UpdateRootRect() {
    if (renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = TryRectTransform();
    if (!rt) return;
    if (CanvasScaler* found = Scaler(); found && found->IsActive()) found->Handle();
    // A zero or negative factor would break the division below, so it counts as 1.
    float scale = scaleFactor > 0.0f ? scaleFactor : 1.0f;
    Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));

    // Written only when they differ, so an idle canvas does not mark its
    // transform changed every frame.
    if (rt->anchorMin() != Vector2(0.0f)) rt->SetAnchorMin(Vector2(0.0f));
    if (rt->anchorMax() != Vector2(0.0f)) rt->SetAnchorMax(Vector2(0.0f));
    if (rt->pivot() != Vector2(0.5f)) rt->SetPivot(Vector2(0.5f));
    if (rt->sizeDelta() != screen / scale) rt->SetSizeDelta(screen / scale);

    Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.TryGet() : nullptr;
    if (!camera) {
        // On a 1600 by 900 screen with a scale of 2 the canvas is 800 by 450 units, centred at
        // (800, 450), and its local scale of 2 makes it cover all 1600 by 900 pixels.
        if (rt->anchoredPosition() != screen * 0.5f) rt->SetAnchoredPosition(screen * 0.5f);
        if (rt->localPosition().z != 0.0f) rt->SetAnchoredPosition3D(Vector3(screen * 0.5f, 0.0f));
        if (rt->localRotation() != QuaternionIdentity()) rt->SetLocalRotation(QuaternionIdentity());
        if (rt->localScale() != Vector3(scale, scale, scale)) rt->SetLocalScale(Vector3(scale, scale, scale));
        return;
    }
    // In front of the camera, facing the way it looks, sized so that one
    // canvas unit covers `scale` pixels at that distance.
    float pixelHeight = static_cast<float>(std::max(1, camera->pixelHeight()));
    float viewHeight = camera->orthographic ? 2.0f * camera->orthographicSize
                                            : 2.0f * planeDistance * std::tan(camera->fieldOfView * 0.5f * kDeg2Rad);
    // With an orthographic size of 5, 1000 pixels of height and a scale of 2, the view is 10 high
    // and one canvas unit is 10 / 1000 * 2 = 0.02 world units. The 500 units of canvas height then
    // span exactly 10.
    float worldScale = viewHeight / pixelHeight * scale;
    Transform& cam = camera->transform();
    Vector3 position = cam.position() + cam.forward() * planeDistance;
    if (rt->position() != position) rt->SetPosition(position);
    if (rt->rotation() != cam.rotation()) rt->SetRotation(cam.rotation());
    if (rt->localScale() != Vector3(worldScale)) rt->SetLocalScale(Vector3(worldScale));
}

}  // namespace engine
