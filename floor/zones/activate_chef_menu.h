#pragma once
// The chef's zone: standing in it opens the chef's offer. The zone comes and
// goes with the chef: Show when he reaches his station, Hide when he leaves.

#include "floor/zones/interactable.h"

namespace game {

class ActivateChefMenu : public Interactable {
public:
    void Interact(PlayerManager& player) override;
    using Interactable::Interact;

    // Activate or deactivate the zone's parent object.
    void Show();
    void Hide();
};

}  // namespace game
