#pragma once
// The vibration cues: one default vibration of the device per cue, only while
// the player has vibration switched on in the settings.

#include <functional>

namespace game {

class HapticsHelper {
public:
    HapticsHelper() = delete;

    static void SoftImpact();
    static void RigidImpact();
    static void Win();
    static void Die();

    // The settings owner (the game manager) tells the cues whether vibration
    // is on; without a source, it is.
    static void SetVibrationEnabledSource(std::function<bool()> source);

private:
    static void VibrateIfEnabled();

    static inline std::function<bool()> vibrationEnabled;
};

}  // namespace game
