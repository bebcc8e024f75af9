#pragma once
// A scroll position in [0, 1] shown by a handle `size` long (the visible
// fraction), optionally snapped to `numberOfSteps` positions; dragging the
// handle moves it.

#include <cstdint>

#include "engine/core/object.h"
#include "engine/event/ui_event.h"
#include "engine/math.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    float value() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return sizeValue; }
    // Clamped to [0, 1].
    void SetSize(float value);
    int32_t numberOfSteps() const { return steps; }
    // 0 (or 1) for a continuous bar; negative values are refused.
    void SetNumberOfSteps(int32_t value);
    Direction direction() const { return dir; }
    void SetDirection(Direction value);

    Ref<RectTransform> handleRect;
    void SetHandleRect(RectTransform* rect);

    UIEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float Snap(float value) const;
    void UpdateVisuals();
    void DragTo(const PointerEventData& eventData);
    int axis() const { return dir == Direction::LeftToRight || dir == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return dir == Direction::RightToLeft || dir == Direction::TopToBottom; }

    float current = 0.0f;
    float sizeValue = 0.2f;
    int32_t steps = 0;
    Direction dir = Direction::LeftToRight;
    Vector2 offset{0.0f};
};

}  // namespace engine
