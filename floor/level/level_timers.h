#pragma once
// What the level's set-up asks of the game flow's play-time counters: start
// counting afresh for this level. The flow's TimeController answers it;
// without an answer nothing counts.

namespace game {

class ILevelTimers {
public:
    virtual ~ILevelTimers() = default;
    virtual void Setup() = 0;
};

}  // namespace game
