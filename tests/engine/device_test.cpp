/*
 * Checks what the static Device calls do for the current engine: which addresses may be opened,
 * what gets logged and remembered, and how the vibration count, frame rate and sleep timeout
 * behave. The opener is a process-wide hook, so tests that need to see opens swap in one that
 * appends to a vector of the fixture. Warnings and infos are read back from the log inherited from
 * the base fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/device/device.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Every test puts the process-wide opener back, so none sees another's.
class DeviceTest : public EngineTest {
protected:
    ~DeviceTest() override { Device::SetURLOpener(nullptr); }

    std::vector<std::string> opened;
    // The stored lambda holds a pointer to this fixture, so it must not outlive the test. The
    // destructor's reset ends its use.
    void RecordOpens() {
        Device::SetURLOpener([this](const std::string& url) { opened.push_back(url); });
    }
};

struct URLCase {
    const char* url;
    bool opens;
};
// "%20" is a full escape and passes, while "%zz" has no hex digits and "%2" stops one digit short.
// A semicolon does not refuse an address by itself: a later test opens one that holds "b=2;c=3".
constexpr URLCase kURLCases[] = {
    {"https://example.com/privacy", true},
    {"http://example.com", true},
    {"HTTPS://example.com", true},
    {"market://details?id=com.frostworks.game", true},
    {"mailto:support@example.com", true},
    {"https://example.com/a%20b?x=1&y=2", true},
    {"", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"ftp://example.com", false},
    {"example.com", false},
    {"https://", false},
    {"https:///path", false},
    {"mailto:", false},
    {"https://example.com/; rm -rf ~", false},
    {"https://example.com/`reboot`", false},
    {"https://example.com/\"x\"", false},
    {"https://example.com/|sh", false},
    {"https://example.com/\nsecond", false},
    {"https://example.com/%zz", false},
    {"https://example.com/%2", false},
    {"https://example.com/$(reboot)", false},
};

}  // namespace

TEST_F(DeviceTest, OpensOnlyWebStoreAndMailAddresses) {
    RecordOpens();
    std::vector<std::string> expected;
    for (const auto& c : kURLCases) {
        // Clearing per row makes the count below belong to this row alone. Two checks run on each
        // address, yet a refusal may log just one warning between them.
        log.Clear();
        EXPECT_EQ(Device::OpenURL(c.url), c.opens) << c.url;
        EXPECT_EQ(Device::IsOpenableURL(c.url), c.opens) << c.url;
        EXPECT_EQ(log.Count(LogLevel::Warning), c.opens ? 0u : 1u) << c.url;
        if (c.opens) expected.push_back(c.url);
    }
    EXPECT_EQ(opened, expected) << "a refused address never reaches the opener";
    // The last accepted row is the one with "%20"; the refused rows after it must not have changed
    // the stored address.
    EXPECT_EQ(Device::lastOpenedURL(), expected.back());
}

TEST_F(DeviceTest, ARefusedAddressLeavesTheLastOpenedOne) {
    RecordOpens();
    ASSERT_TRUE(Device::OpenURL("https://example.com"));
    EXPECT_FALSE(Device::OpenURL("file:///tmp/x"));
    EXPECT_EQ(Device::lastOpenedURL(), "https://example.com");
    EXPECT_TRUE(log.Contains("scheme 'file'", LogLevel::Warning));
}

TEST_F(DeviceTest, TheDefaultOpenerOnlyLogsAnAddressWithShellCharacters) {
    // Legal in an address and meaningful to a shell: the default opener must
    // write the address as it is and run nothing.
    const std::string url = "https://example.com/?a=1&b=2;c=3";
    // Without RecordOpens the call reaches the built-in opener, whose only visible trace is the
    // log.
    ASSERT_TRUE(Device::OpenURL(url));
    EXPECT_TRUE(log.Contains("Open URL: " + url, LogLevel::Info));
}

TEST_F(DeviceTest, TheDefaultOpenerLogsTheAddress) {
    ASSERT_TRUE(Device::OpenURL("market://details?id=" + Application::identifier()));
    EXPECT_TRUE(log.Contains("Open URL: market://details?id=" + Application::identifier(), LogLevel::Info));
    EXPECT_EQ(Device::identifier(), Application::identifier());
}

TEST_F(DeviceTest, VibrationsAreCountedPerEngine) {
    EXPECT_EQ(Device::vibrationCount(), 0);
    Device::Vibrate();
    Device::Vibrate();
    EXPECT_EQ(Device::vibrationCount(), 2);
    {
        // The newest engine becomes the one the static calls act on. When it is destroyed at the
        // closing brace, the fixture's engine must be current again, with its count of 2.
        Engine other;
        EXPECT_EQ(Device::vibrationCount(), 0) << "a new engine starts without the old one's state";
    }
    EXPECT_EQ(Device::vibrationCount(), 2);
}

TEST_F(DeviceTest, FrameRateAndSleepTimeoutKeepWhatIsSet) {
    EXPECT_EQ(Device::targetFrameRate(), -1);
    Device::SetTargetFrameRate(60);
    EXPECT_EQ(Device::targetFrameRate(), 60);
    Device::SetTargetFrameRate(0);
    EXPECT_EQ(Device::targetFrameRate(), -1) << "zero means the platform's default";

    EXPECT_EQ(Device::sleepTimeout(), SleepTimeout::SystemSetting);
    Device::SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Device::sleepTimeout(), SleepTimeout::NeverSleep);
    Device::SetSleepTimeout(30);
    EXPECT_EQ(Device::sleepTimeout(), 30);
    // A refused value must throw before anything is stored, so the earlier 30 is still there
    // afterwards.
    for (int32_t bad : {0, -3, -100}) EXPECT_THROW(Device::SetSleepTimeout(bad), std::invalid_argument) << bad;
    EXPECT_EQ(Device::sleepTimeout(), 30);
}
