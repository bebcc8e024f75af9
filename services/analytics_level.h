#pragma once
// What every analytics event says about the level being played: its highest
// unlocked area and how much of it is bought. The game flow answers while a
// level director exists; without an answer the events say "NONE" and 0.

#include "core/structs.h"

namespace game {

class IAnalyticsLevel {
public:
    virtual ~IAnalyticsLevel() = default;
    // False while no level is being played (the splash, a test without one).
    virtual bool HasLevel() const = 0;
    virtual Structs::Areas MaxArea() const = 0;
    // 0..1.
    virtual float LevelProgression() const = 0;
};

}  // namespace game
