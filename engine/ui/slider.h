#pragma once
// A value between `minValue` and `maxValue` (whole numbers only, if asked),
// shown by a fill rect and a handle and set by pressing or dragging along the
// slider. Setting the value clamps it and invokes `onValueChanged` when it
// changed; SetValueWithoutNotify invokes nothing.

#include "engine/core/object.h"
#include "engine/event/ui_event.h"
#include "engine/math.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float minValue() const { return minimum; }
    void SetMinValue(float value);
    float maxValue() const { return maximum; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return whole; }
    void SetWholeNumbers(bool value);
    Direction direction() const { return dir; }
    void SetDirection(Direction value);

    float value() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    // Stretched from the start to the value.
    Ref<RectTransform> fillRect;
    // Placed at the value.
    Ref<RectTransform> handleRect;
    void SetFillRect(RectTransform* rect);
    void SetHandleRect(RectTransform* rect);

    UIEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int axis() const { return dir == Direction::LeftToRight || dir == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return dir == Direction::RightToLeft || dir == Direction::TopToBottom; }

    float minimum = 0.0f;
    float maximum = 1.0f;
    bool whole = false;
    float current = 0.0f;
    Direction dir = Direction::LeftToRight;
    // Where on the handle the press landed, so the handle does not jump under the finger.
    Vector2 offset{0.0f};
};

}  // namespace engine
