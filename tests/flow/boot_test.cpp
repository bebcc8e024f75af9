// The game's start-up state: the settings as the game manager reads and
// writes them, its duplicate rule, the screen metrics the device manager
// works out and the changes it raises, and the tuning holder's duplicate.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/device_info.h"
#include "core/events_manager.h"
#include "core/update_manager.h"
#include "engine/core/game_object.h"
#include "engine/input/screen.h"
#include "engine/storage/player_prefs.h"
#include "flow/device_manager.h"
#include "flow/game_info_manager.h"
#include "flow/game_manager.h"
#include "flow/game_services.h"
#include "support/engine_fixture.h"

namespace {

using namespace game;

// What an event raised, in order.
template <class T>
struct Seen {
    // Tests compare the whole vector with an expected one, so one expectation covers how often the
    // event was raised, with which values and in which order.
    std::vector<T> values;
    void Record(T value) { values.push_back(value); }
};

class Boot : public testing_support::EngineTest {
protected:
    // EventsManager and DeviceInfo are reached through static members, so what one test leaves in
    // them would meet the next. They are reset on both sides of a test body.
    void SetUp() override {
        EventsManager::ResetAllForTests();
        DeviceInfo::ResetForTests();
    }
    void TearDown() override {
        DeviceInfo::ResetForTests();
        EventsManager::ResetAllForTests();
    }
};

// The test stores no setting itself, so the three true values come from the manager's default and
// the stored numbers from its own write while it wakes.
TEST_F(Boot, SettingsAbsentReadAsOnAndTheFirstWakeWritesThemBack) {
    CreateGameServices();
    auto manager = GameManager::instance;
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->isSoundOn);
    EXPECT_TRUE(manager->isMusicOn);
    EXPECT_TRUE(manager->isVibrationOn);
    for (auto key : {GameManager::kSoundKey, GameManager::kMusicKey, GameManager::kVibrationKey}) {
        ASSERT_TRUE(engine::PlayerPrefs::HasKey(key)) << key;
        // The fallback of -1 is neither of the two values a setting is stored as, so a missing key
        // cannot pass for a stored 1.0.
        EXPECT_EQ(engine::PlayerPrefs::GetFloat(key, -1.0f), 1.0f) << key;
    }
    EXPECT_EQ(manager->ftueStep, 0);
}

TEST_F(Boot, ASettingIsOnOnlyWhenItsKeyHoldsExactlyOne) {
    struct Case {
        float stored;
        bool on;
    };
    // 0.5 and -1 rule out reading anything but zero as on, and 1.0001 rules out a tolerance or an
    // "at least one" comparison.
    const Case cases[] = {{1.0f, true}, {0.0f, false}, {0.5f, false}, {1.0001f, false}, {-1.0f, false}};
    for (const Case& c : cases) {
        // The manager of the turn before wrote its settings back. Clearing them makes the sound
        // key absent again, so the sound check below reads the default and not an old value.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetFloat(GameManager::kMusicKey, c.stored);
        engine::PlayerPrefs::SetInt(GameManager::kFtueStepKey, 4);
        // The manager reads its settings inside AddComponent, so the prefs have to be filled
        // before this point.
        auto& object = engine::GameObject::Create("Survivors");
        auto& manager = object.AddComponent<GameManager>();
        EXPECT_EQ(manager.isMusicOn, c.on) << c.stored;
        EXPECT_TRUE(manager.isSoundOn) << c.stored;
        EXPECT_EQ(manager.ftueStep, 4);
        // What it read is written back as 1.0 or 0.0.
        EXPECT_EQ(engine::PlayerPrefs::GetFloat(GameManager::kMusicKey, -1.0f), c.on ? 1.0f : 0.0f) << c.stored;
        // The manager has to be gone before the next turn creates its own, or that one would count
        // as a duplicate and be removed.
        engine::DestroyImmediate(object);
    }
}

TEST_F(Boot, TogglesFlipTheirSettingAndStoreIt) {
    CreateGameServices();
    auto manager = GameManager::instance;
    // With no stored keys all three settings start on, so a single flip of each must give off in
    // the field and 0.0 in the prefs.
    manager->ToggleSounds();
    manager->ToggleVibration();
    manager->ToggleMusic();
    EXPECT_FALSE(manager->isSoundOn);
    EXPECT_FALSE(manager->isVibrationOn);
    EXPECT_FALSE(manager->isMusicOn);
    for (auto key : {GameManager::kSoundKey, GameManager::kMusicKey, GameManager::kVibrationKey})
        EXPECT_EQ(engine::PlayerPrefs::GetFloat(key, -1.0f), 0.0f) << key;
    // The step is a plain field; the test calls UpdateGameStepInfo to bring it to the prefs. 7
    // differs from the fallback 0 used in the read.
    manager->ftueStep = 7;
    manager->UpdateGameStepInfo();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::kFtueStepKey, 0), 7);
}

TEST_F(Boot, ASecondGameManagerTakesItsWholeObjectWithIt) {
    CreateGameServices();
    auto first = GameManager::instance;
    auto& second = engine::GameObject::Create("SecondSurvivors");
    second.AddComponent<UpdateManager>();
    second.AddComponent<GameManager>();
    // The Ref turns false once its object is destroyed, whereas the plain reference `second` must
    // not be used after the frame below.
    engine::Ref<engine::GameObject> secondRef(&second);
    // The duplicate is checked after a frame has run, so the test does not require it to vanish
    // inside AddComponent.
    Frame();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(GameManager::instance.TryGet(), first.TryGet());
    // The services are made once even when asked twice.
    EXPECT_EQ(CreateGameServices(), nullptr);
}

