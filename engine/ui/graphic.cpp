/*
 * Keeps a graphic's colour, material and mask depth, and turns each change into a request for
 * later work. Geometry changes raise a counter, layout changes go to the layout rebuilder, and
 * material changes are queued with the UI system, which later leads to UpdateMaterial handing
 * material and texture to the canvas renderer. Enabling or reparenting recomputes the mask depth
 * and then requests all three.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Graphic::SetColor(Color value) {
    if (colorValue == value) return;
    colorValue = value;
    SetVerticesDirty();
}

Ref<Material> Graphic::material() const {
    if (materialValue) return materialValue;
    return defaultGraphicMaterial();
}

void Graphic::SetMaterial(Ref<Material> value) {
    if (materialValue == value) return;
    materialValue = std::move(value);
    SetMaterialDirty();
}

Ref<Material> Graphic::defaultGraphicMaterial() { return UISystem::Get().DefaultMaterial(); }

void Graphic::SetMaskable(bool value) {
    if (maskableValue == value) return;
    maskableValue = value;
    RecalculateMasking();
}

CanvasRenderer& Graphic::canvasRenderer() {
    if (auto* r = GetComponent<CanvasRenderer>()) return *r;
    return gameObject().AddComponent<CanvasRenderer>();
}

Canvas* Graphic::canvas() const { return Canvas::FindFor(gameObject()); }

// A const call cannot add the renderer, so a missing one counts as alpha 1. Colour, renderer and
// groups at 0.5 each give 0.125.
float Graphic::effectiveAlpha() const {
    auto* renderer = GetComponent<CanvasRenderer>();
    float rendererAlpha = renderer ? renderer->GetAlpha() : 1.0f;
    return colorValue.a * rendererAlpha * CanvasGroup::EffectiveAlpha(transform());
}

// Walks from the graphic to the root and fails on the first filter that rejects the point. The
// flags found on an object take effect only after all its components have been asked, so their
// order on the object does not matter.
bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    bool groupsIgnored = false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        bool sortingCanvas = false;
        bool ignoreParents = false;
        for (const auto& c : t->gameObject().Components()) {
            if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->IsActive() && canvas->overrideSorting)
                sortingCanvas = true;
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c.get());
            if (!filter) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->enabled()) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
                // Only canvas groups are skipped once a lower group ignores its parents; other
                // filters, such as masks, still have their say. The group that sets the flag is
                // itself still asked.
                if (groupsIgnored) continue;
                ignoreParents = ignoreParents || group->ignoreParentGroups;
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        groupsIgnored = groupsIgnored || ignoreParents;
        // Above a canvas that sorts on its own, nothing clips or gates it.
        if (sortingCanvas) break;
    }
    return true;
}

void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha) {
    CanvasRenderer& r = canvasRenderer();
    // Without useAlpha the renderer's present alpha survives and only the colour channels change.
    if (!useAlpha) target.a = r.GetAlpha();
    r.SetColor(target);
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { canvasRenderer().SetAlpha(alpha); }

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    if (RectTransform* rt = TryRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void Graphic::SetVerticesDirty() { ++vertices; }

// A request from a disabled graphic is dropped; OnEnable makes it again, so nothing is lost.
void Graphic::SetMaterialDirty() {
    if (isActiveAndEnabled()) UISystem::Get().MarkMaterialDirty(*this);
}

// The depth falls to 0 when the graphic is not maskable or not enabled. Otherwise masks are
// counted only up to the canvas that sorts on its own.
void Graphic::RecalculateMasking() {
    int32_t depth = 0;
    if (maskableValue && isActiveAndEnabled()) {
        Transform* stopAfter = MaskUtilities::FindRootSortOverrideCanvas(transform());
        depth = MaskUtilities::GetStencilDepth(transform(), stopAfter);
    }
    if (depth != stencil) {
        stencil = depth;
    }
    SetMaterialDirty();
}

void Graphic::UpdateMaterial() {
    // The graphic may have been disabled between the request and this update.
    if (!IsActive()) return;
    canvasRenderer().SetMaterial(materialForRendering(), mainTexture());
}

void Graphic::OnEnable() {
    canvasRenderer();
    RecalculateMasking();
    SetAllDirty();
}

void Graphic::OnDisable() {
    SetLayoutDirty();
    // Uses GetComponent rather than canvasRenderer(), which would add a renderer just to clear it.
    if (auto* r = GetComponent<CanvasRenderer>()) r->Clear();
}

void Graphic::OnRectTransformDimensionsChange() { SetVerticesDirty(); }

void Graphic::OnTransformParentChanged() {
    RecalculateMasking();
    SetAllDirty();
}

}  // namespace engine
