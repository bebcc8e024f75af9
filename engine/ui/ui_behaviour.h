#pragma once
// The base of the UI components: a behaviour on an object with a rect
// transform, told when that rectangle changes size and when its parent or
// canvas groups change. Subclasses that override OnEnable or OnDisable call
// the base version first: that is where a component joins and leaves the
// canvas, the layout pass and the event system.

#include "engine/core/component.h"

namespace engine {

class RectTransform;

class UIBehaviour : public Behaviour {
public:
    // The object's rect transform; std::logic_error on an object made with a plain one.
    RectTransform& rectTransform() const;
    RectTransform* TryRectTransform() const;

    // Whether the component takes part at all (active and enabled).
    virtual bool IsActive() const { return isActiveAndEnabled(); }

    // The rect changed size or pivot.
    virtual void OnRectTransformDimensionsChange() {}
    // The object moved under another parent.
    virtual void OnTransformParentChanged() {}
    // A canvas group on the object or above it changed its flags or alpha.
    virtual void OnCanvasGroupChanged() {}
};

}  // namespace engine