// The opposite of the GameManager rule: the object that holds the duplicate survives and loses
// just that component.
TEST_F(Boot, ASecondGameInfoManagerRemovesOnlyItself) {
    auto& first = engine::GameObject::Create("Managers").AddComponent<GameInfoManager>();
    auto& holder = engine::GameObject::Create("OtherManagers");
    holder.AddComponent<GameInfoManager>();
    engine::Ref<engine::GameObject> holderRef(&holder);
    Frame();
    EXPECT_EQ(GameInfoManager::instance.TryGet(), &first);
    // This has to stop the test on failure, because the next line uses the holder through its
    // plain reference.
    ASSERT_TRUE(holderRef);
    EXPECT_EQ(holder.GetComponent<GameInfoManager>(), nullptr);
}

// `reference` is the size expected from CalculateResolution alone. `raises` tells whether it
// differs from the pixels: 720 x 1280 scaled to a width of 1080 gives 1080 x 1920, so a change is
// raised, while 1080 x 2340 stays as it is.
struct ScreenCase {
    int32_t width, height;
    bool isIpad, isNormalRatio;
    engine::Vector2 reference;
    bool raises;
};

TEST_F(Boot, TheDeviceManagerWorksOutTheReferenceSizeAndRaisesAChangeOnlyWhenItDiffers) {
    const ScreenCase cases[] = {
        // A long phone: its reference size is its pixel size, nothing to raise.
        {1080, 2340, false, false, {1080.0f, 2340.0f}, false},
        // A tablet: 1920 high for the UI, so the first check raises the pixels.
        {1536, 2048, true, true, {1440.0f, 1920.0f}, true},
        // An ordinary phone: 1080 wide.
        {720, 1280, false, true, {1080.0f, 1920.0f}, true},
    };
    for (const ScreenCase& c : cases) {
        engine::Screen::SetResolution(c.width, c.height);
        auto& object = engine::GameObject::Create("Device");
        // On an inactive object the component does not wake yet, which leaves time to add the
        // recorder and to look at the calculation before the first check replaces its result.
        object.SetActive(false);
        auto& device = object.AddComponent<DeviceManager>();
        Seen<engine::Vector2> raised;
        device.OnResolutionChange.Add(&raised, &Seen<engine::Vector2>::Record);
        device.CalculateResolution();
        EXPECT_EQ(device.isIpad, c.isIpad) << c.width;
        EXPECT_EQ(device.isNormalRatio, c.isNormalRatio) << c.width;
        EXPECT_EQ(device.currentResolution, c.reference) << c.width;
        object.SetActive(true);  // wakes: the metrics again, then the first check
        const engine::Vector2 pixels(static_cast<float>(c.width), static_cast<float>(c.height));
        EXPECT_EQ(raised.values, c.raises ? std::vector<engine::Vector2>{pixels} : std::vector<engine::Vector2>{}) << c.width;
        // Whatever the reference size was, the first check leaves the pixel size here.
        EXPECT_EQ(device.currentResolution, pixels);
        engine::DestroyImmediate(object);
        // The static instance is emptied by hand so that the next turn's manager does not meet the
        // one just destroyed.
        DeviceManager::instance = {};
    }
}

TEST_F(Boot, TheDeviceManagerChecksTwiceASecondAndFeedsTheNotchAndOrientation) {
    engine::GameObject::Create("Relay").AddComponent<UpdateManager>();
    engine::Screen::SetResolution(1080, 2340);
    // The safe area starts 60 above the bottom edge and ends at 60 + 2180 = 2240, which leaves
    // 2340 - 2240 = 100 for the top notch.
    engine::Screen::SetSafeArea({0.0f, 60.0f, 1080.0f, 2180.0f});
    auto& device = engine::GameObject::Create("Device").AddComponent<DeviceManager>();
    EXPECT_EQ(device.notchBottom, 60);
    EXPECT_EQ(device.notchTop, 100);
    EXPECT_EQ(DeviceInfo::notchTop, 100);
    EXPECT_EQ(DeviceInfo::notchBottom, 60);
    Seen<engine::ScreenOrientation> turnedSeen, coreSeen;
    Seen<engine::Vector2> resizedSeen;
    device.OnOrientationChange.Add(&turnedSeen, &Seen<engine::ScreenOrientation>::Record);
    device.OnResolutionChange.Add(&resizedSeen, &Seen<engine::Vector2>::Record);
    DeviceInfo::OnOrientationChange.Add(&coreSeen, &Seen<engine::ScreenOrientation>::Record);
    // These are references into the recorders, so they show events that arrive later without being
    // fetched again.
    const auto& turned = turnedSeen.values;
    const auto& seenByCore = coreSeen.values;
    const auto& resized = resizedSeen.values;
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    engine::Screen::SetResolution(2340, 1080);
    // 0.4 s is short of the half-second check and 0.6 s is past it, so both changes above must
    // surface in the second advance.
    Advance(0.4f);
    EXPECT_TRUE(turned.empty());
    Advance(0.2f);
    EXPECT_EQ(turned, std::vector<engine::ScreenOrientation>{engine::ScreenOrientation::LandscapeLeft});
    EXPECT_EQ(seenByCore, turned);
    EXPECT_EQ(DeviceInfo::currentOrientation, engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(resized, std::vector<engine::Vector2>{engine::Vector2(2340.0f, 1080.0f)});
    // Several more checks fall into these two seconds. Nothing has changed since, so the counts
    // must stay at one.
    Advance(2.0f);
    EXPECT_EQ(turned.size(), 1u);
    EXPECT_EQ(resized.size(), 1u);
    DeviceManager::instance = {};
}

}  // namespace
