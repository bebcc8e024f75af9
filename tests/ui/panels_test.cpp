// The panel framework on a portrait canvas with its menu director: each
// transition kind's timings, later calls cancelling earlier pending steps,
// lazy panels made through the template factory, the modal hold shared by
// several panels, the toast line and the message box.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/bound.h"
#include "core/events_manager.h"
#include "core/quillhaven_factory.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/di/project_context.h"
#include "engine/i18n/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "floor/level/panel_requests.h"
#include "floor/items/floor_templates.h"
#include "floor/look/color_manager.h"
#include "floor/player/player_manager.h"
#include "floor/player/touch_manager.h"
#include "flow/game_director.h"
#include "flow/game_scene.h"
#include "ui/panels/lazy_panel.h"
#include "ui/panels/menu_director.h"
#include "ui/panels/panel_show_message.h"
#include "ui/panels/panel_show_toast.h"
#include "ui/panels/panel_splash.h"
#include "ui/panels/panel_templates.h"
#include "ui/panels/panel_transitions.h"
#include "ui/panels/template_panels.h"
#include "ui/widgets/flexible_ui_text_mesh.h"
#include "ui_fixture.h"

namespace {

using game::PanelTransitions;
using Kind = PanelTransitions::TypeTransitions;
using State = game::PlayerManager::StatePlayer;

constexpr float kFrame = 1.0f / 60.0f;
// Two frames: a timed step is due on the first frame at or past its time.
constexpr float kSlack = 2.5f * kFrame;

// A panel whose Inject and Awake record their order: the factory injects
// before the panel wakes.
class TestLazyPanel : public PanelTransitions,
                      public game::LazyPanel<TestLazyPanel>,
                      public engine::di::Injectable {
public:
    static constexpr const char* kTemplatePath = "UI/Panels/TestLazyPanel";
    void Inject(engine::di::Container&) override { injected = true; }
    // Keeps what was known at the moment of waking. Reading injected later couldn't tell whether
    // the injection came before or after Awake.
    void Awake() override { injectedBeforeAwake = injected; }
    bool injected = false;
    bool injectedBeforeAwake = false;
};

// A modal panel: holds the player (and the controls) while it shows.
class ModalPanel : public PanelTransitions {
public:
    using PanelTransitions::Hide;
    // The hold is taken at once, even when the panel appears after a delay, and a repeated call
    // keeps a single hold for the panel.
    void Show(float delay, std::function<void()> callback) override {
        PanelTransitions::Show(delay, std::move(callback));
        HoldPlayer(true);
    }
    // The one-argument Hide() has to reach this override too: the tests call Hide(0.0f) and expect
    // the player to be released.
    void Hide(bool obligue, float delay) override {
        PanelTransitions::Hide(obligue, delay);
        ReleasePlayer();
    }
};

// Builds a small panel for the transitions to work on: the fade group sits on the panel's own
// object and the scale acts on a child window. T lets a test use its own subclass with the same
// wiring. A caller that wants to see the panel appear has to switch it off first.
template <class T = PanelTransitions>
T& MakePanel(engine::Transform* parent, Kind show, Kind hide, float fadeTime) {
    engine::GameObject& object = engine::ui::CreateUIObject("Panel", parent);
    auto& group = object.AddComponent<engine::CanvasGroup>();
    engine::GameObject& window = engine::ui::CreateUIObject("Window", &object.transform());
    window.AddComponent<engine::Image>();
    auto& panel = object.AddComponent<T>();
    panel.panelFade = &group;
    panel.panelPunch = &window.transform();
    panel.typeShow = show;
    panel.typeHide = hide;
    panel.FadeTime = fadeTime;
    return panel;
}

template <class T>
PanelTransitions* PanelOf(engine::GameObject& object) {
    return object.GetComponent<T>();
}

class PanelsTest : public ui_testing::UiTest {
protected:
    // The panels are installed and the template is registered before the director is built. The
    // canvas root given to the director is also where lazy panels are expected later.
    void SetUp() override {
        UiTest::SetUp();
        game::InstallPanels();
        engine::Resources::RegisterTemplate(TestLazyPanel::kTemplatePath,
                                            [](engine::Transform* parent) -> engine::GameObject& {
                                                auto& panel =
                                                    MakePanel<TestLazyPanel>(parent, Kind::None, Kind::None, 0.5f);
                                                // Lets a hide remove the panel, which the test of a
                                                // lazy panel made a second time needs. The object
                                                // starts inactive, and what Awake recorded is read
                                                // only after Show().
                                                panel.DestroyWhenHide = true;
                                                panel.gameObject().SetActive(false);
                                                return panel.gameObject();
                                            });
        canvasObject->AddComponent<engine::CanvasScaler>();
        menu = &game::BuildMenuDirector(*root());
    }

