/*
 * Keeps a scroll position as an unsnapped number, hands it out snapped to the steps, and mirrors
 * it in the anchors of the handle. Setters and drags both end in Set, which stores the position,
 * moves the handle through UpdateVisuals and then notifies listeners. A drag runs in two stages:
 * OnBeginDrag records where the handle was caught, and each OnDrag turns the pointer position into
 * a value using that offset.
 */
#include "engine/ui/scrollbar.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// With 5 steps the stops are 0, 0.25, 0.5, 0.75 and 1: 0.3 * 4 = 1.2 rounds to 1, giving 0.25. The
// steps > 1 test also keeps a single step from dividing by zero.
float Scrollbar::Snap(float v) const {
    v = std::isnan(v) ? 0.0f : Clamp01(v);
    if (steps > 1) v = std::round(v * static_cast<float>(steps - 1)) / static_cast<float>(steps - 1);
    return v;
}

float Scrollbar::value() const { return Snap(current); }
void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::Set(float v, bool notify) {
    // Snapped values are compared, so with 5 steps a move from 0.26 to 0.3 stays at 0.25 and
    // raises no event. The handle is already in place when listeners run.
    float before = value();
    current = std::isnan(v) ? 0.0f : Clamp01(v);
    float after = value();
    UpdateVisuals();
    if (notify && after != before) onValueChanged.Invoke(after);
}

void Scrollbar::SetSize(float v) {
    sizeValue = std::isnan(v) ? 0.0f : Clamp01(v);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int32_t v) {
    if (v < 0) throw std::invalid_argument("A scrollbar cannot have " + std::to_string(v) + " steps.");
    steps = v;
    Set(current, true);
}

void Scrollbar::SetDirection(Direction v) {
    dir = v;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.TryGet();
    if (!handle) return;
    int a = axis();
    // The handle travels only the part of the track it does not cover. Value 0.5 with size 0.2
    // gives movement 0.4 and anchors 0.4 to 0.6; at value 0.25 a reversed bar gets 0.6 to 0.8. The
    // other axis stays stretched from 0 to 1.
    float movement = Clamp01(value()) * (1.0f - sizeValue);
    Vector2 lo(0.0f);
    Vector2 hi(1.0f);
    if (reversed()) {
        lo[a] = 1.0f - movement - sizeValue;
        hi[a] = 1.0f - movement;
    } else {
        lo[a] = movement;
        hi[a] = movement + sizeValue;
    }
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
}

void Scrollbar::DragTo(const PointerEventData& eventData) {
    RectTransform* handle = handleRect.TryGet();
    RectTransform* area = handle ? handle->parentRectTransform() : nullptr;
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position,
                                                                  eventData.pressEventCamera.TryGet(), local))
        return;
    Rect r = area->rect();
    int a = axis();
    // The handle's centre follows the finger (less where on the handle it
    // was caught) between the two ends of its travel.
    float handleLength = r.size()[a] * sizeValue;
    float travel = r.size()[a] - handleLength;
    // A handle as long as the track has nowhere to go, and the division below needs a positive
    // travel.
    if (travel <= 0.0f) return;
    float centre = local[a] - offset[a];
    // On a track 200 long with size 0.2, the handle is 40 and the travel 160, so a centre 100 from
    // the start gives (100 - 20) / 160 = 0.5.
    float n = Clamp01((centre - r.position()[a] - handleLength * 0.5f) / travel);
    SetValue(reversed() ? 1.0f - n : n);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable()) return;
    Selectable::OnPointerDown(eventData);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable()) return;
    // Stays zero when the press missed the handle, so the first OnDrag centres the handle on the
    // pointer. The press position is used because the pointer may have moved since.
    offset = Vector2(0.0f);
    RectTransform* handle = handleRect.TryGet();
    Vector2 local;
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.pressPosition,
                                                                     eventData.pressEventCamera.TryGet()) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.pressPosition,
                                                                 eventData.pressEventCamera.TryGet(), local))
        offset = local - handle->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable()) return;
    DragTo(eventData);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine
