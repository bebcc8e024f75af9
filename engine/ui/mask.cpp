/*
 * Tests touches against masks, counts the stencil levels above a transform and finds the canvas or
 * rectangle mask that governs a graphic. Turning a mask on or off tells the maskable components
 * below to recompute; they can then query the walks up the parent chain here. Those walks keep no
 * cache, so they reflect the hierarchy at the time of the call.
 */
#include "engine/ui/mask.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/maskable.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Mask::SetShowMaskGraphic(bool value) {
    if (showGraphic == value) return;
    showGraphic = value;
    // Children are not notified, because MaskEnabled and the stencil depth do not depend on this
    // flag.
    if (Graphic* g = graphic()) g->SetMaterialDirty();
}

Graphic* Mask::graphic() const { return GetComponent<Graphic>(); }

bool Mask::MaskEnabled() const {
    Graphic* g = graphic();
    return IsActive() && g && g->IsActive();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    // A disabled mask refuses nothing. An enabled one tests its rect, not the shape of its
    // graphic.
    if (!isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

void Mask::OnEnable() {
    // The mask's own graphic is marked here because the notification below skips the mask's
    // object.
    if (Graphic* g = graphic()) g->SetMaterialDirty();
    MaskUtilities::NotifyStencilStateChanged(*this);
}

void Mask::OnDisable() {
    if (Graphic* g = graphic()) g->SetMaterialDirty();
    MaskUtilities::NotifyStencilStateChanged(*this);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return true;
    Vector2 local;
    const RectTransform& rt = rectTransform();
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local)) return false;
    Rect r = rt.rect();
    // Padding moves each edge inwards: with x from -50 to 50, padding.x 10 and padding.z 5, hits
    // from -40 to 45 pass, both ends included.
    return local.x >= r.xMin() + padding.x && local.x <= r.xMax() - padding.z && local.y >= r.yMin() + padding.y &&
           local.y <= r.yMax() - padding.w;
}

void RectMask2D::OnEnable() { MaskUtilities::NotifyStencilStateChanged(*this); }
void RectMask2D::OnDisable() { MaskUtilities::NotifyStencilStateChanged(*this); }

int32_t MaskUtilities::GetStencilDepth(const Transform& transform, const Transform* stopAfter) {
    int32_t depth = 0;
    if (&transform == stopAfter) return depth;
    for (const Transform* t = transform.parent(); t; t = t->parent()) {
        for (Mask* m : t->gameObject().GetComponents<Mask>())
            if (m->MaskEnabled()) {
                ++depth;
                // One object adds at most one level, however many masks it carries.
                break;
            }
        // Tested after counting, so a mask on `stopAfter` itself is included. A null `stopAfter`
        // lets the walk reach the top of the hierarchy.
        if (t == stopAfter) break;
    }
    return depth;
}

Transform* MaskUtilities::FindRootSortOverrideCanvas(const Transform& start) {
    Transform* found = nullptr;
    for (Transform* t = const_cast<Transform*>(&start); t; t = t->parent()) {
        for (Canvas* c : t->gameObject().GetComponents<Canvas>()) {
            if (!c->IsActive()) continue;
            // Overwritten on the way up, so without an overriding canvas the highest active one
            // remains.
            found = t;
            if (c->overrideSorting) return found;
        }
    }
    return found;
}

void MaskUtilities::NotifyStencilStateChanged(Component& mask) {
    GameObject& owner = mask.gameObject();
    for (IMaskable* m : owner.GetComponentsInChildren<IMaskable>(false)) {
        auto* c = dynamic_cast<Component*>(m);
        // A mask does not count towards the depth of its own object, so components there have
        // nothing to recompute.
        if (c && &c->gameObject() == &owner) continue;
        m->RecalculateMasking();
    }
}

RectMask2D* MaskUtilities::GetRectMaskForClippable(const Graphic& graphic) {
    for (const Transform* t = &graphic.transform(); t; t = t->parent())
        for (RectMask2D* m : t->gameObject().GetComponents<RectMask2D>())
            if (m->IsActive()) return m;
    return nullptr;
}

}  // namespace engine
