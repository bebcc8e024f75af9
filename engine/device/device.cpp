#include "engine/device/device.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <random>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/storage/player_prefs.h"

namespace engine {

namespace {

DeviceSystem& State() { return Engine::Current().System<DeviceSystem>(); }

void DefaultOpener(const std::string& url) { Log::Info("Open URL: " + url); }

Device::URLOpener& Opener() {
    static Device::URLOpener opener = DefaultOpener;
    return opener;
}

constexpr std::array<std::string_view, 4> kOpenableSchemes = {"http", "https", "market", "mailto"};
// Addresses longer than this are not links a game hands out.
constexpr size_t kMaximumURLLength = 2048;

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// The characters an address may hold unescaped. Spaces, quotes, backticks,
// pipes and angle brackets are what a command line is made of and never
// appear in a well-formed address, so an address holding one is refused.
bool IsURLCharacter(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

// Why the address can't be opened, or empty when it can.
std::string RefusalReason(std::string_view url) {
    if (url.empty()) return "the address is empty";
    if (url.size() > kMaximumURLLength) return "the address is longer than " + std::to_string(kMaximumURLLength) + " characters";
    for (size_t i = 0; i < url.size(); ++i) {
        if (!IsURLCharacter(url[i])) return "the address holds a character that is not allowed in one";
        if (url[i] == '%' && (i + 2 >= url.size() || !IsHex(url[i + 1]) || !IsHex(url[i + 2])))
            return "the address holds a '%' that is not followed by two hex digits";
    }
    // "$(" is legal in an address but means command substitution to a shell;
    // no link the game hands out holds it.
    if (url.find("$(") != std::string_view::npos) return "the address looks like a shell command";
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return "the address has no scheme";
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (std::find(kOpenableSchemes.begin(), kOpenableSchemes.end(), scheme) == kOpenableSchemes.end())
        return "the scheme '" + scheme + "' is not one of http, https, market or mailto";
    std::string_view rest = url.substr(colon + 1);
    if (scheme == "mailto") {
        if (rest.empty()) return "the mail address is empty";
    } else if (rest.size() < 3 || rest.substr(0, 2) != "//" || rest[2] == '/') {
        return "the address has no host";
    }
    return {};
}

}  // namespace

void Device::Vibrate() { ++State().vibrations; }
int32_t Device::vibrationCount() { return State().vibrations; }

void Device::SetTargetFrameRate(int32_t framesPerSecond) {
    // Zero and other negatives mean "the platform's default", as -1 does.
    State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
}
int32_t Device::targetFrameRate() { return State().targetFrameRate; }

void Device::SetSleepTimeout(int32_t value) {
    if (value <= 0 && value != SleepTimeout::NeverSleep && value != SleepTimeout::SystemSetting)
        throw std::invalid_argument("The sleep timeout must be NeverSleep, SystemSetting or a positive number of seconds, not " +
                                    std::to_string(value));
    State().sleepTimeout = value;
}
int32_t Device::sleepTimeout() { return State().sleepTimeout; }

const std::string& Device::identifier() { return Application::identifier(); }

namespace {

// The system's machine id, trimmed; empty when it is missing or unreadable.
std::string ReadMachineId() {
    std::ifstream file("/etc/machine-id");
    if (!file) return {};
    std::string id;
    // A machine id is 32 hex digits; anything much longer is not one.
    char buffer[128] = {};
    file.read(buffer, sizeof buffer);
    id.assign(buffer, static_cast<size_t>(file.gcount()));
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!id.empty() && isSpace(id.back())) id.pop_back();
    size_t first = 0;
    while (first < id.size() && isSpace(id[first])) ++first;
    return id.substr(first);
}

std::string RandomHexId() {
    // Not the engine's generator: that one is seeded by tests and the
    // --seed flag, and two machines must not share an id because of it.
    std::random_device source;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id.push_back(kDigits[source() & 15u]);
    return id;
}

}  // namespace

std::string Device::secureDeviceIdentifier() {
    std::string machine = ReadMachineId();
    if (!machine.empty()) return machine;
    std::string kept = PlayerPrefs::GetString(kSecureDeviceIdentifierKey);
    if (!kept.empty()) return kept;
    std::string made = RandomHexId();
    PlayerPrefs::SetString(kSecureDeviceIdentifierKey, made);
    PlayerPrefs::Save();
    return made;
}

bool Device::IsOpenableURL(std::string_view url) { return RefusalReason(url).empty(); }

bool Device::OpenURL(std::string_view url) {
    std::string reason = RefusalReason(url);
    if (!reason.empty()) {
        // The refused text is not echoed whole: it may be long or hold control characters.
        Log::Warning("OpenURL refused an address: " + reason + ".");
        return false;
    }
    std::string address(url);
    State().lastOpenedURL = address;
    Opener()(address);
    return true;
}

const std::string& Device::lastOpenedURL() { return State().lastOpenedURL; }

void Device::SetURLOpener(URLOpener opener) { Opener() = opener ? std::move(opener) : URLOpener(DefaultOpener); }

}  // namespace engine
