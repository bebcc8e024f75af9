#pragma once
// The transform of a UI object: a rectangle placed in its parent's rectangle
// by two anchors (fractions of the parent rect), a pivot (a fraction of its
// own rect), an anchored position (the pivot's offset from the anchors'
// reference point) and a size delta (how much larger than the span between
// the anchors it is). The local position follows from these; when the
// parent's rectangle changes size the children keep their anchored position
// and move with their anchors, as a resized panel expects its contents to.

#include <array>
#include <string>

#include "engine/core/transform.h"
#include "engine/math.h"
#include "engine/ray.h"
#include "engine/rect.h"

namespace engine {

class Camera;
class GameObject;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;

    Vector2 anchorMin() const { return minAnchor; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return maxAnchor; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return pivotValue; }
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 value);
    Vector2 sizeDelta() const { return delta; }
    void SetSizeDelta(Vector2 value);
    // The lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    // Lower-left, upper-left, upper-right, lower-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;
    std::array<Vector3, 4> WorldCorners() const;

    // Makes the rect `size` wide (or high) whatever the anchors span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rect to one edge of the parent, `inset` from it, `size` across.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's rect transform, or nullptr at a root or under a plain transform.
    RectTransform* parentRectTransform() const;

protected:
    void OnHierarchyChanged() override;

private:
    // Catches up with a move made through the plain Transform API (a tween,
    // SetPosition): the anchored position is what the local position says.
    void SyncAnchored() const;
    void PlaceFromAnchored();
    Vector2 AnchorReference(const Rect& parent) const;
    Rect ParentRect() const;
    // Runs an edit of the fields and brings the position, the children and
    // the layouts in line with it.
    template <class Edit>
    void Change(Edit&& edit);
    void AttachTo(const Rect& parent);
    void ParentRectChanged(const Rect& parent);
    void DimensionsChanged();

    Vector2 minAnchor{0.5f, 0.5f};
    Vector2 maxAnchor{0.5f, 0.5f};
    Vector2 pivotValue{0.5f, 0.5f};
    Vector2 delta{100.0f, 100.0f};
    // The parent rect the local position was laid out against, and the
    // transform it belonged to (to notice a new parent).
    Rect parentSeen;
    Transform* attachedParent = nullptr;
    mutable Vector2 anchored{0.0f};
    mutable Vector2 writtenLocal{0.0f};
};

namespace ui {

// A new UI object (with a rect transform) in the active scene, under `parent` when given.
GameObject& CreateUIObject(std::string name, Transform* parent = nullptr);
// The object's rect transform; std::invalid_argument when it has a plain one.
RectTransform& RectOf(GameObject& object);

}  // namespace ui

// Conversions between screen points and rect transforms. `camera` is the
// canvas's event camera: nullptr for a screen-space overlay canvas, whose
// world units are screen pixels.
class RectTransformUtility {
public:
    // The ray that a screen point casts into the canvas.
    static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
    // Where the screen point meets the rect's plane, in world space; false
    // when the ray runs parallel to the plane or the plane is behind it.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
    // The same in the rect's local space (relative to its pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace engine