    // Runs frames until `done` holds or `limit` seconds have passed; the
    // game time at which it first held, or -1.
    float TimeWhen(const std::function<bool()>& done, float limit = 5.0f) {
        // The condition is tested before the first frame, so something already true gives 0. Later
        // answers are rounded up to a frame, which is why callers compare them within kSlack.
        const float start = engine::Time::time();
        while (engine::Time::time() - start < limit) {
            if (done()) return engine::Time::time() - start;
            Frame();
        }
        return done() ? engine::Time::time() - start : -1.0f;
    }

    game::MenuDirector* menu = nullptr;
};

// One transition and the times it must keep. callbackAtOnce is apart from callbackAt because a
// callback made inside Show() and one made a frame later would both pass as time 0.
struct ShowCase {
    const char* name;
    Kind kind;
    float delay;
    float fadeTime;
    bool callbackAtOnce;
    float activeAt;    // seconds after Show
    float callbackAt;  // -1: never
};

// The times follow from delay and fadeTime. The delayed fade becomes active at 2.0 and calls back
// at 2.0 + 0.5 = 2.5, and the punch calls back after its 0.4. The None rows don't depend on their
// fadeTime.
constexpr ShowCase kShowCases[] = {
    {"None at once", Kind::None, 0.0f, 0.5f, true, 0.0f, 0.0f},
    {"None delayed: callback first, object a second later", Kind::None, 1.0f, 0.5f, true, 1.0f, 0.0f},
    {"Fade delayed", Kind::Fade, 2.0f, 0.5f, false, 2.0f, 2.5f},
    {"Punch", Kind::Punch, 0.0f, 0.4f, false, 0.0f, 0.4f},
    {"Scale never calls back", Kind::Scale, 0.0f, 0.5f, false, 0.0f, -1.0f},
};

TEST_F(PanelsTest, EachShowKindActivatesAndCallsBackOnTime) {
    for (const auto& c : kShowCases) {
        PanelTransitions& panel = MakePanel(root(), c.kind, Kind::None, c.fadeTime);
        panel.gameObject().SetActive(false);
        bool called = false;
        panel.Show(c.delay, [&] { called = true; });
        EXPECT_EQ(called, c.callbackAtOnce) << c.name;
        EXPECT_TRUE(panel.isShowing) << c.name;
        const float start = engine::Time::time();
        float activeAt = -1.0f;
        float calledAt = called ? 0.0f : -1.0f;
        // Four seconds go well past the latest time in the table, 2.5, so a callback that must
        // never come has had its chance to.
        while (engine::Time::time() - start < 4.0f) {
            Frame();
            const float t = engine::Time::time() - start;
            if (activeAt < 0.0f && panel.gameObject().activeSelf()) activeAt = t;
            if (calledAt < 0.0f && called) calledAt = t;
        }
        EXPECT_NEAR(activeAt, c.activeAt, kSlack) << c.name;
        if (c.callbackAt < 0.0f) {
            EXPECT_FALSE(called) << c.name;
        } else {
            EXPECT_NEAR(calledAt, c.callbackAt, kSlack) << c.name;
        }
        if (c.kind != Kind::Scale) {
            EXPECT_FLOAT_EQ(panel.panelFade->alpha(), 1.0f) << c.name;
        }
        EXPECT_FLOAT_EQ(panel.panelPunch->localScale().x, 1.0f) << c.name;
        // The panel goes, and a frame passes, before the row ends: the callback refers to this
        // row's own called, which must not be written to later.
        engine::Destroy(panel.gameObject());
        Frame();
    }
}

TEST_F(PanelsTest, ADelayedFadeStartsFromTransparentAndWaitsItsDelay) {
    PanelTransitions& panel = MakePanel(root(), Kind::Fade, Kind::Fade, 0.5f);
    panel.Show(2.0f, {});
    // At 1.9 the delay of 2.0 is still running. The next 0.35 brings the time to 2.25, halfway
    // through the fade of 0.5, and the band from 0.2 to 0.8 leaves room for easing and frame
    // steps.
    Advance(1.9f);
    EXPECT_FLOAT_EQ(panel.panelFade->alpha(), 0.0f);
    Advance(0.35f);
    EXPECT_GT(panel.panelFade->alpha(), 0.2f);
    EXPECT_LT(panel.panelFade->alpha(), 0.8f);
}

struct HideCase {
    const char* name;
    Kind kind;
    bool obligue;
    float delay;
    float fadeTime;
    bool destroy;
    float inactiveAt;   // -1: stays active
    float destroyedAt;  // -1: stays
};

// The unforced fade with delay 1.0 and FadeTime 0.5 goes inactive at 1.6, a tenth after the fade
// ends, and is destroyed at 1.7. Forcing skips the fade, so both happen at the delay. Punch goes
// inactive after half its 0.4. Punch and Scale keep the object although destroy is set.
constexpr HideCase kHideCases[] = {
    {"Fade forced, at once", Kind::Fade, true, 0.0f, 0.5f, true, 0.0f, 0.0f},
    {"Fade forced, delayed", Kind::Fade, true, 1.0f, 0.5f, true, 1.0f, 1.0f},
    {"Fade", Kind::Fade, false, 1.0f, 0.5f, true, 1.6f, 1.7f},
    {"Fade, kept", Kind::Fade, false, 0.0f, 0.5f, false, 0.6f, -1.0f},
    {"None destroys later", Kind::None, false, 0.0f, 0.5f, true, 0.0f, 0.7f},
    {"Punch shrinks, then goes", Kind::Punch, false, 0.0f, 0.4f, true, 0.2f, -1.0f},
    {"Scale stays", Kind::Scale, false, 0.0f, 0.5f, true, -1.0f, -1.0f},
};

TEST_F(PanelsTest, EachHideKindDeactivatesAndDestroysOnTime) {
    for (const auto& c : kHideCases) {
        PanelTransitions& panel = MakePanel(root(), Kind::None, c.kind, c.fadeTime);
        panel.DestroyWhenHide = c.destroy;
        panel.Show(0.0f, {});
        // Refs turn false once their target is destroyed, so the loop can ask after the object.
        // The plain reference panel must not be used after that point.
        engine::Ref<PanelTransitions> handle(panel);
        engine::Ref<engine::GameObject> object(panel.gameObject());
        panel.Hide(c.obligue, c.delay);
        EXPECT_FALSE(panel.isShowing) << c.name;
        const float start = engine::Time::time();
        float inactiveAt = object->activeSelf() ? -1.0f : 0.0f;
        float destroyedAt = -1.0f;
        // Halfway through the fade the alpha must lie between its ends. The row with delay 1.0 is
        // looked at after 1.25 seconds; start was taken earlier, so the times measured below still
        // count from Hide().
        if (c.kind == Kind::Fade && !c.obligue) {
            Advance(c.delay + c.fadeTime * 0.5f);
            EXPECT_GT(handle->panelFade->alpha(), 0.1f) << c.name << ": the fade runs after the delay";
            EXPECT_LT(handle->panelFade->alpha(), 0.9f) << c.name;
        }
        while (engine::Time::time() - start < 3.0f && object) {
            Frame();
            const float t = engine::Time::time() - start;
            if (!object) {
                // Deactivated and destroyed in one frame.
                destroyedAt = t;
                if (inactiveAt < 0.0f) inactiveAt = t;
                break;
            }
            if (inactiveAt < 0.0f && !object->activeSelf()) inactiveAt = t;
        }
        if (c.inactiveAt < 0.0f) {
            EXPECT_LT(inactiveAt, 0.0f) << c.name;
        } else {
            EXPECT_NEAR(inactiveAt, c.inactiveAt, kSlack) << c.name;
        }
        if (c.destroyedAt < 0.0f) {
            EXPECT_TRUE(object) << c.name;
        } else {
            // Destruction happens at the end of the frame it is due in.
            EXPECT_NEAR(destroyedAt, c.destroyedAt, kSlack + kFrame) << c.name;
        }
        if (c.kind == Kind::Punch) {
            EXPECT_FLOAT_EQ(handle->panelPunch->localScale().x, 0.3f) << c.name;
        }
        if (object) engine::Destroy(*object);
        Frame();
    }
}

TEST_F(PanelsTest, ALaterCallCancelsWhatAnEarlierOneLeftPending) {
    // Re-opened within the fade: stays shown.
    PanelTransitions& reopened = MakePanel(root(), Kind::Fade, Kind::Fade, 0.5f);
    // The hide is overtaken after 0.2 of its 0.5 second fade. Two further seconds go far past the
    // moment when it would have switched the panel off, so a leftover step would show.
    reopened.Show(0.0f, {});
    Advance(0.6f);
    reopened.Hide(0.0f);
    Advance(0.2f);
    reopened.Show(0.0f, {});
    Advance(2.0f);
    EXPECT_TRUE(reopened.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(reopened.panelFade->alpha(), 1.0f);

    // A panel that destroys itself, re-opened before the destruction.
    PanelTransitions& kept = MakePanel(root(), Kind::None, Kind::None, 0.5f);
    kept.DestroyWhenHide = true;
    engine::Ref<PanelTransitions> keptHandle(kept);
    // With FadeTime 0.5 this hide would destroy the panel 0.7 seconds later. The Show() that
    // follows in the same frame has to drop that step as well as keep the panel on.
    kept.Hide(0.0f);
    kept.Show(0.0f, {});
    Advance(2.0f);
    ASSERT_TRUE(keptHandle);
    EXPECT_TRUE(keptHandle->gameObject().activeSelf());

    // Closed during a delayed show: stays hidden.
    PanelTransitions& closed = MakePanel(root(), Kind::None, Kind::None, 0.5f);
    closed.gameObject().SetActive(false);
    closed.Show(1.0f, {});
    Advance(0.5f);
    closed.Hide(0.0f);
    Advance(2.0f);
    EXPECT_FALSE(closed.gameObject().activeSelf());
}

TEST_F(PanelsTest, ShowWithHideHidesAfterItsTime) {
    PanelTransitions& panel = MakePanel(root(), Kind::None, Kind::None, 0.5f);
    panel.gameObject().SetActive(false);
    // The first number is the time on screen: the object is on at once and off one second later,
    // with isShowing cleared as by an ordinary hide.
    panel.ShowWithHide(1.0f, 0.0f);
    EXPECT_TRUE(panel.gameObject().activeSelf());
    const float hiddenAt = TimeWhen([&] { return !panel.gameObject().activeSelf(); });
    EXPECT_NEAR(hiddenAt, 1.0f, kSlack);
    EXPECT_FALSE(panel.isShowing);
}

TEST_F(PanelsTest, ALazyPanelIsMadeOnceAndAgainAfterItsHideDestroyedIt) {
    // Asking makes nothing; the panel is made by the first instance(), and the same one is
    // returned while it lives.
    EXPECT_FALSE(TestLazyPanel::IsIntantiate());
    TestLazyPanel& first = TestLazyPanel::instance();
    EXPECT_EQ(&TestLazyPanel::instance(), &first);
    EXPECT_EQ(first.transform().parent(), root());
    EXPECT_TRUE(first.injected);
    first.Show(0.0f, {});
    EXPECT_TRUE(first.injectedBeforeAwake);

    first.Hide(0.0f);
    // Longer than the 0.7 seconds after which a None panel with FadeTime 0.5 is destroyed. After
    // that IsIntantiate() is false again and instance() makes a new panel.
    Advance(1.0f);
    EXPECT_FALSE(TestLazyPanel::IsIntantiate());
    TestLazyPanel& second = TestLazyPanel::instance();
    EXPECT_NE(&second, nullptr);
    EXPECT_TRUE(TestLazyPanel::IsIntantiate());
    second.Show(0.0f, {});
    EXPECT_TRUE(second.gameObject().activeInHierarchy());
    EXPECT_TRUE(second.injectedBeforeAwake);
}

struct MissingPanel : PanelTransitions, game::LazyPanel<MissingPanel> {
    static constexpr const char* kTemplatePath = "UI/Panels/NoSuchPanel";
};

TEST_F(PanelsTest, TheTemplateFactoryIsOneInstanceThatMakesAtTheRootOrUnderAParent) {
    auto& container = engine::di::ProjectContext::Get();
    game::IQuillhavenFactory& factory = container.Resolve<game::IQuillhavenFactory>();
    EXPECT_EQ(&container.Resolve<game::IQuillhavenFactory>(), &factory);
    engine::GameObject* atRoot = factory.InstantiatePrefab(TestLazyPanel::kTemplatePath);
    ASSERT_NE(atRoot, nullptr);
    EXPECT_EQ(atRoot->transform().parent(), nullptr);
    EXPECT_TRUE(atRoot->GetComponent<TestLazyPanel>()->injected);
    engine::GameObject* under = factory.InstantiatePrefab(TestLazyPanel::kTemplatePath, *root());
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->transform().parent(), root());
    // The factory answers an unknown path with null, so its callers have to check. A lazy panel's
    // instance() returns a reference and has no null to give, so the next test expects it to
    // throw.
    EXPECT_EQ(factory.InstantiatePrefab("UI/Panels/NoSuchPanel"), nullptr);
}

TEST_F(PanelsTest, APanelTemplateThatCannotBeMadeIsAClearError) {
    using Missing = MissingPanel;
    EXPECT_THROW(Missing::instance(), std::runtime_error);
    EXPECT_FALSE(Missing::IsIntantiate());
}

TEST_F(PanelsTest, EveryPanelTemplateMakesItsPanelWithWhatItsTransitionsNeed) {
    struct TemplateCase {
        const char* path;
        PanelTransitions* (*panel)(engine::GameObject&);
    };
    const TemplateCase cases[] = {
        {game::PanelShowMessage::kTemplatePath, &PanelOf<game::PanelShowMessage>},
        {game::kPanelToastPath, &PanelOf<game::PanelShowToast>},
        {game::kPanelLoadingPath, &PanelOf<PanelTransitions>},
        {game::kPanelSplashPath, &PanelOf<game::PanelSplash>},
    };
    for (const auto& c : cases) {
        engine::GameObject* made = engine::Instantiate(c.path, root());
        ASSERT_NE(made, nullptr) << c.path;
        PanelTransitions* panel = c.panel(*made);
        ASSERT_NE(panel, nullptr) << c.path;
        EXPECT_TRUE(panel->panelFade) << c.path;
        if (panel->typeShow == Kind::Punch || panel->typeHide == Kind::Punch) {
            EXPECT_TRUE(panel->panelPunch) << c.path;
        }
        // Shown and hidden within one frame, then left for a second, so that timed steps still
        // pending run against the template's own wiring.
        panel->Show(0.0f, {});
        panel->Hide(0.0f);
        Advance(1.0f);
    }
    auto* splash = engine::Instantiate(game::kPanelSplashPath, root())->GetComponent<game::PanelSplash>();
    EXPECT_TRUE(splash->fillAmount && splash->fillText);
    EXPECT_FLOAT_EQ(splash->fillAmount->fillAmount(), 0.0f);
}

TEST_F(PanelsTest, ThePlayerStaysHeldUntilTheLastModalPanelHides) {
    auto& directors = engine::GameObject::Create("Directors");
    auto& director = directors.AddComponent<game::GameDirector>();
    auto& player = engine::GameObject::Create("Player").AddComponent<game::PlayerManager>();
    director.players.emplace_back(&player);
    // The state from before the first hold; it must come back when the last hold is released.
    player.statePlayer = State::Movement;

    auto& first = MakePanel<ModalPanel>(root(), Kind::None, Kind::None, 0.3f);
    auto& second = MakePanel<ModalPanel>(root(), Kind::None, Kind::None, 0.3f);
    first.Show(0.0f, {});
    second.Show(0.0f, {});
    first.Show(0.0f, {});  // shown again while showing: still one hold
    // Two panels make two holds, on the player and on the joystick alike. Three here would mean
    // that a repeated Show() counts again, and the panels' hides would then not free the player.
    EXPECT_EQ(player.holdCount(), 2);
    EXPECT_EQ(director.joystickHolds(), 2);

    first.Hide(0.0f);
    first.Hide(0.0f);  // hidden again: releases nothing more
    // The second panel still holds. If the repeated hide had released again, the count would be 0
    // and the player free under an open panel.
    EXPECT_EQ(player.statePlayer, State::Blocked);
    EXPECT_EQ(director.joystickHolds(), 1);

    second.Hide(0.0f);
    EXPECT_EQ(player.statePlayer, State::Movement);
    EXPECT_EQ(player.holdCount(), 0);
    EXPECT_EQ(director.joystickHolds(), 0);

    // A panel destroyed while it holds lets go too.
    auto& third = MakePanel<ModalPanel>(root(), Kind::None, Kind::None, 0.3f);
    third.Show(0.0f, {});
    EXPECT_EQ(player.statePlayer, State::Blocked);
    // Nobody calls Hide() here. The release has to come from the destruction itself, so a frame
    // must pass before the state is checked.
    engine::Destroy(third.gameObject());
    Frame();
    EXPECT_EQ(player.statePlayer, State::Movement);
    EXPECT_EQ(director.joystickHolds(), 0);
}

TEST_F(PanelsTest, TheStationUpgradersToastShowsAndASecondToastStartsOver) {
    game::PanelShowToast& toast = *menu->panelShowToast;
    engine::CanvasGroup& line = *toast.canvasGroup;
    const float rest = toast.toastPos->localPosition().y;
    // Goes through the bound interface and checks that the text ends up in the director's own
    // toast.
    game::IToasts* toasts = game::FindBound<game::IToasts>();
    ASSERT_NE(toasts, nullptr);
    toasts->ShowToast(engine::Localization::Translate("UpgradeStationToast"));
    EXPECT_EQ(toast.toastText->textMesh->text(), "Station upgraded!");
    EXPECT_TRUE(line.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(line.alpha(), 0.0f);
    Advance(0.5f);
    EXPECT_GT(line.alpha(), 0.9f);
    EXPECT_GT(line.transform().localPosition().y, rest);

    // Comes while the first toast is still up, half a second in. Text, alpha and height go back to
    // the start at once, without a frame between.
    toast.ShowToast("second", 0.0f);
    EXPECT_EQ(toast.toastText->textMesh->text(), "second");
    EXPECT_FLOAT_EQ(line.alpha(), 0.0f);
    EXPECT_FLOAT_EQ(line.transform().localPosition().y, rest);
    const float goneAt = TimeWhen([&] { return !line.gameObject().activeSelf(); });
    // Counted from the second call: 0.05 seconds and then timeMove. Had the first toast's timer
    // survived, the line would vanish about half a second too soon.
    EXPECT_NEAR(goneAt, 0.05f + toast.timeMove, kSlack);
    EXPECT_FLOAT_EQ(line.transform().localPosition().y, rest + toast.finalYPos);
}

// One box to open: its type, whether it has a cancel button, and which button is pressed. pressOk
// should be false only with twoButtons, as the one-button box hides cancel.
struct MessageCase {
    game::PanelShowMessage::PanelMessageType type;
    bool twoButtons;
    bool pressOk;
};

constexpr MessageCase kMessageCases[] = {
    {game::PanelShowMessage::PanelMessageType::Neutral, false, true},
    {game::PanelShowMessage::PanelMessageType::Alert, true, true},
    {game::PanelShowMessage::PanelMessageType::Error, true, false},
};

TEST_F(PanelsTest, AMessageBoxShowsItsTypeAndRunsThePressedButtonsAction) {
    using Message = game::PanelShowMessage;
    for (const auto& c : kMessageCases) {
        int ok = 0;
        int cancel = 0;
        Message& box = c.twoButtons
                           ? Message::ShowMessage2ButtonsWithKey("MessageAlertTitle", "Retry", c.type,
                                                                 Message::ColorType::Ok, "Ok", [&] { ++ok; },
                                                                 Message::ColorType::Cancel, "Cancel",
                                                                 [&] { ++cancel; }, true)
                           : Message::ShowMessage1ButtonWithKey("MessageTitle", "Retry", c.type, Message::ColorType::Ok,
                                                                "Ok", [&] { ++ok; }, true);
        // The type's number is the index into the title colours and the backs, so the enum and
        // both lists must keep the same order.
        const auto type = static_cast<size_t>(c.type);
        EXPECT_EQ(box.transform().parent(), root());
        EXPECT_TRUE(box.isShowing);
        EXPECT_EQ(box.textTitle->text(), c.twoButtons ? "Attention" : "Notice");
        EXPECT_EQ(box.textTitle->color(), box.listColorTitle[type]);
        EXPECT_EQ(box.textInfo->text(), "Retry");
        for (size_t i = 0; i < box.listBacks.size(); ++i)
            EXPECT_EQ(box.listBacks[i]->activeSelf(), i == type || i == 0) << i;
        EXPECT_EQ(box.buttonCancel->gameObject().activeSelf(), c.twoButtons);
        EXPECT_EQ(box.buttonOk->textButton->text(), "OK");

        // The box destroys itself after the press, so it is watched through a Ref; the plain
        // reference box may not be used after Advance().
        engine::Ref<Message> handle(box);
        (c.pressOk ? box.buttonOk : box.buttonCancel)->GetComponent<engine::Button>()->onClick.Invoke();
        EXPECT_EQ(ok, c.pressOk ? 1 : 0);
        EXPECT_EQ(cancel, c.pressOk ? 0 : 1);
        Advance(1.0f);
        EXPECT_FALSE(handle) << "the box goes when it hides";
    }
}

}  // namespace

namespace {

// The whole game scene with its panels.
class GameScenePanelsTest : public testing_support::EngineTest {
protected:
    // The shared statics are cleared first, because a later reset would drop what the new scene
    // subscribes. Templates and installers come next, so that they are in place when the scene is
    // loaded.
    void SetUp() override {
        game::EventsManager::ResetAllForTests();
        game::TouchManager::ResetForTests();
        game::RegisterFloorTemplates();
        game::RegisterUiTemplates();
        game::InstallPanels();
        game::LoadGameScene(engine.scenes());
    }
    void TearDown() override {
        game::TouchManager::ResetForTests();
        game::EventsManager::ResetAllForTests();
    }
};

TEST_F(GameScenePanelsTest, TheSceneHoldsTheMenuDirectorWithItsPanelsOnTheCanvas) {
    auto menu = game::MenuDirector::instance;
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->canvas && menu->panelLoading && menu->panelShowToast);
    EXPECT_EQ(menu->panelLoading->transform().parent(), &menu->canvas->transform());
    EXPECT_EQ(menu->panelShowToast->transform().parent(), &menu->canvas->transform());
    EXPECT_FALSE(menu->panelLoading->gameObject().activeSelf());
}

TEST_F(GameScenePanelsTest, TryAgainSetsTheLevelUpBehindTheLoadingPanelWithTheNextPalette) {
    Frame();  // the colour manager's first frame draws the first palette
    auto colors = game::ColorManager::Instance();
    ASSERT_TRUE(colors && colors->currentPalette);
    const game::ColorPalette* before = colors->currentPalette.TryGet();
    auto& object = engine::ui::CreateUIObject("PanelLose", &game::MenuDirector::instance->canvas->transform());
    auto& group = object.AddComponent<engine::CanvasGroup>();
    auto& lose = object.AddComponent<game::PanelLose>();
    lose.panelFade = &group;
    lose.buttonNext = &engine::ui::CreateUIObject("Next", &object.transform());
    lose.Setup(0.0f);
    // The button waits a moment after Setup(), so it can't be pressed at once; 0.6 seconds later
    // it is there.
    EXPECT_FALSE(lose.buttonNext->activeSelf());
    Advance(0.6f);
    EXPECT_TRUE(lose.buttonNext->activeSelf());

    lose.TryAgain();
    PanelTransitions& loading = *game::MenuDirector::instance->panelLoading;
    EXPECT_TRUE(loading.gameObject().activeSelf());
    EXPECT_TRUE(lose.gameObject().activeSelf()) << "hidden only once the loading panel covers it";
    // One second covers the whole exchange: the lose panel goes, the level is set up and the
    // loading panel is told to hide. isShowing turns false as soon as a hide begins, so the check
    // below doesn't say that the loading panel's object is already off.
    Advance(1.0f);
    EXPECT_FALSE(lose.gameObject().activeSelf());
    EXPECT_NE(colors->currentPalette.TryGet(), before);
    EXPECT_FALSE(loading.isShowing);
    EXPECT_TRUE(game::GameDirector::instance->currentLevel);
}

}  // namespace
