#pragma once
// The vibration cues: one default vibration of the device per cue, only while
// the player has vibration switched on in the settings.

namespace game {

class HapticsHelper {
public:
    HapticsHelper() = delete;

    static void SoftImpact();
    static void RigidImpact();
    static void Win();
    static void Die();

private:
    static void VibrateIfEnabled();
};

// Whether the player has vibration on; the settings owner (the game manager)
// answers it, and without an answer it is on.
class IVibrationSetting {
public:
    virtual ~IVibrationSetting() = default;
    virtual bool VibrationEnabled() const = 0;
};

}  // namespace game
