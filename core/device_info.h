#pragma once
// What the UI fitters need to know about the handheld's screen: its current
// orientation, the notch heights and the orientation change. The device
// manager of the game flow owns these values and raises the event; core code
// reads them here so that it does not depend on the flow library.

#include <cstdint>
#include <string>

#include "engine/event/event.h"
#include "engine/input/screen.h"

namespace game {

class DeviceInfo {
public:
    DeviceInfo() = delete;

    static inline engine::ScreenOrientation currentOrientation = engine::ScreenOrientation::Portrait;
    // Pixels the display's notch takes at the top and at the bottom in portrait.
    static inline int32_t notchTop = 0;
    static inline int32_t notchBottom = 0;
    // Raised by the device manager with the new orientation.
    static inline engine::Event<engine::ScreenOrientation> OnOrientationChange;

    // Back to a portrait screen without notches and no listeners.
    static void ResetForTests();
};

// "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight".
std::string OrientationName(engine::ScreenOrientation orientation);

}  // namespace game
