// The first-run chat tutorial at the end of the intro, in the game scene on
// a fake clock: its nine lines with a typed name (plain, empty, or looking
// like markup), the landmarks in order, the HUD and the joystick away
// meanwhile, and a finished tutorial that never shows again.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/i18n/localization.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/input_field.h"
#include "engine/ui/test_pointer.h"
#include "engine/ui/text.h"
#include "engine/ui/text_label.h"
#include "flow/game_manager.h"
#include "ui/panel_scene_fixture.h"
#include "ui/panels/menu_director.h"
#include "ui/panels/panel_tutorial.h"

namespace {

using namespace game;
using Step = Structs::TutorialSteps;
using panel_testing::PanelScene;

const std::string kZeroWidthSpace = "\xE2\x80\x8B";

std::string WithoutZeroWidth(std::string text) {
    for (size_t at = text.find(kZeroWidthSpace); at != std::string::npos; at = text.find(kZeroWidthSpace))
        text.erase(at, kZeroWidthSpace.size());
    return text;
}

std::string Line(int step) { return engine::Localization::Translate("Tutorial_Step0" + std::to_string(step)); }

class Tutorial : public PanelScene {
protected:
    // A first launch, up to the intro's end.
    PanelTutorial& FirstLaunch() {
        Uninstall();
        // A new process, too: no landmark reported yet.
        if (auto manager = GameManager::instance) manager->ftueStep = 0;
        Load();
        AddAnalyticsServices();
        return Panel();
    }
    static PanelTutorial& Panel() {
        return *dynamic_cast<PanelTutorial*>(MenuDirector::instance->panelTutorial.TryGet());
    }
    static bool HudUp() { return MenuDirector::instance->panelGame->isShowing; }
    // The landmarks reported from the tutorial's first on.
    std::vector<int> Landmarks() const {
        std::vector<int> steps;
        for (const auto& event : analytics->events)
            if (event.name == "ftue_landmark")
                if (int step = std::stoi(std::get<std::string>(event.parameters.back().second)); step >= 5)
                    steps.push_back(step);
        return steps;
    }
};

TEST_F(Tutorial, NineLinesGreetTheTypedNameAsTypedAndReportTheLandmarksInOrder) {
    struct Case {
        std::string typed;
        std::string shown;
    } cases[] = {
        {"Ana", "Ana"},
        {"", "Player"},
        {"<b>Bo</b><i>", "<b>Bo</b><i>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        PanelTutorial& tutorial = FirstLaunch();
        analytics->events.clear();
        PlayIntro();
        engine.Advance(0.5f);
        ASSERT_TRUE(tutorial.isShowing);
        EXPECT_FALSE(HudUp());
        EXPECT_GT(Director().joystickHolds(), 0);
        EXPECT_EQ(tutorial.currentStep, Step::Step1);
        EXPECT_EQ(tutorial.chatLabel->text(), Line(1));

        // The bubble low on the screen takes the tap.
        engine::ui::TestPointer::Click({540.0f, 960.0f - 620.0f});
        EXPECT_EQ(tutorial.currentStep, Step::Step2);
        EXPECT_TRUE(tutorial.inputContent->activeSelf());
        tutorial.ActionNext();
        EXPECT_EQ(tutorial.currentStep, Step::Step2) << "no name saved yet";

        tutorial.inputName->ActivateInputField();
        tutorial.inputName->AppendText(c.typed);
        tutorial.ActionSaveButton();
        EXPECT_EQ(tutorial.currentStep, Step::Step3);
        EXPECT_EQ(tutorial.resultName->text(), c.shown);
        EXPECT_FALSE(tutorial.inputContent->activeSelf());
        EXPECT_TRUE(tutorial.inputResultContent->activeSelf());
        std::string greeting = Line(3);
        greeting.replace(greeting.find("{1}"), 3, c.shown);
        EXPECT_EQ(WithoutZeroWidth(tutorial.chatLabel->GetParsedText()), greeting);

        for (int step = 4; step <= 9; ++step) {
            tutorial.ActionNext();
            EXPECT_EQ(tutorial.chatLabel->text(), Line(step));
        }
        EXPECT_FALSE(tutorial.inputResultContent->activeSelf());
        tutorial.ActionNext();
        engine.Advance(1.0f);
        EXPECT_FALSE(tutorial.gameObject().activeSelf());
        EXPECT_TRUE(HudUp());
        EXPECT_EQ(Director().joystickHolds(), 0);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PanelTutorial::kCompletedKey), 1);
        EXPECT_EQ(Landmarks(), (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    }
}

TEST_F(Tutorial, AFinishedTutorialNeverShowsAndItsHandlersDoNothing) {
    PanelTutorial& tutorial = FirstLaunch();
    PanelTutorial::SetTutorialCompleted(true);
    const bool hud = HudUp();
    PlayIntro();
    analytics->events.clear();
    engine.Advance(0.5f);
    EXPECT_FALSE(tutorial.isShowing);
    EXPECT_EQ(HudUp(), hud);
    EXPECT_EQ(Director().joystickHolds(), 0);
    tutorial.ActionNext();
    tutorial.ActionSaveButton();
    EXPECT_EQ(tutorial.currentStep, Step::Step1);
    EXPECT_TRUE(Landmarks().empty());
}

TEST_F(Tutorial, AnUnfinishedTutorialStartsAgainFromItsFirstLine) {
    PanelTutorial& first = FirstLaunch();
    PlayIntro();
    first.ActionNext();
    first.ActionSaveButton();
    ASSERT_EQ(first.currentStep, Step::Step3);
    // Set up again in the same scene (a level started over): from the first
    // line, the name to be saved again.
    first.Setup();
    EXPECT_EQ(first.currentStep, Step::Step1);
    first.ActionNext();
    first.ActionNext();
    EXPECT_EQ(first.currentStep, Step::Step2);

    Load();
    PanelTutorial& again = Panel();
    PlayIntro();
    EXPECT_TRUE(again.isShowing);
    EXPECT_EQ(again.currentStep, Step::Step1);
    EXPECT_EQ(again.chatLabel->text(), Line(1));
}

TEST(TutorialName, ReadsAsTypedInARichLabel) {
    for (const std::string typed : {"plain", "<b>bold</b>", "a<color=#F00>b", "<br>", "a < b", "<<i>>"})
        EXPECT_EQ(WithoutZeroWidth(engine::StripRichTextTags(PanelTutorial::EscapeRichText(typed))), typed) << typed;
}

}  // namespace
