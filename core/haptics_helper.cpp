/*
 * Sends every cue through one check of the player's setting, so all four feel the same.
 */
#include "core/haptics_helper.h"

#include "core/bound.h"
#include "engine/device/device.h"

namespace game {

void HapticsHelper::SoftImpact() { VibrateIfEnabled(); }
void HapticsHelper::RigidImpact() { VibrateIfEnabled(); }
void HapticsHelper::Win() { VibrateIfEnabled(); }
void HapticsHelper::Die() { VibrateIfEnabled(); }

void HapticsHelper::VibrateIfEnabled() {
    // With no setting bound the pointer is null, the test fails and the device vibrates.
    if (const IVibrationSetting* setting = FindBound<IVibrationSetting>(); setting && !setting->VibrationEnabled()) return;
    engine::Device::Vibrate();
}

}  // namespace game
