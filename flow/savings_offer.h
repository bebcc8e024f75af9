#pragma once
// What the offline check asks of the savings panel: offer the income
// earned while the game was closed. The panel answers it and, on the
// player's choice, calls SavingsManager::ReceiveRewards or
// OnVideoCompleted; without an answer nothing is offered.

#include <cstdint>

namespace game {

class ISavingsOffer {
public:
    virtual ~ISavingsOffer() = default;
    virtual void Setup(int32_t iceCreams, int32_t money, int32_t gems) = 0;
};

}  // namespace game
