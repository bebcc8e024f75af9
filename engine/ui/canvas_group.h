#pragma once
// Fades and gates a whole subtree of UI: its alpha multiplies every graphic
// below it, `interactable` off makes the controls below it ignore presses,
// `blocksRaycasts` off lets touches pass through it to whatever lies behind.
// Groups combine down the hierarchy unless one ignores its parents' groups.

#include "engine/ui/raycast_filter.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class Transform;

class CanvasGroup : public UIBehaviour, public ICanvasRaycastFilter {
public:
    float alpha() const { return alphaValue; }
    // Clamped to [0, 1].
    void SetAlpha(float value);
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    // The combined values of the enabled groups on `transform` and above it.
    static float EffectiveAlpha(const Transform& transform);
    static bool GroupsAllowInteraction(const Transform& transform);
    static bool GroupsBlockRaycasts(const Transform& transform);

private:
    float alphaValue = 1.0f;
};

}  // namespace engine
