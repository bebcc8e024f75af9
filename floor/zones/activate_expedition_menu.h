#pragma once
// The expedition desk's zone: standing in it opens the expedition panel
// afresh.

#include "floor/zones/interactable.h"

namespace game {

class ActivateExpeditionMenu : public Interactable {
public:
    void Interact(PlayerManager& player) override;
    using Interactable::Interact;
};

}  // namespace game
