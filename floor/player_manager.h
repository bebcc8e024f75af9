#pragma once
// The player character: walks by joystick and carries its stack of items
// between the stations.

#include <cstdint>

#include "core/coin_type.h"
#include "engine/async/task.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math.h"

namespace game {

class InteractWithDuration;
class PhysicalCurrency;
class PhysicalCurrencyManager;

class PlayerManager : public engine::Behaviour {
public:
    // --- What stations, price tags and timed interactions use ---------------
    // Only Movement lets the player walk.
    enum class StatePlayer : int32_t { Waiting = 0, Movement = 1, Finish = 2, InterruptibleBlock = 3, Blocked = 4 };

    StatePlayer statePlayer = StatePlayer::Blocked;
    // The carried stack.
    engine::Ref<PhysicalCurrencyManager> physicalCurrencyManager;
    // A finger is held (or the player always walks forward).
    bool isMoving = false;
    // The last timed interaction that held the player; never cleared.
    engine::Ref<InteractWithDuration> _interactWithDuration;

    // The player stops, remembers the zone and waits until the next touch.
    void StartInteraction(InteractWithDuration& interactWithDuration);
    // The player's reaction to a completed price tag: held until the next touch.
    engine::Task<> CompletedSomething();
    // Puts the item on the carried stack; false while Blocked (unless
    // `takeWhenBlocked`) or at the carrying capacity of the item's coin.
    bool TakePhysicalCurrency(PhysicalCurrency& physicalCurrency, bool takeWhenBlocked);
    // Pops the last item of the coin; the caller has checked that there is one.
    PhysicalCurrency& DropPhysicalCurrency(CoinType coinType, bool withSound);
    // The touch input's hooks: a finger goes down, moves, lifts.
    void DoPress();
    void DoDrag(engine::Vector2 drag);
    // Releases the finger: the player stops unless it always walks forward.
    void DoRelease();

    // The current drag from the joystick.
    engine::Vector2 drag{0.0f, 0.0f};
};

}  // namespace game
