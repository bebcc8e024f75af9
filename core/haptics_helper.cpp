#include "core/haptics_helper.h"

#include <utility>

#include "engine/device/device.h"

namespace game {

void HapticsHelper::SoftImpact() { VibrateIfEnabled(); }
void HapticsHelper::RigidImpact() { VibrateIfEnabled(); }
void HapticsHelper::Win() { VibrateIfEnabled(); }
void HapticsHelper::Die() { VibrateIfEnabled(); }

void HapticsHelper::SetVibrationEnabledSource(std::function<bool()> source) { vibrationEnabled = std::move(source); }

void HapticsHelper::VibrateIfEnabled() {
    if (vibrationEnabled && !vibrationEnabled()) return;
    engine::Device::Vibrate();
}

}  // namespace game
