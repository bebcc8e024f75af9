#pragma once
// A pressable button: a click on it, while it and its canvas groups are
// interactable, invokes `onClick`.

#include "engine/event/ui_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks from code, as a tap would (nothing when not interactable).
    void Press();
};

}  // namespace engine
