#pragma once
// The handheld's screen as the game sees it: whether it is a tablet or a
// normal phone ratio, the reference size the UI is laid out for, the
// display's notch, and the events raised when the resolution or the
// orientation changes. It checks for a change twice a second, and keeps the
// core's DeviceInfo (which the notch fitters read) up to date.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event/event.h"
#include "engine/input/screen.h"
#include "engine/math.h"

namespace game {

class DeviceManager : public engine::Behaviour {
public:
    static inline engine::Ref<DeviceManager> instance;

    bool isNormalRatio = false;
    bool isIpad = false;
    int32_t notchTop = 0;
    int32_t notchBottom = 0;
    engine::Vector2 currentResolution{0.0f, 0.0f};
    engine::ScreenOrientation currentOrientation = engine::ScreenOrientation::Portrait;
    // Carries the screen's new width and height in pixels.
    engine::Event<engine::Vector2> OnResolutionChange;
    engine::Event<engine::ScreenOrientation> OnOrientationChange;
    float checkDelay = 0.5f;
    float checkTimer = 0.0f;

    // A second manager stays inert; the first computes the metrics, checks
    // once and then checks on the hub's frames for the rest of its life.
    void Awake() override;

    void CalculateResolution();
    void CheckForChange();

private:
    void DoUpdate();
};

}  // namespace game
