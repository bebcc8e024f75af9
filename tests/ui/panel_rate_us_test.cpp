// The rate-us panel in the game scene on a fake clock: the pages the saved
// state opens, the answers' saving, reward, analytics and toast, the later
// answer, a restart before the claim, a finished flow and a state the game
// does not know.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "engine/i18n/localization.h"
#include "engine/ui/input_field.h"
#include "engine/ui/test_pointer.h"
#include "engine/ui/text_label.h"
#include "ui/panel_scene_fixture.h"
#include "ui/panels/menu_director.h"
#include "ui/panels/panel_rate_us.h"
#include "ui/panels/panel_show_toast.h"
#include "ui/panels/panel_tutorial.h"
#include "ui/widgets/flexible_ui_text_mesh.h"

namespace {

using namespace game;
using State = Structs::RateUsStates;
using panel_testing::PanelScene;

class RateUs : public PanelScene {
protected:
    void SetUp() override {
        PanelScene::SetUp();
        level = &Start();
    }

    // A launch past the intro, the chat tutorial long done.
    LevelManager& Start() {
        LevelManager& started = Load();
        AddAnalyticsServices();
        PanelTutorial::SetTutorialCompleted(true);
        PlayIntro();
        return started;
    }
    // The director's request, and the pages' delay over.
    void Ask() {
        Director().ShowRateUs();
        engine.Advance(0.5f);
    }
    static PanelRateUs& Panel() { return PanelRateUs::instance(); }
    static State Stored() { return static_cast<State>(Saved().rateUsState); }
    static bool Held() { return Player().holdCount() > 0; }

