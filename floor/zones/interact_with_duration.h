#pragma once
// A timed interaction: entering (or stopping in) the zone holds the player
// while a radial timer fills; when it completes the zone runs its callbacks.
// A touch that releases the player cancels it.

#include "engine/core/object.h"
#include "engine/event/ui_event.h"
#include "floor/zones/interactable.h"

namespace game {

class PanelTimer;

class InteractWithDuration : public Interactable {
public:
    float duration = 0.0f;
    engine::Ref<PanelTimer> panelTimer;
    engine::UIEvent<> onComplete;

    // Only the single step: such zones are InteractOnEnter or InteractOnStop.
    void Interact(PlayerManager& player) override;
    using Interactable::Interact;

    virtual void CancelInteraction();
    virtual void StartInteractionDuration(PlayerManager& player);
    virtual void OnInteractionComplete();
};

}  // namespace game
