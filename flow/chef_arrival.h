#pragma once
// What the chef's timer asks of the chef himself: whether he is on the floor
// and, when his wait is over, to run his arrival. The chef's character
// answers it; without an answer no chef is on the floor and none arrives.

namespace game {

class IChefArrival {
public:
    virtual ~IChefArrival() = default;
    // The chef's object is active in the scene (arriving, at his station or
    // leaving).
    virtual bool ChefActive() const = 0;
    // Runs the chef's arrival.
    virtual void SetupChef() = 0;
};

}  // namespace game
