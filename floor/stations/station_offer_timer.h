#pragma once
// The play time that paces the output storages' bonus offer; the game
// flow's time controller answers it.

namespace game {

class IStationOfferTimer {
public:
    virtual ~IStationOfferTimer() = default;
    // Enough play time since the last station bonus for a new offer.
    virtual bool CheckShowExtraResourcesStationPopUp() const = 0;
    // A bonus was paid: the wait starts again.
    virtual void RestartExtraResourcesStationTime() = 0;
};

}  // namespace game
