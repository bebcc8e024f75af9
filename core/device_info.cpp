/*
 * Restores the shared screen values to their defaults and turns an orientation into text, which
 * ContainerFixRatio puts in its log line.
 */
#include "core/device_info.h"

namespace game {

void DeviceInfo::ResetForTests() {
    currentOrientation = engine::ScreenOrientation::Portrait;
    notchTop = 0;
    notchBottom = 0;
    OnOrientationChange.Clear();
}

std::string OrientationName(engine::ScreenOrientation orientation) {
    switch (orientation) {
        case engine::ScreenOrientation::Portrait: return "Portrait";
        case engine::ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case engine::ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case engine::ScreenOrientation::LandscapeRight: return "LandscapeRight";
    }
    // A value outside the four cases comes back as its number.
    return std::to_string(static_cast<int>(orientation));
}

}  // namespace game
