/*
 * Maps a number in a range to a fraction along the slider and back. Setters and drags pass through
 * Set, which clamps, stores, redraws and notifies, in that order. UpdateVisuals writes the
 * fraction into the anchors of the fill and the handle, while UpdateDrag reads a fraction from the
 * pointer and feeds it to SetNormalizedValue. The offset taken in OnPointerDown is used by the
 * drags that follow.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Slider::ClampValue(float v) const {
    // NaN has to be replaced here: it would pass through comparisons and, never being equal to
    // itself, defeat the unchanged test in Set.
    if (std::isnan(v)) v = minimum;
    // The limits may be given in descending order, such as 10 to 0, so they are sorted before
    // clamping.
    float lo = std::min(minimum, maximum);
    float hi = std::max(minimum, maximum);
    v = Clamp(v, lo, hi);
    if (whole) v = static_cast<float>(RoundToEven(v));
    return v;
}

float Slider::value() const { return whole ? static_cast<float>(RoundToEven(current)) : current; }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    float next = ClampValue(v);
    if (current == next) return;
    current = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(next);
}

float Slider::normalizedValue() const {
    // Equal limits leave no span to divide by, so the fraction is taken as 0.
    if (Approximately(minimum, maximum)) return 0.0f;
    return InverseLerp(minimum, maximum, value());
}

void Slider::SetNormalizedValue(float v) { SetValue(Lerp(minimum, maximum, v)); }

void Slider::SetMinValue(float v) {
    if (minimum == v) return;
    minimum = v;
    Set(current, true);
    // Set returns early when the value itself survives, yet its fraction may have moved: 0.5 in 0
    // to 1 sits at 0.5, but at 0.25 once the maximum is 2. The same holds for SetMaxValue.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (maximum == v) return;
    maximum = v;
    Set(current, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    if (whole == v) return;
    whole = v;
    Set(current, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction v) {
    if (dir == v) return;
    dir = v;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.TryGet()) {
        Vector2 lo(0.0f);
        Vector2 hi(1.0f);
        if (reversed())
            lo[a] = 1.0f - n;
        else
            hi[a] = n;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect.TryGet()) {
        // Only the slider's axis is overwritten, so the handle keeps its own anchors across it.
        // Both anchors meet at the value, unlike the fill, which spans from the starting end to
        // it.
        Vector2 lo = handle->anchorMin();
        Vector2 hi = handle->anchorMax();
        lo[a] = hi[a] = reversed() ? 1.0f - n : n;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The rect the handle (else the fill) moves in, else the slider itself.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.TryGet()) area = h->parentRectTransform();
    if (!area)
        if (RectTransform* f = fillRect.TryGet()) area = f->parentRectTransform();
    if (!area) area = TryRectTransform();
    if (!area) return;
    Rect r = area->rect();
    int a = axis();
    // Guards the division below against an area with no length.
    if (r.size()[a] <= 0.0f) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position,
                                                                  eventData.pressEventCamera.TryGet(), local))
        return;
    // The area's position is its lower corner relative to its pivot. With a length of 200 starting
    // at -100, a local 50 gives (50 + 100) / 200 = 0.75, or 0.25 when reversed; in a range of 0 to
    // 10 that sets 7.5 or 2.5.
    float n = Clamp01((local[a] - offset[a] - r.position()[a]) / r.size()[a]);
    SetNormalizedValue(reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable()) return;
    Selectable::OnPointerDown(eventData);
    offset = Vector2(0.0f);
    RectTransform* handle = handleRect.TryGet();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position,
                                                                     eventData.pressEventCamera.TryGet())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position,
                                                                     eventData.pressEventCamera.TryGet(), local))
            offset = local;
        // Catching the handle leaves the value alone until a drag moves it. A press elsewhere goes
        // on to UpdateDrag with a zero offset, and the value jumps there at once.
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly instead of through Set, so enabling the slider never invokes
    // onValueChanged.
    current = ClampValue(current);
    UpdateVisuals();
}

}  // namespace engine
