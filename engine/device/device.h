#pragma once
// The handheld's own facilities: the vibration motor, the display's frame
// rate and sleep timer, the application identifier and handing an address
// to the system's browser or store. Headless, each is state that tests read;
// the desktop back end reads the frame rate and may replace the URL opener.
// The state lives per engine, so every test starts with none of it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/engine.h"

namespace engine {

// Values of Device::SetSleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int32_t NeverSleep = -1;
    static constexpr int32_t SystemSetting = -2;
};

class Device {
public:
    // One default vibration. Headless it only counts.
    static void Vibrate();
    static int32_t vibrationCount();

    // Frames per second the loop should aim for; -1 leaves it to the platform.
    static void SetTargetFrameRate(int32_t framesPerSecond);
    static int32_t targetFrameRate();

    // NeverSleep, SystemSetting or a positive number of seconds; anything
    // else throws std::invalid_argument.
    static void SetSleepTimeout(int32_t value);
    static int32_t sleepTimeout();

    static const std::string& identifier();

    // An identifier of this device that stays the same across calls and
    // launches: the machine id of the system (/etc/machine-id, trimmed), or,
    // where there is none, 32 random hex digits made once and kept in
    // PlayerPrefs under kSecureDeviceIdentifierKey. It identifies the player's
    // machine, so it is never written to the log.
    static std::string secureDeviceIdentifier();
    static constexpr std::string_view kSecureDeviceIdentifierKey = "engine.secureDeviceIdentifier";

    // Hands a web, store or mail address to the opener and answers whether it
    // did. Only http, https, market and mailto addresses made of URL
    // characters are opened; anything else is refused with a warning. The
    // address is never given to a shell.
    static bool OpenURL(std::string_view url);
    static const std::string& lastOpenedURL();
    static bool IsOpenableURL(std::string_view url);

    // Replaces the opener for the whole process (the desktop back end);
    // an empty function goes back to the default, which logs
    // "Open URL: <address>".
    using URLOpener = std::function<void(const std::string& url)>;
    static void SetURLOpener(URLOpener opener);
};

// The per-engine state behind Device.
class DeviceSystem : public FrameSystem {
public:
    int32_t vibrations = 0;
    int32_t targetFrameRate = -1;
    int32_t sleepTimeout = SleepTimeout::SystemSetting;
    std::string lastOpenedURL;
};

}  // namespace engine
