// The pop-ups the floor and the timers drive: the interaction timer's fill
// and completion, the price pop-up's lines against a maximum and its
// highlight, the countdown widget and the joystick view.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/update_manager.h"
#include "engine/core/time.h"
#include "engine/time/time_span.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "floor/economy/currencies.h"
#include "floor/economy/resource_pack.h"
#include "ui/widgets/in_game_joystick_controller.h"
#include "ui/widgets/multi_resource_panel.h"
#include "ui/widgets/panel_chrono.h"
#include "ui/widgets/panel_timer.h"
#include "ui/widgets/resource_line.h"
#include "ui/widgets/single_resource_panel.h"
#include "ui_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::CoinAmount;
using game::CoinType;
using game::ResourcePack;

// Every widget here is built by hand under the canvas, with its references wired in code instead
// of coming from a template. The helpers hand back live components, so a test calls the widget,
// moves the clock with Advance or Frame, and then reads scales, switches and label texts.
class WorldPopupsTest : public ui_testing::UiTest {
protected:
    void SetUp() override {
        // The base set-up has to run first: root() dereferences the canvas object that it creates,
        // and all the helpers below hang their objects under root().
        UiTest::SetUp();
        engine::GameObject::Create("Relay").AddComponent<game::UpdateManager>();
    }

    // The object is active from the start, so the timer gets its fill image only after the
    // component has been added. No time may be run before Setup is called, since the fill is read
    // and written from then on.
    game::PanelTimer& MakeTimer() {
        engine::GameObject& object = engine::ui::CreateUIObject("Timer", root());
        auto& fill = object.AddComponent<engine::Image>();
        fill.SetType(engine::Image::Type::Filled);
        auto& timer = object.AddComponent<game::PanelTimer>();
        timer.fill = engine::Ref<engine::Image>(&fill);
        return timer;
    }

    // Puts the raw label and its wrapper on the same object and links them through textMesh.
    // Callers keep the wrapper, while tests read the written string through textMesh, so a label
    // without that link could not be checked.
    engine::Ref<game::UITools::FlexibleUITextMesh> MakeLabel(const std::string& name, engine::Transform& parent) {
        engine::GameObject& object = engine::ui::CreateUIObject(name, &parent);
        auto& label = object.AddComponent<engine::TextLabel>();
        auto& mesh = object.AddComponent<game::UITools::FlexibleUITextMesh>();
        mesh.textMesh = engine::Ref<engine::TextLabel>(&label);
        return engine::Ref<game::UITools::FlexibleUITextMesh>(&mesh);
    }

    // A pop-up of three lines, each with an icon, an amount and a tick.
    game::MultiResourcePanel& MakePanel(bool hideWhenEmpty) {
        engine::GameObject& object = engine::ui::CreateUIObject("Price", root());
        auto& panel = object.AddComponent<game::MultiResourcePanel>();
        // Set before the first Show, because the flag decides how that call treats entries of
        // zero.
        panel.hideWhenEmpty = hideWhenEmpty;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& lineObject = engine::ui::CreateUIObject("Line" + std::to_string(i), &object.transform());
            auto& line = lineObject.AddComponent<game::ResourceLine>();
            line.icon = engine::Ref<engine::Image>(
                &engine::ui::CreateUIObject("Icon", &lineObject.transform()).AddComponent<engine::Image>());
            line.amount = MakeLabel("Amount", lineObject.transform());
            line.tick = engine::Ref<engine::Image>(
                &engine::ui::CreateUIObject("Tick", &lineObject.transform()).AddComponent<engine::Image>());
            // The order of this list matters: Show fills it from the front, so the first shown
            // entry of a pack lands in lines[0], and the lines left over are switched off.
            panel.lines.emplace_back(&line);
        }
        return panel;
    }

    // Reads whatever the label holds, even when the line or its amount is switched off, so an old
    // text can still be there. Pair it with Shown where visibility matters.
    static std::string Text(const game::ResourceLine& line) { return line.amount->textMesh->text(); }
    // Looks at the line's own switch and not at its parents, so the answer doesn't depend on
    // whether the whole panel is active.
    static bool Shown(const game::ResourceLine& line) { return line.gameObject().activeSelf(); }
};

