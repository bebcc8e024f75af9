/*
 * Derives a rect's size and local position from its anchors, pivot, size delta and anchored
 * position within the parent's rect. Setters go through Change, which takes in any direct move,
 * edits, places the transform again and reports a changed rect. The parent's rect is cached in
 * parentSeen and refreshed through AttachTo when the parent resizes or the hierarchy changes. A
 * resize travels down to the children first, then reaches the behaviours on the object and finally
 * the layout queue. The utilities at the end convert between screen, world and local points.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

namespace {

// How far in front of the overlay a screen ray starts: far enough to pass
// through anything a screen-space canvas holds.
constexpr float kOverlayRayStart = 100000.0f;

}  // namespace

// ---- reading ----

RectTransform* RectTransform::parentRectTransform() const { return dynamic_cast<RectTransform*>(parent()); }

Rect RectTransform::ParentRect() const {
    const RectTransform* p = parentRectTransform();
    return p ? p->rect() : Rect{};
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // The reference point lies between the anchors at the pivot's fraction. With a parent starting
    // at -100 and 200 wide, anchors 0 and 1 and pivot 0.5, it is -100 + 200 * 0.5 = 0.
    Vector2 anchor = minAnchor + (maxAnchor - minAnchor) * pivotValue;
    return parentRect.position() + parentRect.size() * anchor;
}

void RectTransform::SyncAnchored() const {
    Vector2 local(localPosition());
    // A difference means the local position was set directly since the last placement. The
    // anchored position is then worked out backwards from it, lazily, on the next read or edit.
    if (local == writtenLocal) return;
    anchored = local - AnchorReference(parentSeen);
    writtenLocal = local;
}

Vector2 RectTransform::anchoredPosition() const {
    SyncAnchored();
    return anchored;
}

Vector3 RectTransform::anchoredPosition3D() const { return Vector3(anchoredPosition(), localPosition().z); }

// The distance of the lower left corner from the minimum anchor; offsetMax is that of the upper
// right corner from the maximum anchor. Anchored 10, delta 40 and pivot 0.5 give -10 and 30.
Vector2 RectTransform::offsetMin() const { return anchoredPosition() - delta * pivotValue; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + delta * (Vector2(1.0f) - pivotValue); }

Rect RectTransform::rect() const {
    // The anchors claim a share of the parent and delta adds to it: parent width 200, anchors 0
    // and 1 and delta -20 give 180. The origin is the pivot, so with pivot 0.5 x starts at -90.
    Vector2 size = parentSeen.size() * (maxAnchor - minAnchor) + delta;
    return Rect{-pivotValue.x * size.x, -pivotValue.y * size.y, size.x, size.y};
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    // The order is lower left, upper left, upper right, lower right; GetWorldCorners keeps it.
    Rect r = rect();
    corners[0] = Vector3(r.xMin(), r.yMin(), 0.0f);
    corners[1] = Vector3(r.xMin(), r.yMax(), 0.0f);
    corners[2] = Vector3(r.xMax(), r.yMax(), 0.0f);
    corners[3] = Vector3(r.xMax(), r.yMin(), 0.0f);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    Matrix4x4 m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) corners[i] = Vector3(m * Vector4(corners[i], 1.0f));
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    std::array<Vector3, 4> corners;
    GetWorldCorners(corners.data());
    return corners;
}

// ---- writing ----

void RectTransform::PlaceFromAnchored() {
    Vector2 local = AnchorReference(parentSeen) + anchored;
    // Recorded so that SyncAnchored does not mistake this placement for a direct move.
    writtenLocal = local;
    SetLocalPosition(Vector3(local, localPosition().z));
}

template <class Edit>
void RectTransform::Change(Edit&& edit) {
    // Must come first: the placement below overwrites the local position, and a direct move not
    // yet taken in would be lost.
    SyncAnchored();
    Rect before = rect();
    edit();
    PlaceFromAnchored();
    // A plain move leaves rect() as it was and notifies nobody. A new pivot does count for a rect
    // with a size, since its origin shifts.
    if (rect() != before) DimensionsChanged();
}

void RectTransform::SetAnchorMin(Vector2 value) {
    Change([&] { minAnchor = value; });
}
void RectTransform::SetAnchorMax(Vector2 value) {
    Change([&] { maxAnchor = value; });
}
void RectTransform::SetPivot(Vector2 value) {
    Change([&] { pivotValue = value; });
}
void RectTransform::SetAnchoredPosition(Vector2 value) {
    Change([&] { anchored = value; });
}
void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    Change([&] { anchored = Vector2(value); });
    // Change keeps the old z, so the new one is written afterwards, next to the x and y it has
    // just placed.
    Vector3 local = localPosition();
    SetLocalPosition(Vector3(local.x, local.y, value.z));
}
void RectTransform::SetSizeDelta(Vector2 value) {
    Change([&] { delta = value; });
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Moves the lower left corner and leaves the upper right one in place. From anchored 0, delta
    // 100 and pivot 0.5, setting -30 gives shift 20, delta 80 and anchored 10, so offsetMax stays
    // 50.
    Change([&] {
        Vector2 shift = value - (anchored - delta * pivotValue);
        delta -= shift;
        anchored += shift * (Vector2(1.0f) - pivotValue);
    });
}

void RectTransform::SetOffsetMax(Vector2 value) {
    // The mirror case holds the lower left corner. From the same start, setting 70 gives shift 20,
    // delta 120 and anchored 10, so offsetMin stays -50.
    Change([&] {
        Vector2 shift = value - (anchored + delta * (Vector2(1.0f) - pivotValue));
        delta += shift;
        anchored += shift * pivotValue;
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    // Solves the size formula of rect() for delta: for size 150 in a parent 200 wide with anchors
    // 0 and 0.5, delta is 150 - 100 = 50.
    Change([&] { delta[i] = size - parentSeen.size()[i] * (maxAnchor[i] - minAnchor[i]); });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool farEdge = edge == Edge::Top || edge == Edge::Right;
    Change([&] {
        float anchor = farEdge ? 1.0f : 0.0f;
        minAnchor[axis] = anchor;
        maxAnchor[axis] = anchor;
        delta[axis] = size;
        // The inset counts inwards from the chosen edge, hence the minus sign at the far ones.
        // Inset 10, size 100 and pivot 0.5 give -60 from the right and 60 from the left.
        anchored[axis] = farEdge ? -inset - size * (1.0f - pivotValue[axis]) : inset + size * pivotValue[axis];
    });
}

// ---- the hierarchy ----

void RectTransform::AttachTo(const Rect& parentRect) {
    // Callers must have taken in a direct move beforehand, because the placement here goes by the
    // stored anchored position.
    Rect before = rect();
    parentSeen = parentRect;
    attachedParent = parent();
    PlaceFromAnchored();
    if (rect() != before) DimensionsChanged();
}

void RectTransform::ParentRectChanged(const Rect& parentRect) {
    // Has to run while parentSeen still holds the old rect, against which the local position was
    // made.
    SyncAnchored();
    AttachTo(parentRect);
}

void RectTransform::DimensionsChanged() {
    Rect mine = rect();
    // Children update first, so a behaviour told below finds them already fitted. Each child
    // passes the change on only if its own rect changed.
    for (Transform* child : Children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->ParentRectChanged(mine);
    // Copy: a handler may add components.
    auto behaviours = gameObject().GetComponents<UIBehaviour>();
    for (UIBehaviour* b : behaviours) b->OnRectTransformDimensionsChange();
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::OnHierarchyChanged() {
    // Either this object moved under another parent...
    if (attachedParent != parent()) {
        // The layout left behind has one child fewer to arrange.
        if (auto* old = dynamic_cast<RectTransform*>(attachedParent)) LayoutRebuilder::MarkLayoutForRebuild(*old);
        // A move that kept the world pose changed the local position; one that
        // did not keeps the anchored position, so the rect sits at its anchors
        // in the new parent.
        Rect newParent = ParentRect();
        Vector2 local(localPosition());
        if (local != writtenLocal) {
            // SyncAnchored would not do here, because it measures against parentSeen, which still
            // describes the old parent.
            anchored = local - AnchorReference(newParent);
            writtenLocal = local;
        }
        // Also records the new parent, so this branch does not run again for the same move.
        AttachTo(newParent);
        auto behaviours = gameObject().GetComponents<UIBehaviour>();
        for (UIBehaviour* b : behaviours) b->OnTransformParentChanged();
        if (RectTransform* p = parentRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*p);
    }
    // ...or its own children changed: new ones learn their parent rect.
    Rect mine = rect();
    for (Transform* child : Children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (rt && rt->attachedParent != this) rt->AttachTo(mine);
    }
    // Queued even if no rect changed, since the number or order of children may have.
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

// ---- helpers ----

namespace ui {

GameObject& CreateUIObject(std::string name, Transform* parent) {
    // The RectTransform is handed over at creation, so the object has one from the start and
    // RectOf succeeds on it.
    return GameObject::Create(std::move(name), parent, std::make_unique<RectTransform>());
}

RectTransform& RectOf(GameObject& object) {
    auto* rt = dynamic_cast<RectTransform*>(&object.transform());
    if (!rt) throw std::invalid_argument("'" + object.name() + "' has no RectTransform; make UI objects with ui::CreateUIObject.");
    return *rt;
}

}  // namespace ui

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
    if (camera) return camera->ScreenPointToRay(screenPoint);
    // Without a camera, screen pixels serve as world x and y, and the ray runs straight along +z.
    return Ray(Vector3(screenPoint, -kOverlayRayStart), Vector3(0.0f, 0.0f, 1.0f));
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    Ray ray = ScreenPointToRay(camera, screenPoint);
    Vector3 normal = rect.rotation() * Vector3(0.0f, 0.0f, -1.0f);
    float facing = Dot(ray.direction, normal);
    // The ray is nearly parallel to the plane, so there is no usable hit and the division would
    // blow up.
    if (std::abs(facing) < 1e-6f) return false;
    // The sign of the normal cancels out, so a rect is hit from behind as well. For an overlay
    // rect at z 0 facing the ray it is -100000 / -1 = 100000.
    float distance = Dot(rect.position() - ray.origin, normal) / facing;
    if (distance < 0.0f) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // Measured from the pivot, like rect(). On failure above, `localPoint` is left untouched.
    localPoint = Vector2(rect.InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    Rect r = rect.rect();
    // Inclusive on every edge, so a point on a shared border hits both rects
    // rather than neither.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera) return Vector2(camera->WorldToScreenPoint(worldPoint));
    // The inverse of the overlay case in ScreenPointToRay: x and y already are pixels.
    return Vector2(worldPoint);
}

}  // namespace engine
