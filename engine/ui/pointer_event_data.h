#pragma once
// What the event system knows about one finger while it is down: where it
// is and was pressed, which objects it entered, pressed and drags, and what
// lies under it now. Handlers receive it with every pointer event.

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/math.h"

namespace engine {

class Camera;
class GameObject;
class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    float distance = 0.0f;
    Vector3 worldPosition{0.0f};
    Vector3 worldNormal{0.0f, 0.0f, -1.0f};
    Vector2 screenPosition{0.0f};
    int32_t sortingOrder = 0;
    int32_t depth = 0;
    // The camera of the hit canvas (none for a screen overlay).
    Ref<Camera> eventCamera;

    bool isValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData {
public:
    int32_t pointerId = 0;
    Vector2 position{0.0f};
    // Movement since the last frame, in pixels.
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};

    // The object under the finger that received enter (and its ancestors, in `hovered`).
    Ref<GameObject> pointerEnter;
    std::vector<Ref<GameObject>> hovered;
    // The object that took the press (its down handler, else its click handler).
    Ref<GameObject> pointerPress;
    // The object hit when the finger went down, whether or not it took the press.
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // Whether releasing over the pressed object clicks it; a drag clears it.
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int32_t clickCount = 0;
    float clickTime = 0.0f;

    // The cameras of the canvases hit when entering and pressing (none for overlays).
    Ref<Camera> enterEventCamera;
    Ref<Camera> pressEventCamera;

    bool used = false;
    void Use() { used = true; }
    void Reset() { used = false; }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace engine
