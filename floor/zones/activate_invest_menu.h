#pragma once
// The investment desk's zone; it does nothing when stood in.

#include "engine/core/object.h"
#include "floor/zones/interactable.h"
#include "floor/zones/investment_manager.h"

namespace game {

class ActivateInvestMenu : public Interactable {
public:
    engine::Ref<InvestmentManager> investmentManager;

    void Interact(PlayerManager& player) override;
    using Interactable::Interact;
};

}  // namespace game
