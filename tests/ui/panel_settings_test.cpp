// The settings and factory-progress panels in the game scene, opened from
// the HUD's buttons: the switches stored, applied and shown by their icons,
// the legal pages handed to the browser, the player held while a panel
// shows; the factory's texts, its rows for the level list and the income
// per hour; the upper-cased "You" label.

#include <string>

#include <gtest/gtest.h>

#include "core/bound.h"
#include "core/haptics_helper.h"
#include "engine/core/game_object.h"
#include "engine/device/device.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "flow/game_manager.h"
#include "flow/timers_fixture.h"
#include "services/game_settings.h"
#include "ui/panels/panel_factory.h"
#include "ui/panels/panel_game.h"
#include "ui/panels/panel_settings.h"
#include "ui/panels/panel_templates.h"
#include "ui/panels/panel_tutorial.h"
#include "ui/panels/zef_translate.h"
#include "ui/widgets/flexible_ui_text_mesh.h"
#include "ui/widgets/ui_templates.h"

namespace {

using namespace game;
using timers_testing::TimersScene;

// Loads the game scene, plays the intro and drives the settings and factory panels through their
// own button objects, found by name under the HUD or the open panel. Each scene test first presses
// a HUD button, then reads the panel's instance and compares its texts and icons with the
// GameManager, PlayerPrefs, the device counters and the hold counts. Presses invoke onClick
// directly, so no pointer position takes part. The two FactoryTexts tests need no scene and call
// static formatting functions.
class PanelsFromTheHud : public TimersScene {
protected:
    void SetUp() override {
        // Before the container is built, so that its installers answer the scene's panels.
        RegisterUiTemplates();
        InstallPanels();
        TimersScene::SetUp();
        level = &Load();
        // The first-run chat tutorial long done: it would hold the joystick.
        PanelTutorial::SetTutorialCompleted(true);
        PlayIntro();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can dereference
        // the HUD panel and the manager without checking them again.
        ASSERT_NE(PanelGame::Current(), nullptr);
        ASSERT_NE(GameManager::instance, nullptr);
    }

