#pragma once
// A canvas: the root of a tree of UI objects and how it reaches the screen.
// A screen-space overlay canvas covers the screen and its world units are
// pixels; a screen-space camera canvas sits `planeDistance` in front of its
// camera and fills its view; a world-space canvas is placed like any object
// and is hit through its camera's rays. A root screen-space canvas's rect is
// the screen size divided by `scaleFactor` (set by a canvas scaler), updated
// every frame and by ForceUpdateCanvases. A nested canvas with
// `overrideSorting` sorts by its own `sortingOrder`. A new canvas starts as
// a screen overlay and takes the screen's rect when enabled: a world-space
// canvas is placed and sized after its render mode is set.

#include <cstdint>

#include "engine/core/object.h"
#include "engine/rect.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class Camera;
class CanvasScaler;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public UIBehaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    int32_t sortingOrder = 0;
    bool overrideSorting = false;
    // Canvas units per pixel, for screen-space root canvases.
    float scaleFactor = 1.0f;
    float referencePixelsPerUnit = 100.0f;

    // No enabled canvas above this one.
    bool isRootCanvas() const;
    // The root of this canvas's tree (itself for a root).
    Canvas& rootCanvas();
    // The order this canvas sorts by: its own with override or at the root, else its parent canvas's.
    int32_t renderOrder() const;
    // The camera that events and conversions use: none for an overlay (and for
    // a camera canvas without a camera); the world camera, else the main
    // camera, for a world-space canvas.
    Camera* eventCamera() const;
    // The screen in pixels.
    Rect pixelRect() const;

    // Brings every root canvas in line with the screen and its scaler now.
    static void ForceUpdateCanvases();
    // The nearest enabled canvas on the object or above it.
    static Canvas* FindFor(const GameObject& object);

    void OnEnable() override;
    void OnDisable() override;

    // Called by the UI each frame for root canvases.
    void UpdateRootRect();

private:
    // The scaler on this object, searched again only after a component was
    // added or destroyed (the root rect is laid out twice a frame).
    CanvasScaler* Scaler() const;

    mutable uint64_t rootCheckedAt = 0;  // GameObject::StateVersion of the last search
    mutable bool root = true;
    mutable uint64_t scalerCheckedAt = 0;  // GameObject::HierarchyVersion of the last search
    mutable CanvasScaler* scaler = nullptr;
};

}  // namespace engine
