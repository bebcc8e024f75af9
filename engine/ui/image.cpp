/*
 * Keeps the settings of sprite and texture pictures and derives their sizes. A setter stores its
 * value and marks the graphic dirty, and those that compare first skip this when nothing changes.
 * Size, aspect and texture queries on a sprite picture go through overrideSprite(), so an override
 * replaces the ordinary sprite in all of them.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Image::SetSprite(Ref<Sprite> value) {
    if (spriteValue == value) return;
    spriteValue = std::move(value);
    SetAllDirty();
}

void Image::SetOverrideSprite(Ref<Sprite> value) {
    if (overrideValue == value) return;
    overrideValue = std::move(value);
    SetAllDirty();
}

void Image::SetType(Type value) {
    if (typeValue == value) return;
    typeValue = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value) {
    if (method == value) return;
    method = value;
    // An origin valid for the old method may not exist for the new one: 3 fits a radial method but
    // not Horizontal. Callers therefore set the method first, then the origin.
    origin = 0;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int32_t value) {
    int32_t limit = method == FillMethod::Horizontal || method == FillMethod::Vertical ? 2 : 4;
    if (value < 0 || value >= limit)
        throw std::out_of_range("Fill origin " + std::to_string(value) + " does not exist for this fill method.");
    if (origin == value) return;
    origin = value;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    if (clockwise == value) return;
    clockwise = value;
    SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
    // NaN would otherwise pass the clamp and draw garbage.
    float clamped = std::isnan(value) ? 0.0f : Clamp01(value);
    // Compared after clamping, so 1.5 on a full image changes nothing.
    if (amount == clamped) return;
    amount = clamped;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    if (center == value) return;
    center = value;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (aspect == value) return;
    aspect = value;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // Keeps the multiplier positive; NaN also ends as 0.01, because std::max returns its first
    // argument when the comparison fails.
    ppuMultiplier = std::max(0.01f, value);
    SetVerticesDirty();
}

// A sprite density of 200 over a reference of 100 gives 2, so 64 sprite pixels take 32 units. A
// missing sprite or canvas counts as 100.
float Image::pixelsPerUnit() const {
    float spritePpu = 100.0f;
    if (Sprite* s = overrideSprite().TryGet()) spritePpu = s->pixelsPerUnit();
    float reference = 100.0f;
    if (Canvas* c = canvas()) reference = c->referencePixelsPerUnit;
    return spritePpu / reference;
}

void Image::SetNativeSize() {
    Sprite* s = overrideSprite().TryGet();
    if (!s) return;
    float ppu = pixelsPerUnit();
    Vector2 size = s->rect().size() / (ppu > 0.0f ? ppu : 1.0f);
    RectTransform& rt = rectTransform();
    // With both anchors together the size delta is the whole size, whatever the parent's size.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(size);
    SetAllDirty();
}

Rect Image::GetDrawingRect() const {
    Rect r = rectTransform().rect();
    Sprite* s = overrideSprite().TryGet();
    // Empty sides would lead to divisions by zero below.
    if (!aspect || !s || s->rect().width <= 0.0f || s->rect().height <= 0.0f || r.width <= 0.0f || r.height <= 0.0f)
        return r;
    float spriteRatio = s->rect().width / s->rect().height;
    float rectRatio = r.width / r.height;
    Vector2 pivot = rectTransform().pivot();
    // The wider sprite keeps the full width: 200x100 in a 100x100 rect gets height 50, and pivot
    // 0.5 leaves 25 units below it.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        return Rect{r.x, r.y + (r.height - h) * pivot.y, r.width, h};
    }
    float w = r.height * spriteRatio;
    return Rect{r.x + (r.width - w) * pivot.x, r.y, w, r.height};
}

Ref<Texture> Image::mainTexture() const {
    if (Sprite* s = overrideSprite().TryGet()) return Ref<Texture>(s->texture());
    return {};
}

float Image::preferredWidth() const {
    Sprite* s = overrideSprite().TryGet();
    return s ? s->rect().width / pixelsPerUnit() : 0.0f;
}

float Image::preferredHeight() const {
    Sprite* s = overrideSprite().TryGet();
    return s ? s->rect().height / pixelsPerUnit() : 0.0f;
}

void RawImage::SetTexture(Ref<Texture> value) {
    if (textureValue == value) return;
    textureValue = std::move(value);
    SetVerticesDirty();
    SetMaterialDirty();
}

void RawImage::SetUVRect(Rect value) {
    if (uv == value) return;
    uv = value;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    Texture* t = textureValue.TryGet();
    if (!t) return;
    RectTransform& rt = rectTransform();
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(Vector2(std::round(t->width() * uv.width), std::round(t->height() * uv.height)));
}

}  // namespace engine