    // Presses a button under `root` by its object's name.
    static void Press(engine::Transform& root, const char* name) {
        // ASSERT_NE returns from Press alone, not from the calling test: a missing button is
        // recorded as a failure with its name, and the test then runs on.
        engine::Transform* button = FindDeep(root, name);
        ASSERT_NE(button, nullptr) << name;
        button->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // Depth-first search that tests the node itself before its children, so with duplicate names
    // the earliest in child order wins. It doesn't look at whether objects are active, and gives
    // nullptr when nothing matches.
    static engine::Transform* FindDeep(engine::Transform& root, const char* name) {
        if (root.gameObject().name() == name) return &root;
        for (int i = 0; i < root.childCount(); ++i)
            if (engine::Transform* found = FindDeep(root.GetChild(i), name)) return found;
        return nullptr;
    }
    static void PressHud(const char* name) { Press(PanelGame::Current()->transform(), name); }
    // A missing icon or sprite becomes "(none)", so a comparison fails with readable text instead
    // of dereferencing null.
    static std::string IconName(const engine::Ref<engine::Image>& icon) {
        return icon && icon->sprite() ? icon->sprite()->name() : std::string("(none)");
    }
    // The label must be set: unlike IconName, this has no null check.
    static const std::string& Text(const engine::Ref<engine::TextLabel>& label) { return label->text(); }

    // Borrowed from the reference Load() returns; null until SetUp has loaded the scene.
    LevelManager* level = nullptr;
};

// --- Settings --------------------------------------------------------------------

struct SwitchCase {
    const char* button;
    // Icon and setting are pointers to members, so one loop can reach a different field for each
    // switch with panel.*c.icon and manager.*c.setting.
    engine::Ref<engine::Image> PanelSettings::*icon;
    bool GameManager::*setting;
    std::string_view key;
    const char* onIcon;
    const char* offIcon;
};
const SwitchCase kSwitches[] = {
    {"ButtonMusic", &PanelSettings::musicIcon, &GameManager::isMusicOn, GameManager::kMusicKey, "MusicOn", "MusicOff"},
    {"ButtonSounds", &PanelSettings::soundsIcon, &GameManager::isSoundOn, GameManager::kSoundKey, "SoundsOn",
     "SoundsOff"},
    {"ButtonVibration", &PanelSettings::vibrationIcon, &GameManager::isVibrationOn, GameManager::kVibrationKey,
     "VibrationOn", "VibrationOff"},
};

TEST_F(PanelsFromTheHud, SettingsShowTheIconsOfTheSettingsAndEachSwitchIsStoredAndShown) {
    GameManager& manager = *GameManager::instance;
    // Changed before the panel opens. One icon off beside two on shows that the icons follow the
    // settings rather than a fixed starting look.
    manager.isMusicOn = false;
    PressHud("ButtonSettings");
    PanelSettings& panel = PanelSettings::instance();
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_EQ(IconName(panel.musicIcon), "MusicOff");
    EXPECT_EQ(IconName(panel.soundsIcon), "SoundsOn");
    EXPECT_EQ(IconName(panel.vibrationIcon), "VibrationOn");

    for (const SwitchCase& c : kSwitches) {
        // Two presses take a switch there and back. Music starts off here, so it should pass
        // through on with 1.0 stored, then off with 0.0; the other two start on and go the
        // opposite way.
        for (int press = 0; press < 2; ++press) {
            Press(panel.transform(), c.button);
            const bool on = manager.*c.setting;
            EXPECT_EQ(IconName(panel.*c.icon), on ? c.onIcon : c.offIcon) << c.button;
            // The fallback of -1 matches neither stored value, so a key that was never written
            // fails the check.
            EXPECT_EQ(engine::PlayerPrefs::GetFloat(c.key, -1.0f), on ? 1.0f : 0.0f) << c.button;
            EXPECT_TRUE(panel.isShowing) << c.button;
        }
    }
    // Three switches pressed twice make six presses with the panel open, and still there is one
    // hold, which one close can release.
    EXPECT_EQ(Player().holdCount(), 1) << "a re-show holds the player once";
}

TEST_F(PanelsFromTheHud, SettingsSwitchesReachWhatPlaysSoundsAndVibrations) {
    PressHud("ButtonSettings");
    PanelSettings& panel = PanelSettings::instance();
    Press(panel.transform(), "ButtonMusic");
    Press(panel.transform(), "ButtonSounds");
    Press(panel.transform(), "ButtonVibration");
    // Asked through the container's binding instead of the GameManager's fields, so the binding is
    // tested along with the switches.
    const ISoundSettings* sound = FindBound<ISoundSettings>();
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->MusicOn());
    EXPECT_FALSE(sound->SoundOn());
    // The counter belongs to the device, not to this test, so it is compared with a snapshot
    // rather than with zero.
    const int32_t before = engine::Device::vibrationCount();
    HapticsHelper::SoftImpact();
    EXPECT_EQ(engine::Device::vibrationCount(), before);
    // Turning vibration on again makes the same call count once, which shows that the earlier
    // silence came from the switch.
    Press(panel.transform(), "ButtonVibration");
    HapticsHelper::SoftImpact();
    EXPECT_EQ(engine::Device::vibrationCount(), before + 1);
}

TEST_F(PanelsFromTheHud, SettingsOpenTheConfiguredPagesAndStayOpen) {
    PressHud("ButtonSettings");
    PanelSettings& panel = PanelSettings::instance();
    ASSERT_TRUE(panel.links);
    struct Case {
        const char* button;
        std::string url;
        const char* path;
    };
    // The opened address is compared with the configured one, and the path check then catches
    // swapped settings: a terms page stored as privacyUrl would pass the first check but fail the
    // second.
    for (const Case& c : {Case{"ButtonPrivacy", panel.links->privacyUrl, "/privacy/"},
                          Case{"ButtonTerms", panel.links->termsUrl, "/terms/"}}) {
        Press(panel.transform(), c.button);
        EXPECT_EQ(engine::Device::lastOpenedURL(), c.url) << c.button;
        EXPECT_NE(c.url.find(c.path), std::string::npos) << c.url;
        EXPECT_TRUE(panel.isShowing) << c.button;
    }
}

TEST_F(PanelsFromTheHud, SettingsHoldThePlayerUntilClosedAndOpenAgain) {
    PressHud("ButtonSettings");
    PanelSettings& panel = PanelSettings::instance();
    EXPECT_EQ(Player().statePlayer, PlayerManager::StatePlayer::Blocked);
    EXPECT_EQ(Director().joystickHolds(), 0) << "the settings leave the joystick alone";
    Press(panel.transform(), "ButtonClose");
    // Gives the close half a second of fake time before the panel is expected to be inactive.
    engine.Advance(0.5f);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_EQ(Player().holdCount(), 0);
    PressHud("ButtonSettings");
    // The same address means that closing only hides the panel and the next press shows that
    // object again.
    EXPECT_EQ(&PanelSettings::instance(), &panel);
    EXPECT_TRUE(panel.gameObject().activeSelf());
}

// --- Factory progress ---------------------------------------------------------

TEST(FactoryTexts, TheCapCountsWholeIncomeIntervals) {
    struct Case {
        int32_t maxTimeIncome, intervalIncome;
        const char* text;
    };
    // Whole division drops the remainder: 650 / 60 is 10 with 50 left over, and 59 / 60 is 0
    // because not one interval fits.
    for (const Case c : {Case{600, 60, "Offline earnings add up for 10 rounds of income"},
                         Case{650, 60, "Offline earnings add up for 10 rounds of income"},
                         Case{59, 60, "Offline earnings add up for 0 rounds of income"}})
        EXPECT_EQ(PanelFactory::MaxAccumulatedText(c.maxTimeIncome, c.intervalIncome), c.text) << c.maxTimeIncome;
}

TEST(FactoryTexts, PercentagesRoundHalvesToEvenAndFloorsHaveTwoDigits) {
    struct Case {
        float progression;
        const char* text;
    };
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties and go to the even
    // neighbours 12 and 38. 0.994 gives 99.4, which rounds down to 99.
    for (const Case c : {Case{0.125f, "12%"}, Case{0.375f, "38%"}, Case{0.0f, "0%"}, Case{1.0f, "100%"},
                         Case{0.994f, "99%"}})
        EXPECT_EQ(FloorButton::Percentage(c.progression), c.text) << c.progression;
    // Floors are counted from zero in code and from one on screen, so index 11 reads "12".
    EXPECT_EQ(FloorButton::FloorNumber(0), "01");
    EXPECT_EQ(FloorButton::FloorNumber(11), "12");
}

TEST_F(PanelsFromTheHud, FactoryRowsShowTheLevelThenComingSoonThenNothing) {
    PressHud("ButtonFactory");
    PanelFactory& panel = PanelFactory::instance();
    // Fatal on a mismatch, because the rows are indexed up to 2 below.
    ASSERT_EQ(panel.floorButtons.size(), 3u);
    const FloorButton& first = *panel.floorButtons[0];
    const FloorButton& second = *panel.floorButtons[1];
    EXPECT_TRUE(first.gameObject().activeSelf());
    EXPECT_TRUE(first.panelActive->activeSelf());
    EXPECT_FALSE(first.panelComingSoon->activeSelf());
    EXPECT_EQ(Text(first.floorNumberText), "Floor 01");
    // The expected text and fill come from the level's own progression, so the test doesn't depend
    // on how far the loaded level has got.
    EXPECT_EQ(Text(first.percentageText), FloorButton::Percentage(level->GetLevelProgression()));
    EXPECT_FLOAT_EQ(first.fillBar->fillAmount(), level->GetLevelProgression());
    EXPECT_FALSE(first.buttonGo->activeSelf());
    EXPECT_TRUE(first.selectedIcon->activeSelf());

    EXPECT_TRUE(second.gameObject().activeSelf());
    EXPECT_FALSE(second.panelActive->activeSelf());
    EXPECT_TRUE(second.panelComingSoon->activeSelf());
    EXPECT_EQ(Text(second.panelComingSoonText), "More floors coming soon");
    EXPECT_FALSE(panel.floorButtons[2]->gameObject().activeSelf());
    // Built from the live parameters; the arithmetic itself is pinned by the FactoryTexts test of
    // the cap.
    EXPECT_EQ(panel.maxAccumTimeText->textMesh->text(), PanelFactory::MaxAccumulatedText(
                                                            GameInfoManager::Parameters().maxTimeIncome,
                                                            GameInfoManager::Parameters().intervalIncome));
}

TEST_F(PanelsFromTheHud, FactoryRowShowsTheIncomeOfAnHourNotThePercentage) {
    OpenIceCream(*level, 1, 2.0f);
    TenPerInterval(*level);
    struct Case {
        int32_t maxTimeIncome;
        const char* text;
    };
    // Ten per minute makes 600 in an hour; a cap shorter than the hour cuts it.
    for (const Case c : {Case{3600, "600/h"}, Case{7200, "600/h"}, Case{1800, "300/h"}}) {
        // Set before the press, which fills in the row. At 1800 seconds only 30 one-minute
        // intervals count, so 30 times ten gives 300.
        GameInfoManager::Parameters().maxTimeIncome = c.maxTimeIncome;
        // The panel is still open from the previous case, so this also checks that another press
        // refreshes the row.
        PressHud("ButtonFactory");
        EXPECT_EQ(Text(PanelFactory::instance().floorButtons[0]->incomeText), c.text) << c.maxTimeIncome;
    }
}

TEST_F(PanelsFromTheHud, FactoryHoldsPlayerAndJoystickUntilClosedOrDestroyed) {
    PressHud("ButtonFactory");
    PanelFactory& panel = PanelFactory::instance();
    EXPECT_EQ(Player().holdCount(), 1);
    EXPECT_EQ(Director().joystickHolds(), 1);
    Press(panel.transform(), "ButtonClose");
    // Read without advancing the clock: the holds must be gone as soon as close is pressed.
    EXPECT_EQ(Player().holdCount(), 0);
    EXPECT_EQ(Director().joystickHolds(), 0);

    PressHud("ButtonFactory");
    EXPECT_EQ(Director().joystickHolds(), 1);
    // Destroying the panel bypasses its close button, yet both holds must go, or the player would
    // stay blocked with no panel left to release them. From here on the reference `panel` is
    // dangling, so the instance is asked for again.
    engine::DestroyImmediate(PanelFactory::instance().gameObject());
    EXPECT_EQ(Player().holdCount(), 0);
    EXPECT_EQ(Director().joystickHolds(), 0);
    PressHud("ButtonFactory");
    EXPECT_TRUE(PanelFactory::instance().gameObject().activeSelf()) << "made again on the next press";
}

// --- The "You" label -------------------------------------------------------------

TEST_F(PanelsFromTheHud, YouLabelShowsItsTermUpperCasedWhenEnabled) {
    struct Case {
        const char* id;
        const char* text;
    };
    for (const Case c : {Case{"", "YOU"}, Case{"rself", "YOURSELF"}}) {
        engine::GameObject& object = engine::ui::CreateUIObject("You");
        // Kept inactive while the components are added, so the id is already set when the label is
        // first enabled.
        object.SetActive(false);
        auto& label = object.AddComponent<engine::TextLabel>();
        object.AddComponent<UITools::FlexibleUITextMesh>();
        object.AddComponent<ZefTranslate>().id = c.id;
        object.SetActive(true);
        EXPECT_EQ(label.text(), c.text) << c.id;
    }
}

}  // namespace
