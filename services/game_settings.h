#pragma once
// What the services read of the player's settings and tutorial progress,
// which the game manager owns (one layer up) and answers through the
// project-wide container. Without an answer sound and music are on and no
// landmark has been reported yet.

#include <cstdint>

namespace game {

class ISoundSettings {
public:
    virtual ~ISoundSettings() = default;
    virtual bool SoundOn() const = 0;
    virtual bool MusicOn() const = 0;
};

// The highest tutorial landmark already reported to analytics, kept across launches.
class IReportedFtueStep {
public:
    virtual ~IReportedFtueStep() = default;
    // False while nobody keeps the step (no settings owner awake).
    virtual bool present() const = 0;
    virtual int32_t ReportedFtueStep() const = 0;
    // Remembers `step` as reported and stores it.
    virtual void StoreReportedFtueStep(int32_t step) = 0;
};

}  // namespace game
