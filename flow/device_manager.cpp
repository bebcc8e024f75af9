/*
 * Measures the screen when the manager wakes, then polls it on the hub's update event and raises
 * events for what changed. Each check compares pixels and orientation with the values last seen;
 * notch and orientation are also copied into DeviceInfo.
 */
#include "flow/device_manager.h"

#include "core/device_info.h"
#include "core/events_manager.h"
#include "engine/core/time.h"

namespace game {

namespace {

// The UI's reference size: 1920 high on a tablet, 1080 wide on a phone.
constexpr float kReferenceHeight = 1920.0f;
constexpr float kReferenceWidth = 1080.0f;
constexpr float kTabletRatio = 1.5f;
constexpr float kLongPhoneRatio = 1.8f;

}  // namespace

void DeviceManager::Awake() {
    if (instance && instance.TryGet() != this) return;
    instance = engine::Ref<DeviceManager>(this);
    CalculateResolution();
    CheckForChange();
    EventsManager::OnUpdate += EventsManager::ActionEvent(this, &DeviceManager::DoUpdate);
}

// Height over width picks the layout: 1536 by 2048 gives 1.33, a tablet laid out as 1440 by 1920;
// 1080 by 2400 gives 2.22, so isNormalRatio is false.
void DeviceManager::CalculateResolution() {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const float r = h / w;
    isIpad = r <= kTabletRatio;
    isNormalRatio = r < kLongPhoneRatio;
    currentResolution = isIpad ? engine::Vector2(w * kReferenceHeight / h, kReferenceHeight)
                               : engine::Vector2(kReferenceWidth, h * kReferenceWidth / w);
    const engine::Rect safe = engine::Screen::safeArea();
    // The safe area's y counts from the bottom: on a 2400 high screen, y 60 and height 2240 give
    // notches of 100 and 60.
    notchTop = engine::Screen::height() - static_cast<int32_t>(safe.height) - static_cast<int32_t>(safe.y);
    notchBottom = static_cast<int32_t>(safe.y);
    DeviceInfo::notchTop = notchTop;
    DeviceInfo::notchBottom = notchBottom;
}

void DeviceManager::CheckForChange() {
    const engine::Vector2 screen(static_cast<float>(engine::Screen::width()),
                                 static_cast<float>(engine::Screen::height()));
    // In Awake this compares the reference size with pixels, so a screen of another size raises
    // the event at once.
    if (currentResolution != screen) {
        currentResolution = screen;
        OnResolutionChange.Raise(screen);
    }
    const engine::ScreenOrientation orientation = engine::Screen::orientation();
    if (currentOrientation != orientation) {
        currentOrientation = orientation;
        DeviceInfo::currentOrientation = orientation;
        OnOrientationChange.Raise(orientation);
        DeviceInfo::OnOrientationChange.Raise(orientation);
    }
}

void DeviceManager::DoUpdate() {
    checkTimer += engine::Time::deltaTime();
    if (checkTimer > checkDelay) {
        checkTimer = 0.0f;
        CheckForChange();
    }
}

}  // namespace game
