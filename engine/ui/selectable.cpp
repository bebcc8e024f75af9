/*
 * Tracks whether a pointer is over or holding a control and fades the target graphic to the
 * matching colour. The pointer handlers and setters change a flag, then call UpdateVisualState,
 * which works the state out afresh from the flags and the canvas groups. No state is stored, so
 * whatever alters an input must ask for that update.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    if (interactableValue == value) return;
    interactableValue = value;
    UpdateVisualState();
}

bool Selectable::IsInteractable() const {
    return interactableValue && CanvasGroup::GroupsAllowInteraction(transform());
}

// The order is the priority: a disabled control looks disabled even while held, and a held one
// looks pressed even after the pointer slides off it.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown) return SelectionState::Pressed;
    if (pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateVisualState() {
    if (transition != Transition::ColorTint) return;
    Graphic* graphic = targetGraphic.TryGet();
    if (!graphic) return;
    Color tint = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal: tint = colors.normalColor; break;
        case SelectionState::Highlighted: tint = colors.highlightedColor; break;
        case SelectionState::Pressed: tint = colors.pressedColor; break;
        case SelectionState::Selected: tint = colors.selectedColor; break;
        case SelectionState::Disabled: tint = colors.disabledColor; break;
    }
    graphic->CrossFadeColor(tint * colors.colorMultiplier, colors.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    pointerDown = true;
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
    UpdateVisualState();
}

// Has no interactable check, unlike the press, so a control disabled while held still lets go of
// its pressed flag.
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown = false;
    UpdateVisualState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside = true;
    UpdateVisualState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside = false;
    UpdateVisualState();
}

void Selectable::OnEnable() {
    // A graphic assigned beforehand is kept; otherwise the one on the same object is used.
    if (!targetGraphic)
        if (auto* g = GetComponent<Graphic>()) targetGraphic = Ref<Graphic>(g);
    UpdateVisualState();
}

// Drops the pointer flags so that a control disabled mid-press does not come back pressed;
// OnEnable then refreshes the tint.
void Selectable::OnDisable() {
    pointerDown = false;
    pointerInside = false;
}

void Selectable::OnCanvasGroupChanged() { UpdateVisualState(); }

}  // namespace engine