    // The page on screen, by name, or "none"; "hidden" when the panel is not up.
    std::string Showing() {
        if (!PanelRateUs::IsIntantiate() || !Panel().isShowing) return "hidden";
        std::vector<std::string> up;
        for (auto* page : {&Panel().panelQuestion, &Panel().panelReward, &Panel().panelLikeGame,
                           &Panel().panelDislikeGame})
            if ((*page)->gameObject().activeInHierarchy()) up.push_back((*page)->gameObject().name());
        if (up.empty()) return "none";
        return up.size() == 1 ? up[0] : "several";
    }
    // Presses the button named `name` on the page that is up.
    void Press(const std::string& name) {
        engine::Button* pressed = nullptr;
        for (auto* button : Panel().gameObject().GetComponentsInChildren<engine::Button>(false))
            if (button->gameObject().name() == name) pressed = button;
        ASSERT_NE(pressed, nullptr) << name << " is not on screen";
        pressed->Press();
        engine.Advance(0.5f);
    }
    // The events sent with `name`, each as its last parameter's text.
    std::vector<std::string> Sent(const std::string& name) const {
        std::vector<std::string> values;
        for (const auto& event : analytics->events)
            if (event.name == name) values.push_back(std::get<std::string>(event.parameters.back().second));
        return values;
    }
    LevelManager* level = nullptr;
};

TEST_F(RateUs, DislikingPaysTheRewardOnceThenTheFeedbackEndsTheFlowForGood) {
    OpenIceCream(*level, 1, 1.0f);
    const int32_t offered =
        Director().GetEarnings(GameInfoManager::Parameters().rateRewardTimeAmount).iceCreams;
    ASSERT_GT(offered, 0);

    Ask();
    EXPECT_EQ(Showing(), "PanelQuestion");
    EXPECT_TRUE(Held());

    const int32_t saves = Saved().immediateSaves;
    Press("ButtonNo");
    EXPECT_EQ(Stored(), State::LikeGameShown);
    EXPECT_FALSE(Saved().playerLikeGame());
    EXPECT_GT(Saved().immediateSaves, saves) << "the answer is written at once";
    EXPECT_EQ(Showing(), "PanelReward");
    EXPECT_EQ(Panel().rewardPanelTitle->text(), engine::Localization::Translate("RateUs_Answer_No"));
    EXPECT_EQ(Panel().rewardLabel->text(), "x" + std::to_string(offered));

    const int32_t before = Paid(*level, CoinType::IceCream);
    Press("ButtonClaim");
    Panel().OnClickClaimReward();  // a second press pays nothing more
    engine.Advance(30.0f);
    EXPECT_EQ(Paid(*level, CoinType::IceCream) - before, offered);
    EXPECT_EQ(Stored(), State::RewardShown);
    EXPECT_EQ(Showing(), "PanelDislikeGame");

    Panel().feedbackText->SetText(std::string(600, 'a'));
    Panel().feedbackText->SetCharacterLimit(0);
    Panel().feedbackText->SetText(std::string(300, 'b') + std::string(300, 'c'));
    Press("ButtonSend");
    ASSERT_EQ(Sent("feedback").size(), 1u);
    EXPECT_EQ(Sent("feedback")[0], std::string(300, 'b') + std::string(200, 'c'));
    EXPECT_EQ(MenuDirector::instance->panelShowToast->toastText->textMesh->text(),
              engine::Localization::Translate("RateUs_Toast"));
    EXPECT_EQ(Stored(), State::RateUsCompleted);
    EXPECT_EQ(Showing(), "hidden");
    EXPECT_FALSE(Held());

    Ask();
    EXPECT_EQ(Showing(), "hidden");
    EXPECT_FALSE(Held());
}

TEST_F(RateUs, AfterLaterTheNextShowingGoesStraightToTheRatingWhichOpensTheStorePage) {
    Ask();
    Press("ButtonYes");
    EXPECT_TRUE(Saved().playerLikeGame());
    EXPECT_EQ(Panel().rewardPanelTitle->text(), engine::Localization::Translate("RateUs_Answer_Yes"));
    Press("ButtonClaim");
    EXPECT_EQ(Showing(), "PanelLikeGame");

    Press("ButtonLater");
    EXPECT_EQ(Stored(), State::RateUsLater);
    EXPECT_EQ(Sent("rate_us"), std::vector<std::string>{"LATER"});
    EXPECT_EQ(Showing(), "hidden");
    EXPECT_FALSE(Held());

    Ask();
    EXPECT_EQ(Showing(), "PanelLikeGame");
    EXPECT_TRUE(Held());
    Press("ButtonRate");
    EXPECT_EQ(Stored(), State::RateUsCompleted);
    EXPECT_EQ(Sent("rate_us"), (std::vector<std::string>{"LATER", "RATE"}));
    EXPECT_EQ(engine::Device::lastOpenedURL(), "market://details?id=" + engine::Application::identifier());
    EXPECT_FALSE(Held());
}

TEST_F(RateUs, AnAnswerNotClaimedBeforeARestartIsOfferedAgainWithTheRewardWorkedOutAnew) {
    Ask();
    Press("ButtonNo");
    EXPECT_EQ(Panel().rewardLabel->text(), "x0") << "nothing works yet";

    level = &Start();
    OpenIceCream(*level, 1, 1.0f);
    const int32_t offered =
        Director().GetEarnings(GameInfoManager::Parameters().rateRewardTimeAmount).iceCreams;
    Ask();
    EXPECT_EQ(Showing(), "PanelReward");
    EXPECT_EQ(Panel().rewardLabel->text(), "x" + std::to_string(offered));
}

TEST_F(RateUs, TheQuestionTakesARealTapAtItsPlaceOnTheScreen) {
    Ask();
    // The yes button sits 190 left of and 300 below the screen's centre.
    engine::ui::TestPointer::Click({540.0f - 190.0f, 960.0f - 300.0f});
    engine.Advance(0.5f);
    EXPECT_EQ(Stored(), State::LikeGameShown);
}

// A finished flow or a state the game does not know never brings a panel
// up; a finished flow only takes down a panel that is up.
TEST_F(RateUs, AFinishedOrUnknownStateShowsNothingAndLetsGoOnlyOfItsOwnHold) {
    for (int32_t state : {4, 5, -1}) {
        SCOPED_TRACE(state);
        Saved().rateUsState = state;
        Ask();
        EXPECT_FALSE(PanelRateUs::IsIntantiate());
        EXPECT_FALSE(Held());
    }

    // Another holder of the player keeps its hold through a finished request.
    Saved().rateUsState = 0;
    Ask();
    Player().Block();
    Saved().rateUsState = static_cast<int32_t>(State::RateUsCompleted);
    Ask();
    EXPECT_EQ(Showing(), "hidden");
    EXPECT_EQ(Player().holdCount(), 1);
    Ask();
    EXPECT_EQ(Player().holdCount(), 1);
    Player().Unblock();

    Saved().rateUsState = 7;
    Ask();
    EXPECT_EQ(Showing(), "hidden");
    EXPECT_FALSE(Held());
}

TEST(RateUsFeedback, IsCutToItsFirst500CharactersNotBytes) {
    const std::string snow = "\xE2\x9D\x84";  // three bytes, one character
    struct Case {
        std::string text;
        std::string kept;
    } cases[] = {
        {"", ""},
        {std::string(500, 'x'), std::string(500, 'x')},
        {std::string(501, 'x'), std::string(500, 'x')},
        {std::string(499, 'x') + snow + snow, std::string(499, 'x') + snow},
    };
    for (const auto& c : cases) EXPECT_EQ(PanelRateUs::CutFeedback(c.text), c.kept) << c.text.size();
}

}  // namespace
