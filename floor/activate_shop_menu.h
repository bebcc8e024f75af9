#pragma once
// The shop's zone on the floor: standing in it opens the upgrade shop.

#include <functional>

#include "floor/interactable.h"

namespace game {

class ActivateShopMenu : public Interactable {
public:
    // How the zone opens the shop panel; the panel binds itself here.
    static inline std::function<void()> showShop;

    void Interact(PlayerManager& player) override;
    using Interactable::Interact;
};

}  // namespace game