// Follows one timer of 2 s through its life. After 1 s the fill is 1 / 2 = 0.5, and the tolerance
// of 0.02 allows for 0.04 s of frame rounding.
TEST_F(WorldPopupsTest, TheTimerFillsOverItsTimeAndCompletesOnce) {
    game::PanelTimer& timer = MakeTimer();
    EXPECT_EQ(timer.transform().localScale(), Vector3(0.0f));
    int completions = 0;
    timer.Setup(2.0f, [&] { ++completions; });
    EXPECT_TRUE(timer.visible());
    EXPECT_EQ(timer.fill->fillAmount(), 0.0f);

    Advance(1.0f);
    EXPECT_NEAR(timer.fill->fillAmount(), 0.5f, 0.02f);
    EXPECT_EQ(timer.transform().localScale(), Vector3(1.0f));  // popped up in 0.5 s
    EXPECT_EQ(completions, 0);

    // The total is now 1.0 + 1.1 = 2.1 s, just past the 2 s asked for, so the callback has run and
    // the timer no longer counts as visible.
    Advance(1.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(timer.visible());
    // One more second gives the shrink time to end and would expose a second completion.
    Advance(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(timer.gameObject().activeSelf());  // shrunk away, then switched off
}

// With no time to wait, the callback runs inside Setup itself: the count is already 1 before any
// frame has passed. The three frames afterwards prove that the update does not complete the timer
// again.
TEST_F(WorldPopupsTest, ATimeOfZeroOrLessCompletesAtOnce) {
    for (float time : {0.0f, -3.0f}) {
        game::PanelTimer& timer = MakeTimer();
        int completions = 0;
        timer.Setup(time, [&] { ++completions; });
        EXPECT_EQ(completions, 1) << time;
        EXPECT_FALSE(timer.visible()) << time;
        Frame(3);
        EXPECT_EQ(completions, 1) << time;
    }
}

TEST_F(WorldPopupsTest, PausedTimersWaitAndCancelledOnesNeverComplete) {
    game::PanelTimer& timer = MakeTimer();
    int completions = 0;
    timer.Setup(1.0f, [&] { ++completions; });
    // Paused before its first frame, the timer must still read exactly 0 after 2 s, twice its
    // whole duration.
    timer.Pause();
    Advance(2.0f);
    EXPECT_EQ(timer.currentTime(), 0.0f);
    timer.Resume();
    // Half of the 1 s has run when the cancel comes. The 2 s that follow would be more than enough
    // to complete a timer that was still counting, and they also let the object shrink and switch
    // off.
    Advance(0.5f);
    timer.Cancel();
    Advance(2.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(timer.gameObject().activeSelf());
}

// Guards against a leftover shrink: if the switch-off at its end survived the new Setup, the
// object would be inactive at the end of this test.
TEST_F(WorldPopupsTest, ASetupWhileShrinkingPopsTheTimerBackUp) {
    game::PanelTimer& timer = MakeTimer();
    timer.Setup(1.0f, nullptr);
    // By 0.6 s the pop-up has finished growing, but the 1 s timer has not completed, so it is
    // Cancel that starts the shrink.
    Advance(0.6f);
    timer.Cancel();
    Advance(0.2f);
    // Comes 0.2 s into the shrink. The new time of 3 s is far longer than the 0.6 s that follow,
    // so the timer cannot end by itself and blur the result. Neither run reaches its end, so the
    // null callback is never due.
    timer.Setup(3.0f, nullptr);
    Advance(0.6f);
    EXPECT_TRUE(timer.gameObject().activeSelf());
    EXPECT_EQ(timer.transform().localScale(), Vector3(1.0f));
}

TEST_F(WorldPopupsTest, ThePricePopUpShowsAPackAgainstAMaximum) {
    game::MultiResourcePanel& panel = MakePanel(false);
    const ResourcePack pack{CoinAmount(CoinType::Money, 40), CoinAmount(CoinType::IceCream, 3)};
    // Lists the coins in the opposite order to the pack, which proves that a maximum is found by
    // coin type and not by position: Money gives 40 of 50, IceCream 3 of 3.
    const ResourcePack max{CoinAmount(CoinType::IceCream, 3), CoinAmount(CoinType::Money, 50)};
    panel.Show(&pack, &max, false);
    EXPECT_TRUE(panel.visible());
    game::ResourceLine& money = *panel.lines[0];
    game::ResourceLine& iceCream = *panel.lines[1];
    EXPECT_EQ(Text(money), "40/50");
    EXPECT_TRUE(money.amount->gameObject().activeSelf());
    EXPECT_FALSE(money.tick->gameObject().activeSelf());
    EXPECT_EQ(money.icon->sprite(), game::Currencies::Instance()->GetIconFor(CoinType::Money));
    // At its maximum a line shows the tick instead of the amount.
    EXPECT_FALSE(iceCream.amount->gameObject().activeSelf());
    EXPECT_TRUE(iceCream.tick->gameObject().activeSelf());
    // The pack has two entries, so the third line has nothing to show.
    EXPECT_FALSE(Shown(*panel.lines[2]));
    // The caller's maximum is not changed by the lookups.
    EXPECT_EQ(max.coinAmounts.size(), 2u);
}

// Once a maximum is given, a coin missing from it hides its line. Money has one and reads 4/5,
// while Gems has none and disappears although its amount is 2.
TEST_F(WorldPopupsTest, AMaximumShorterThanThePackHidesTheLinesItLacks) {
    game::MultiResourcePanel& panel = MakePanel(false);
    const ResourcePack pack{CoinAmount(CoinType::Money, 4), CoinAmount(CoinType::Gems, 2)};
    const ResourcePack max{CoinAmount(CoinType::Money, 5)};
    panel.Show(&pack, &max, false);
    EXPECT_EQ(Text(*panel.lines[0]), "4/5");
    EXPECT_FALSE(Shown(*panel.lines[1]));
}

struct EmptyCase {
    bool hideWhenEmpty;
    // True in both cases, because the Money entry of 5 keeps the price from being empty as a
    // whole; the flag only affects the line with zero.
    bool panelVisible;
    std::vector<std::string> lines;  // the shown lines' texts
};

// Without a maximum a line shows the bare amount. The pack of 5 Money and 0 Gems gives "5" alone
// when empty entries are hidden, and "5" and "0" when they are not.
TEST_F(WorldPopupsTest, APriceWithZeroEntriesFollowsHideWhenEmpty) {
    const EmptyCase cases[] = {
        {true, true, {"5"}},
        {false, true, {"5", "0"}},
    };
    for (const auto& c : cases) {
        game::MultiResourcePanel& panel = MakePanel(c.hideWhenEmpty);
        const ResourcePack pack{CoinAmount(CoinType::Money, 5), CoinAmount(CoinType::Gems, 0)};
        panel.Show(&pack, nullptr, false);
        EXPECT_EQ(panel.visible(), c.panelVisible);
        std::vector<std::string> shown;
        for (const auto& line : panel.lines)
            if (Shown(*line)) shown.push_back(Text(*line));
        // Compares the texts in line order, so a missing, extra or swapped line fails as well as a
        // wrong amount.
        EXPECT_EQ(shown, c.lines) << c.hideWhenEmpty;
    }
}

// Shows a price of 2 and then an empty pack on two panels that differ only in hideWhenEmpty. Each
// 0.6 s wait lets the running scale animation finish before the next step.
TEST_F(WorldPopupsTest, APricePaidDownToNothing) {
    game::MultiResourcePanel& hiding = MakePanel(true);
    game::MultiResourcePanel& staying = MakePanel(false);
    const ResourcePack price{CoinAmount(CoinType::Money, 2)};
    const ResourcePack paid;  // nothing left on the tag
    for (auto* panel : {&hiding, &staying}) {
        panel->Show(&price, nullptr, true);
        Advance(0.6f);
        panel->Show(&paid, nullptr, true);
        Advance(0.6f);
    }
    EXPECT_FALSE(hiding.visible());
    EXPECT_EQ(hiding.transform().localScale(), Vector3(0.0f));
    // Unlike the timer, a hidden price pop-up only shrinks to zero and its object stays active.
    EXPECT_TRUE(hiding.gameObject().activeSelf());
    EXPECT_TRUE(staying.visible());
    EXPECT_EQ(Text(*staying.lines[0]), "0");
    // An empty pack names no coin, so the remaining line falls back to IceCream and does not keep
    // the Money of the previous price.
    EXPECT_EQ(staying.lines[0]->coinType(), CoinType::IceCream);
    EXPECT_FALSE(Shown(*staying.lines[1]));
}

// The two waits add up to 0.55 s, enough for a single pop. Had the second Show started it again,
// only 0.25 s of the new pop would have passed and the scale would not have reached 1.
TEST_F(WorldPopupsTest, ASecondShowRefreshesWithoutRestartingThePop) {
    game::MultiResourcePanel& panel = MakePanel(false);
    const ResourcePack first{CoinAmount(CoinType::Money, 9)};
    const ResourcePack second{CoinAmount(CoinType::Money, 8)};
    panel.Show(&first, nullptr, true);
    Advance(0.3f);
    const Vector3 growing = panel.transform().localScale();
    panel.Show(&second, nullptr, true);
    Advance(0.25f);
    EXPECT_EQ(Text(*panel.lines[0]), "8");
    EXPECT_EQ(panel.transform().localScale(), Vector3(1.0f));
    // Confirms that the pop was already under way at 0.3 s, when the second Show arrived.
    EXPECT_GT(growing.x, 0.0f);
}

TEST_F(WorldPopupsTest, HighlightPunchesTheFirstLineOfThatCoin) {
    game::MultiResourcePanel& panel = MakePanel(false);
    const ResourcePack pack{CoinAmount(CoinType::Money, 9), CoinAmount(CoinType::Gems, 1)};
    panel.Show(&pack, nullptr, false);
    // The pack holds no IceCream, so this call must leave both lines still. It comes before the
    // Gems call, whose tween would otherwise hide a wrong one.
    panel.Highlight(CoinType::IceCream);
    EXPECT_FALSE(engine::Tweens::IsTweening(panel.lines[0]->transform()));
    EXPECT_FALSE(engine::Tweens::IsTweening(panel.lines[1]->transform()));
    panel.Highlight(CoinType::Gems);
    EXPECT_TRUE(engine::Tweens::IsTweening(panel.lines[1]->transform()));
    // Partway through the punch the scale is away from 1; after another second it must be back at
    // exactly 1, so repeated highlights cannot leave a line resized.
    Advance(0.25f);
    EXPECT_NE(panel.lines[1]->transform().localScale(), Vector3(1.0f));
    Advance(1.0f);
    EXPECT_EQ(panel.lines[1]->transform().localScale(), Vector3(1.0f));
}

// This panel has one icon and no lines, and it takes the icon from the pack's first entry.
TEST_F(WorldPopupsTest, TheSinglePopUpShowsTheFirstCoinsIcon) {
    engine::GameObject& object = engine::ui::CreateUIObject("Single", root());
    auto& panel = object.AddComponent<game::SingleResourcePanel>();
    panel.icon = engine::Ref<engine::Image>(&object.AddComponent<engine::Image>());
    const ResourcePack pack{CoinAmount(CoinType::Gems, 3)};
    panel.Show(&pack, nullptr, false);
    EXPECT_TRUE(panel.visible());
    EXPECT_EQ(panel.icon->sprite(), game::Currencies::Instance()->GetIconFor(CoinType::Gems));
}

struct ChronoCase {
    double seconds;
    const char* text;
};
// 59.9 drops its fraction and stays "59s" instead of rounding up to a minute. 65 is 60 + 5, and
// 3900 is 3600 + 300, where the zero seconds are not written.
constexpr ChronoCase kChronoCases[] = {{59.9, "59s"}, {65, "1m 5s"}, {3900, "1h 5m"}};

TEST_F(WorldPopupsTest, TheCountdownShowsItselfWithTheTimeLeft) {
    engine::GameObject& object = engine::ui::CreateUIObject("Chrono", root());
    auto& chrono = object.AddComponent<game::PanelChrono>();
    // The switched panel is a child, so hiding it leaves the object that carries the countdown
    // component active.
    engine::GameObject& panel = engine::ui::CreateUIObject("Panel", &object.transform());
    chrono.panel = engine::Ref<engine::GameObject>(&panel);
    chrono.timer = MakeLabel("Timer", panel.transform());
    // Hidden first, so that the first SetTime has to switch the panel on by itself, without a call
    // to Show.
    chrono.Hide();
    EXPECT_FALSE(panel.activeSelf());
    for (const auto& c : kChronoCases) {
        chrono.SetTime(engine::TimeSpan::FromSeconds(c.seconds));
        EXPECT_TRUE(panel.activeSelf());
        EXPECT_EQ(chrono.timer->textMesh->text(), c.text) << c.seconds;
    }
    chrono.Hide();
    EXPECT_FALSE(panel.activeSelf());
    chrono.Show();
    EXPECT_TRUE(panel.activeSelf());
}

TEST_F(WorldPopupsTest, TheJoystickShowsUnderTheFingerAndFollowsTheDrag) {
    // A view of 540 × 960 canvas units on the 1080 × 1920 screen.
    engine::GameObject& view = engine::ui::CreateUIObject("JoystickView", root());
    engine::RectTransform& viewRect = engine::ui::RectOf(view);
    // Half the screen's size in each direction, so a touch in pixels has to be halved to become a
    // canvas position: (270, 480) turns into (135, 240).
    viewRect.SetSizeDelta({540, 960});
    engine::GameObject& base = engine::ui::CreateUIObject("Base", &view.transform());
    engine::RectTransform& baseRect = engine::ui::RectOf(base);
    // Both anchors sit in the view's lower left corner, so the base's anchored position counts
    // from the same corner as the touch.
    baseRect.SetAnchorMin({0, 0});
    baseRect.SetAnchorMax({0, 0});
    engine::GameObject& knob = engine::ui::CreateUIObject("Knob", &base.transform());

    // Created inactive, so the references and the move area are in place before the controller
    // wakes at SetActive(true).
    engine::GameObject& host = Dormant("Joystick");
    auto& joystick = host.AddComponent<game::InGameJoystickController>();
    joystick.rectTransform = engine::Ref<engine::RectTransform>(&baseRect);
    joystick.joystick = engine::Ref<engine::Image>(&knob.AddComponent<engine::Image>());
    joystick.viewPanel = engine::Ref<engine::GameObject>(&view);
    joystick.moveArea = 80.0f;
    view.SetActive(false);
    host.SetActive(true);
    EXPECT_EQ(game::InGameJoystickController::Instance().TryGet(), &joystick);

    joystick.ShowJoystick({270, 480});
    EXPECT_TRUE(view.activeSelf());
    EXPECT_EQ(baseRect.anchoredPosition(), Vector2(135, 240));
    EXPECT_EQ(engine::ui::RectOf(knob).anchoredPosition(), Vector2(0, 0));

    // Each input is scaled by the move area of 80: (0.6, -0.8) puts the knob at (48, -64), and (0,
    // 0.5) at (0, 40).
    const Vector2 drags[] = {{1, 0}, {0.6f, -0.8f}, {0, 0.5f}};
    for (Vector2 input : drags) {
        joystick.MoveJoystick(input);
        const Vector2 at = engine::ui::RectOf(knob).anchoredPosition();
        EXPECT_NEAR(at.x, input.x * 80.0f, 1e-4f);
        EXPECT_NEAR(at.y, input.y * 80.0f, 1e-4f);
    }
    joystick.HideJoystick();
    EXPECT_FALSE(view.activeSelf());

    // The sizes were measured once: a later screen change is not picked up.
    engine::Screen::SetResolution(540, 960);
    // On the new screen the view and the resolution are both 540 × 960, so a fresh measurement
    // would give (270, 480). The expected (135, 240) still uses the first ratio.
    joystick.ShowJoystick({270, 480});
    EXPECT_EQ(baseRect.anchoredPosition(), Vector2(135, 240));
}

TEST_F(WorldPopupsTest, AJoystickViewMarkedPersistentKeepsItsObjectWhenAnotherWokeFirst) {
    std::vector<engine::Ref<game::InGameJoystickController>> views;
    for (const char* name : {"Joystick", "SecondJoystick"}) {
        engine::GameObject& host = Dormant(name);
        auto& joystick = host.AddComponent<game::InGameJoystickController>();
        // Set while the host is inactive, because the flag has to be there when the controller
        // wakes.
        joystick._persistent = true;
        host.SetActive(true);
        views.emplace_back(&joystick);
    }
    // Gives a destruction put off to the end of a frame time to happen before the reference is
    // tested.
    Frame(2);
    // An assertion that ends the test, since the next line goes through this reference.
    ASSERT_TRUE(views[1]) << "the second view was destroyed";
    EXPECT_TRUE(views[1]->gameObject().activeSelf());
    EXPECT_EQ(game::InGameJoystickController::Instance(), views[0]);
}

}  // namespace
