#pragma once
// The expedition desk's zone: standing in it opens the expedition panel
// afresh.

#include <functional>

#include "floor/interactable.h"

namespace game {

class ActivateExpeditionMenu : public Interactable {
public:
    // How the zone reopens the expedition panel (deactivate, then show);
    // the panel binds itself here.
    static inline std::function<void()> reopenExpeditionPanel;

    void Interact(PlayerManager& player) override;
    using Interactable::Interact;
};

}  // namespace game
