#pragma once
// The shop's zone on the floor: standing in it opens the upgrade shop.

#include "floor/zones/interactable.h"

namespace game {

class ActivateShopMenu : public Interactable {
public:
    void Interact(PlayerManager& player) override;
    using Interactable::Interact;
};

}  // namespace game
