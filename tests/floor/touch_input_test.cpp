// The touch dispatcher, the player's joystick input and the drag tuning menu,
// driven by injected touches on a 1000 × 2000 screen (so a drag of 100 pixels
// is 0.1 screen widths).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events_manager.h"
#include "core/update_manager.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "floor/economy/game_parameters.h"
#include "floor/examples/example_touch_reader.h"
#include "floor/player/debug_menu.h"
#include "floor/player/input_helper.h"
#include "floor/player/player_input.h"
#include "floor/player/player_manager.h"
#include "floor/player/touch_manager.h"
#include "flow/game_info_manager.h"
#include "flow/game_manager.h"
#include "support/engine_fixture.h"
#include "ui/widgets/in_game_joystick_controller.h"

namespace {

using engine::Vector2;
using game::TouchManager;
using State = game::Structs::GameState;

// Frames of a quarter second: game time then adds up exactly.
constexpr float kFrame = 0.25f;

class TouchInputTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The event lists and the touch sets are static and outlive a test's objects. They are
        // cleared here and again in TearDown, so no handler of one test is left for the next.
        game::EventsManager::ResetAllForTests();
        TouchManager::ResetForTests();
        engine::PlayerPrefs::SetStore(nullptr);
        engine::Screen::SetResolution(1000, 2000);
        auto& p = game::GameInfoManager::Parameters();
        // The parameters are shared by the whole program, so they are saved here and restored in
        // TearDown. The values fill the struct by position: they must stay in the order of its
        // members, since two swapped floats would compile without complaint.
        saved = {p.controlType, p.dragSensitivity, p.speedDrag, p.maxDragForce, p.deadzone, p.moveAutomaticallyForward};
        p.controlType = game::GameParameters::ControlType::ChangeSpeed;
        // With the three factors at 1, the expected drags in the tests follow from the offset and
        // the dead zone alone. Tests that look at one factor change it themselves.
        p.dragSensitivity = 1.0f;
        p.speedDrag = 1.0f;
        p.maxDragForce = 1.0f;
        p.deadzone = 0.2f;
        p.moveAutomaticallyForward = false;

        engine::GameObject::Create("Ticks").AddComponent<game::UpdateManager>();
        gameManager = &engine::GameObject::Create("GameManager").AddComponent<game::GameManager>();
        gameManager->SetGameState(State::Game);
        touchObject = &engine::GameObject::Create("TouchManager");
        touchObject->AddComponent<TouchManager>();
        MakeJoystick();

        auto& body = engine::GameObject::Create("Player");
        player = &body.AddComponent<game::PlayerManager>();
        player->statePlayer = game::PlayerManager::StatePlayer::Movement;
        input = &body.AddComponent<game::PlayerInput>();
        input->Setup(*player);
        // One frame passes before the first touch, so the new components have had an update by the
        // time a test begins.
        Tick();
    }

    void TearDown() override {
        auto& p = game::GameInfoManager::Parameters();
        p.controlType = saved.controlType;
        p.dragSensitivity = saved.dragSensitivity;
        p.speedDrag = saved.speedDrag;
        p.maxDragForce = saved.maxDragForce;
        p.deadzone = saved.deadzone;
        p.moveAutomaticallyForward = saved.moveAutomaticallyForward;
        TouchManager::ResetForTests();
        game::EventsManager::ResetAllForTests();
        engine::PlayerPrefs::SetStore(nullptr);
    }

    void Tick(int frames = 1) {
        // A count of 0 runs no frame. The short-touch test relies on this when a finger is down
        // for a single frame.
        for (int i = 0; i < frames; ++i) engine.Tick(kFrame);
    }

    // A view spanning the 1000 × 2000 screen at one canvas unit per pixel.
    void MakeJoystick() {
        auto& canvas = engine::ui::CreateUIObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        view = &engine::ui::CreateUIObject("JoystickView", &canvas.transform());
        engine::ui::RectOf(*view).SetSizeDelta({1000, 2000});
        auto& base = engine::ui::CreateUIObject("Base", &view->transform());
        baseRect = &engine::ui::RectOf(base);
        // Anchored to the view's lower left corner, the base has an anchored position equal to the
        // touch position in pixels, so tests can compare the two directly.
        baseRect->SetAnchorMin({0, 0});
        baseRect->SetAnchorMax({0, 0});
        knob = &engine::ui::CreateUIObject("Knob", &base.transform());
        auto& host = engine::ui::CreateUIObject("Joystick", &canvas.transform());
        // The host stays inactive until its references are set, so the controller wakes with all
        // of them in place.
        host.SetActive(false);
        auto& joystick = host.AddComponent<game::InGameJoystickController>();
        joystick.rectTransform = engine::Ref<engine::RectTransform>(baseRect);
        joystick.joystick = engine::Ref<engine::Image>(&knob->AddComponent<engine::Image>());
        joystick.viewPanel = engine::Ref<engine::GameObject>(view);
        // A full drag of length 1 moves the knob 100 units, so a drag of 0.5 puts it at 50.
        joystick.moveArea = 100.0f;
        // Hidden from the start, so a visible joystick in a test means that a press showed it.
        view->SetActive(false);
        host.SetActive(true);
    }

    // What the lead's switch does: the component and the dispatcher's object.
    void SwitchInput(bool on) {
        input->SetEnabled(on);
        touchObject->SetActive(on);
    }

    bool JoystickShown() const { return view->activeSelf(); }
    // The knob is a child of the base, so this is its offset from the base and not a place on the
    // screen.
    Vector2 Knob() const { return engine::ui::RectOf(*knob).anchoredPosition(); }

    struct Saved {
        game::GameParameters::ControlType controlType;
        float dragSensitivity, speedDrag, maxDragForce, deadzone;
        bool moveAutomaticallyForward;
    } saved{};
    game::GameManager* gameManager = nullptr;
    engine::GameObject* touchObject = nullptr;
    engine::GameObject* view = nullptr;
    engine::GameObject* knob = nullptr;
    engine::RectTransform* baseRect = nullptr;
    game::PlayerManager* player = nullptr;
    game::PlayerInput* input = nullptr;
};

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// Writes down, per finger, the events of its set in the order they came.
class Recorder : public engine::Behaviour {
public:
    std::vector<std::string> seen;

    // Listens for new fingers; the other events are subscribed to per finger once its set is
    // known.
    void Listen() { TouchManager::OnBeganTouch += TouchManager::TouchEvent(this, &Recorder::Began); }
    void Began(engine::Touch touch) {
        seen.push_back("began");
        // The finger's set must already be in the map when the began event fires. Subscribing here
        // is early enough to catch everything that follows, even a lift in the next frame.
        TouchManager::TouchEvents& set = *TouchManager::touchEvents.at(touch.fingerId);
        set.OnShortTouch += TouchManager::TouchEvent(this, &Recorder::Short);
        set.OnEndedTouch += TouchManager::TouchEvent(this, &Recorder::Ended);
        set.OnCanceledTouch += TouchManager::TouchEvent(this, &Recorder::Canceled);
        set.OnMovedTouch += TouchManager::TouchEvent(this, &Recorder::Moved);
    }
    void Short(engine::Touch) { seen.push_back("short"); }
    void Ended(engine::Touch touch) {
        // Still open while the handlers of its last phase run.
        seen.push_back(TouchManager::touchEvents.count(touch.fingerId) ? "ended" : "ended after close");
    }
    void Canceled(engine::Touch) { seen.push_back("canceled"); }
    void Moved(engine::Touch) { seen.push_back("moved"); }
};

TEST_F(TouchInputTest, AShortTouchHasUnderTenPixelsOfTravelAndLastsUnderASecond) {
    struct Case {
        float travel;
        int frames;  // down for frames × 0.25 s
        bool isShort;
    };
    // Both limits are exclusive. 9.9 pixels over 3 frames (0.75 s) is still short, while exactly
    // 10 pixels, or exactly 4 frames (1 s), is not.
    constexpr Case kCases[] = {
        {0.0f, 1, true}, {9.9f, 3, true}, {10.0f, 1, false}, {0.0f, 4, false}, {25.0f, 6, false},
    };
    auto& recorder = engine::GameObject::Create("Recorder").AddComponent<Recorder>();
    recorder.Listen();
    for (const Case& c : kCases) {
        recorder.seen.clear();
        engine::Input::BeginTouch(3, {100, 100});
        Tick();
        engine::Input::MoveTouch(3, {100, 100 + c.travel});
        // The began frame has already run and the lift takes one more, so frames − 1 here keeps
        // the finger down for the given number. With 1 frame, the move and the lift fall into the
        // same tick.
        Tick(c.frames - 1);
        engine::Input::EndTouch(3);
        Tick();
        const std::vector<std::string> expected =
            c.isShort ? std::vector<std::string>{"began", "short", "ended"} : std::vector<std::string>{"began", "ended"};
        std::vector<std::string> got;
        // Moves are left out of the comparison because they depend on the travel, and the case is
        // about which events close the touch.
        for (const std::string& s : recorder.seen)
            if (s != "moved") got.push_back(s);
        EXPECT_EQ(got, expected) << c.travel << " px, " << c.frames * kFrame << " s";
        EXPECT_TRUE(TouchManager::touchEvents.empty());
    }
}

TEST_F(TouchInputTest, AFingersSetLivesFromItsBeganFrameToItsLastPhase) {
    auto& recorder = engine::GameObject::Create("Recorder").AddComponent<Recorder>();
    recorder.Listen();
    for (bool cancel : {false, true}) {
        recorder.seen.clear();
        engine::Input::BeginTouch(5, {300, 300});
        // Injecting a touch is not enough: the set is made when the dispatcher polls in the next
        // frame.
        EXPECT_FALSE(TouchManager::touchEvents.count(5));
        Tick();
        ASSERT_TRUE(TouchManager::touchEvents.count(5));
        EXPECT_EQ(TouchManager::touchEvents.at(5)->beganPosition, Vector2(300, 300));
        // 100 pixels of travel rule out a short touch, so the expected list has no "short" in the
        // lifted case.
        engine::Input::MoveTouch(5, {400, 300});
        Tick();
        EXPECT_TRUE(TouchManager::touchEvents.count(5));
        cancel ? engine::Input::CancelTouch(5) : engine::Input::EndTouch(5);
        Tick();
        EXPECT_FALSE(TouchManager::touchEvents.count(5)) << cancel;
        const std::vector<std::string> expected{"began", "moved", cancel ? "canceled" : "ended"};
        EXPECT_EQ(recorder.seen, expected);
    }
    // A phase no device reports is refused.
    TouchManager::TouchEvents set;
    // The set is used on its own, without the dispatcher, because the value lies outside the
    // phases that the device reports.
    engine::Touch odd;
    odd.phase = static_cast<engine::TouchPhase>(7);
    EXPECT_THROW(set.FireEvent(odd), std::out_of_range);
}

TEST_F(TouchInputTest, TheFollowedFingerPressesShowsTheJoystickAndReleasesWhenItLifts) {
    engine::Input::BeginTouch(0, {500, 1000});
    Tick();
    EXPECT_TRUE(player->isMoving);
    EXPECT_TRUE(input->readingTouch);
    EXPECT_TRUE(JoystickShown());
    // The joystick appears under the finger: its base goes to where the touch began.
    EXPECT_EQ(baseRect->anchoredPosition(), Vector2(500, 1000));
    engine::Input::MoveTouch(0, {800, 1000});
    Tick();
    // 300 pixels are 0.3 widths. The part past the dead zone is stretched over what remains of the
    // range: (0.3 − 0.2) / (1 − 0.2) = 0.125.
    ExpectNear(player->drag, {0.125f, 0.0f}, "0.3 widths past a 0.2 dead zone");

    // A second finger gets a set of its own and nothing else.
    engine::Input::BeginTouch(1, {100, 100});
    Tick();
    EXPECT_EQ(TouchManager::touchEvents.size(), 2u);
    EXPECT_EQ(baseRect->anchoredPosition(), Vector2(500, 1000));
    // A move this large would change the drag and the base if the input listened to more than the
    // finger it follows.
    engine::Input::MoveTouch(1, {900, 900});
    Tick();
    ExpectNear(player->drag, {0.125f, 0.0f}, "the second finger moved");
    // Lifting the second finger must not release the first one's press.
    engine::Input::EndTouch(1);
    Tick();
    EXPECT_TRUE(player->isMoving);
    EXPECT_TRUE(input->readingTouch);
    EXPECT_TRUE(JoystickShown());

    engine::Input::EndTouch(0);
    Tick();
    EXPECT_FALSE(player->isMoving);
    EXPECT_FALSE(input->readingTouch);
    EXPECT_FALSE(JoystickShown());
    // Both stages of the drag are zeroed on release, so the next press does not begin with an old
    // value.
    EXPECT_EQ(input->dragInput, Vector2(0.0f));
    EXPECT_EQ(input->dragProcessed, Vector2(0.0f));
}

TEST_F(TouchInputTest, TheJoystickControlMapsTheOffsetPastTheDeadZone) {
    struct Case {
        Vector2 offset;  // screen widths
        Vector2 drag;
    };
    // The length is mapped and the direction kept. (−0.36, 0.48) has length 0.6, which becomes
    // (0.6 − 0.2) / 0.8 = 0.5, giving (−0.3, 0.4). (1.8, 2.4) has length 3 and is cut to 1. An
    // offset exactly at the dead zone's edge still gives 0.
    const Case kCases[] = {
        {{0.1f, 0.0f}, {0.0f, 0.0f}},
        {{0.0f, 0.2f}, {0.0f, 0.0f}},
        {{0.6f, 0.0f}, {0.5f, 0.0f}},
        {{-0.36f, 0.48f}, {-0.3f, 0.4f}},
        {{1.8f, 2.4f}, {0.6f, 0.8f}},
    };
    for (const Case& c : kCases) {
        const Vector2 start(100, 100);
        engine::Input::BeginTouch(0, start);
        Tick();
        // Both axes are measured in screen widths, so a factor of 1000 turns the offset into
        // pixels on y as well, although the screen is 2000 high.
        engine::Input::MoveTouch(0, start + c.offset * 1000.0f);
        Tick();
        const std::string what = std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y);
        ExpectNear(player->drag, c.drag, what);
        ExpectNear(Knob(), c.drag * 100.0f, what);
        // Each case ends with a lift, so the next one measures from a fresh starting point.
        engine::Input::EndTouch(0);
        Tick();
    }
    // The largest drag scales the player's, not the knob's.
    game::GameInfoManager::Parameters().maxDragForce = 2.0f;
    engine::Input::BeginTouch(0, {100, 100});
    Tick();
    engine::Input::MoveTouch(0, {700, 100});
    Tick();
    // 600 pixels give 0.5 as in the table above. Times 2 that is a drag of 1, while the knob stays
    // at 0.5 × 100 = 50.
    ExpectNear(player->drag, {1.0f, 0.0f}, "max drag force 2");
    ExpectNear(Knob(), {50.0f, 0.0f}, "max drag force 2");
}

TEST_F(TouchInputTest, ThePositionControlSendsOnlyTheChangeSinceTheLastFrame) {
    auto& p = game::GameInfoManager::Parameters();
    p.controlType = game::GameParameters::ControlType::ChangePosition;
    // A factor of 2 shows in the results: 100 pixels are 0.1 widths and give a drag of 0.2.
    p.speedDrag = 2.0f;
    engine::Input::BeginTouch(0, {100, 100});
    Tick();
    struct Step {
        std::optional<Vector2> moveTo;  // none: held still
        Vector2 drag;
    };
    // Every change here is below the 0.2 dead zone of the other control and still gets through. A
    // still finger gives 0, so a drag must not linger from the frame before. The fourth step moves
    // back by 50 pixels and gives −0.1, measured from the last position and not from the start.
    const Step kSteps[] = {
        {Vector2(200, 100), {0.2f, 0.0f}},
        {std::nullopt, {0.0f, 0.0f}},
        {Vector2(200, 150), {0.0f, 0.1f}},
        {Vector2(150, 150), {-0.1f, 0.0f}},
        {std::nullopt, {0.0f, 0.0f}},
    };
    int step = 0;
    for (const Step& s : kSteps) {
        if (s.moveTo) engine::Input::MoveTouch(0, *s.moveTo);
        Tick();
        ExpectNear(player->drag, s.drag, "step " + std::to_string(step++));
    }
    // This control leaves the knob centred, even though the finger has moved.
    EXPECT_EQ(Knob(), Vector2(0.0f));
}

TEST_F(TouchInputTest, TheGameStateDecidesWhatATouchDoes) {
    // Outside the Game state the player ignores the press itself; the input
    // still follows the finger and shows the joystick.
    struct Case {
        State state;
        bool follows, dragged;
    };
    // Menu is the mixed case: the finger is followed and the joystick shown, but no drag comes of
    // it. In GameOver the touch is not followed at all.
    constexpr Case kCases[] = {
        {State::Game, true, true},
        {State::Menu, true, false},
        {State::GameOver, false, false},
    };
    for (const Case& c : kCases) {
        gameManager->SetGameState(c.state);
        engine::Input::BeginTouch(0, {100, 100});
        Tick();
        EXPECT_EQ(input->readingTouch, c.follows) << static_cast<int>(c.state);
        EXPECT_EQ(JoystickShown(), c.follows) << static_cast<int>(c.state);
        // 600 pixels lie well past the dead zone, so a zero drag below comes from the game state
        // and not from too small a move.
        engine::Input::MoveTouch(0, {700, 100});
        Tick();
        EXPECT_EQ(input->dragInput != Vector2(0.0f), c.dragged) << static_cast<int>(c.state);
        EXPECT_EQ(Knob() != Vector2(0.0f), c.dragged) << static_cast<int>(c.state);
        engine::Input::EndTouch(0);
        Tick();
        EXPECT_FALSE(input->readingTouch);
        EXPECT_FALSE(JoystickShown());
    }
}

// Switching off in the middle of a touch means the lift may go unseen. Whatever the input
// remembers of the old finger must be gone, or it would wait for a release that does not come.
TEST_F(TouchInputTest, AfterInputWasSwitchedOffMidTouchTheNextTouchIsReadNormally) {
    struct Case {
        const char* name;
        int nextFinger;
        bool liftWhileOff;  // else the old finger is still down when input comes back
    };
    constexpr Case kCases[] = {
        {"same finger", 0, true},
        {"other finger", 1, true},
        {"old finger still down", 1, false},
    };
    for (const Case& c : kCases) {
        engine::Input::BeginTouch(0, {500, 1000});
        Tick();
        engine::Input::MoveTouch(0, {800, 1000});
        Tick();
        ASSERT_TRUE(input->readingTouch) << c.name;

        SwitchInput(false);
        // No frame has run since the switch, so the release has to happen within the switching
        // itself.
        EXPECT_FALSE(input->readingTouch) << c.name;
        EXPECT_FALSE(player->isMoving) << c.name;
        EXPECT_FALSE(JoystickShown()) << c.name;
        EXPECT_TRUE(TouchManager::touchEvents.empty()) << c.name;
        // The lift falls into a tick in which the dispatcher is inactive, so no ended event
        // reaches the input.
        if (c.liftWhileOff) engine::Input::EndTouch(0);
        Tick();
        SwitchInput(true);
        Tick();

        if (!c.liftWhileOff) {
            // The old finger has no set any more: its moves and its lift do nothing.
            engine::Input::MoveTouch(0, {900, 1000});
            Tick();
            EXPECT_FALSE(player->isMoving) << c.name;
            EXPECT_FALSE(JoystickShown()) << c.name;
        }
        engine::Input::BeginTouch(c.nextFinger, {200, 200});
        Tick();
        EXPECT_TRUE(input->readingTouch) << c.name;
        EXPECT_TRUE(player->isMoving) << c.name;
        EXPECT_TRUE(JoystickShown()) << c.name;
        engine::Input::MoveTouch(c.nextFinger, {200, 800});
        Tick();
        // 600 pixels upwards from the new finger's own start give (0.6 − 0.2) / 0.8 = 0.5. An
        // offset still measured from the old finger's start would give another value.
        ExpectNear(player->drag, {0.0f, 0.5f}, c.name);
        if (!c.liftWhileOff) {
            // The old finger lifts while the new one is followed, and must not release it. This
            // also leaves no finger down for the next case.
            engine::Input::EndTouch(0);
            Tick();
            EXPECT_TRUE(input->readingTouch) << c.name;
        }
        engine::Input::EndTouch(c.nextFinger);
        Tick();
        EXPECT_FALSE(input->readingTouch) << c.name;
        EXPECT_FALSE(player->isMoving) << c.name;
        EXPECT_TRUE(TouchManager::touchEvents.empty()) << c.name;
    }
}

TEST_F(TouchInputTest, TheSafetyReleaseLetsGoAndHidesTheJoystickWhenTheFingersSetCloses) {
    engine::Input::BeginTouch(0, {500, 1000});
    engine::Input::BeginTouch(1, {100, 100});
    Tick();
    ASSERT_TRUE(input->readingTouch);
    // Polling stops while both fingers are down; the input itself stays on.
    touchObject->SetActive(false);
    Tick();
    EXPECT_FALSE(input->readingTouch);
    EXPECT_FALSE(player->isMoving);
    EXPECT_FALSE(JoystickShown());

    // Back on while both are still down: neither has a set any more, and a
    // finger that goes down afresh reads normally.
    touchObject->SetActive(true);
    // Finger 0 lifts without a set, which must pass without effect, and then goes down again under
    // the same id. Finger 1 stays down throughout and must not keep the new press from being read.
    engine::Input::EndTouch(0);
    Tick();
    engine::Input::BeginTouch(0, {500, 1000});
    Tick();
    EXPECT_TRUE(input->readingTouch);
    EXPECT_TRUE(JoystickShown());
}

TEST_F(TouchInputTest, ADisabledInputIgnoresNewFingersWhileTheDispatcherPolls) {
    input->SetEnabled(false);
    engine::Input::BeginTouch(0, {500, 1000});
    Tick();
    EXPECT_FALSE(input->readingTouch);
    EXPECT_FALSE(player->isMoving);
    EXPECT_FALSE(JoystickShown());
    // The dispatcher keeps a set for the finger whether or not the input listens, so the two can
    // be switched independently.
    EXPECT_TRUE(TouchManager::touchEvents.count(0));
    // Switched on mid-touch, it waits for the next finger.
    input->SetEnabled(true);
    engine::Input::MoveTouch(0, {800, 1000});
    Tick();
    // The input missed this finger's began event, so a move of 300 pixels produces no drag.
    EXPECT_EQ(player->drag, Vector2(0.0f));
    engine::Input::BeginTouch(1, {200, 200});
    Tick();
    EXPECT_TRUE(input->readingTouch);
}

TEST_F(TouchInputTest, InputHelperCopiesTheTouchesInTheDevicesOrder) {
    // The higher id goes down first, so a copy sorted by id would fail the checks below.
    engine::Input::BeginTouch(4, {1, 2});
    engine::Input::BeginTouch(2, {3, 4});
    Tick();
    const std::vector<engine::Touch> touches = game::InputHelper::GetTouches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].fingerId, 4);
    EXPECT_EQ(touches[1].fingerId, 2);
    EXPECT_EQ(touches[1].position, Vector2(3, 4));
}

TEST_F(TouchInputTest, TheExampleReaderLogsWhereATapLanded) {
    auto& reader = engine::GameObject::Create("Reader").AddComponent<game::ExampleTouchReader>();
    reader.Setup();
    // The position is logged with its fraction, in the form "(x, y)".
    engine::Input::BeginTouch(7, {120, 340.5f});
    Tick();
    engine::Input::EndTouch(7);
    Tick();
    EXPECT_TRUE(log.Contains("(120, 340.5)", engine::LogLevel::Info));
    log.Clear();
    engine::Input::BeginTouch(7, {120, 340});
    Tick();
    // 280 pixels of travel make this no short touch, so the place of the lift must not appear in
    // the log.
    engine::Input::MoveTouch(7, {400, 340});
    engine::Input::EndTouch(7);
    Tick();
    EXPECT_FALSE(log.Contains("(400, 340)"));
}

// --- The drag tuning menu ----------------------------------------------------

class TouchInputDebugMenuTest : public TouchInputTest {
protected:
    struct Controls {
        engine::Slider* slider;
        engine::InputField* field;
    };

    // A menu with all four controls, set up before it wakes.
    game::DebugMenu& MakeMenu() {
        auto& object = engine::ui::CreateUIObject("DebugMenu");
        // Inactive while the four references are filled in, so the menu finds its controls when it
        // wakes.
        object.SetActive(false);
        auto& menu = object.AddComponent<game::DebugMenu>();
        // The fixture's members are overwritten by each new menu, so after a second call they
        // refer to the newer menu's controls.
        speed = MakeControls(object, "SpeedDrag");
        force = MakeControls(object, "MaxDragForce");
        menu.speedDragSlider = engine::Ref<engine::Slider>(speed.slider);
        menu.speedDragInputField = engine::Ref<engine::InputField>(speed.field);
        menu.maxDragForceSlider = engine::Ref<engine::Slider>(force.slider);
        menu.maxDragForceInputField = engine::Ref<engine::InputField>(force.field);
        object.SetActive(true);
        return menu;
    }
    static Controls MakeControls(engine::GameObject& parent, const std::string& name) {
        auto& slider = engine::ui::CreateUIObject(name + "Slider", &parent.transform()).AddComponent<engine::Slider>();
        auto& field = engine::ui::CreateUIObject(name + "Field", &parent.transform()).AddComponent<engine::InputField>();
        return {&slider, &field};
    }

    Controls speed{}, force{};
};

TEST_F(TouchInputDebugMenuTest, OnItsFirstFrameTheMenuShowsAndStoresTheTuningValues) {
    auto& p = game::GameInfoManager::Parameters();
    // Set before the menu is made, because it picks the values up on its first frame.
    p.speedDrag = 0.02f;
    p.maxDragForce = 1.5f;
    game::DebugMenu& menu = MakeMenu();
    Tick();
    EXPECT_FLOAT_EQ(speed.slider->value(), 0.02f);
    EXPECT_EQ(speed.field->text(), "0.02");
    EXPECT_FLOAT_EQ(force.slider->value(), 1.5f);
    EXPECT_EQ(force.field->text(), "1.5");
    // The shipped values are written to the store even though nobody has changed them yet.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("speedDrag"), 0.02f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("maxDragForce"), 1.5f);
    EXPECT_FLOAT_EQ(menu.speedDrag(), 0.02f);
}

TEST_F(TouchInputDebugMenuTest, AChangedValueOutlivesARestartAndReplacesTheTuningValue) {
    auto& p = game::GameInfoManager::Parameters();
    p.speedDrag = 0.02f;
    p.maxDragForce = 1.0f;
    game::DebugMenu& first = MakeMenu();
    Tick();
    // One value is changed by slider and the other by text field, so both ways in are covered.
    // Each must also update its partner control.
    speed.slider->SetValue(0.05f);
    force.field->SetText("2.5");
    // Setting the text does not stand for finishing the edit here, so the test raises the end-edit
    // event itself.
    force.field->onEndEdit.Invoke(force.field->text());
    EXPECT_FLOAT_EQ(p.speedDrag, 0.05f);
    EXPECT_FLOAT_EQ(p.maxDragForce, 2.5f);
    EXPECT_EQ(speed.field->text(), "0.05");
    EXPECT_FLOAT_EQ(force.slider->value(), 2.5f);
    // Destroyed at once, so the first menu is gone before the second is made and cannot answer for
    // it.
    engine::DestroyImmediate(first.gameObject());

    // The next run starts from the shipped values.
    p.speedDrag = 0.02f;
    p.maxDragForce = 1.0f;
    // The parameters are back at 0.02 and 1, so 0.05 and 2.5 can now come from nowhere but the
    // store.
    MakeMenu();
    Tick();
    EXPECT_FLOAT_EQ(p.speedDrag, 0.05f);
    EXPECT_FLOAT_EQ(p.maxDragForce, 2.5f);
    EXPECT_EQ(force.field->text(), "2.5");
}

TEST_F(TouchInputDebugMenuTest, AStoredValueOutOfRangeIsIgnored) {
    auto& p = game::GameInfoManager::Parameters();
    p.speedDrag = 0.02f;
    p.maxDragForce = 1.0f;
    // Zero, a negative, a number too large and two that are not finite. NaN needs care in a range
    // check: every ordered comparison with it is false, so a test that looks for "too small or too
    // large" would let it through.
    const float kStored[] = {0.0f, -1.0f, 1000.0f, INFINITY, NAN};
    for (float stored : kStored) {
        engine::PlayerPrefs::SetFloat("speedDrag", stored);
        engine::PlayerPrefs::SetFloat("maxDragForce", stored);
        // Cleared in each round, so the count below covers one menu: one warning for each of the
        // two stored values.
        log.Clear();
        game::DebugMenu& menu = MakeMenu();
        Tick();
        EXPECT_FLOAT_EQ(p.speedDrag, 0.02f) << stored;
        EXPECT_FLOAT_EQ(p.maxDragForce, 1.0f) << stored;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u) << stored;
        // The bad value is replaced by the kept one.
        EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("speedDrag"), 0.02f) << stored;
        engine::DestroyImmediate(menu.gameObject());
    }
}

TEST_F(TouchInputDebugMenuTest, TypedValuesAreReadWithAPointAndKeptInRange) {
    struct Case {
        const char* text;
        float speedDrag;  // after typing it into both fields, from 0.02 and 1
        float maxDragForce;
        bool warns;
    };
    // Text that is not wholly a number, such as "0,5", "1.5x" or an empty string, is dropped
    // silently. Text that reads as a number but is out of range keeps the old value and warns, and
    // "inf" and "nan" belong here. The upper limits differ: 100 is accepted for the speed but
    // refused for the force, which stays at 1 and accounts for the warning.
    const Case kCases[] = {
        {"0.5", 0.5f, 0.5f, false},
        {" 2.25 ", 2.25f, 2.25f, false},
        {"+1e-2", 0.01f, 0.01f, false},
        {"10", 10.0f, 10.0f, false},
        {"100", 100.0f, 1.0f, true},
        {"0,5", 0.02f, 1.0f, false},
        {"1.5x", 0.02f, 1.0f, false},
        {"", 0.02f, 1.0f, false},
        {"abc", 0.02f, 1.0f, false},
        {"0", 0.02f, 1.0f, true},
        {"-3", 0.02f, 1.0f, true},
        {"100.5", 0.02f, 1.0f, true},
        {"inf", 0.02f, 1.0f, true},
        {"nan", 0.02f, 1.0f, true},
    };
    auto& p = game::GameInfoManager::Parameters();
    game::DebugMenu& menu = MakeMenu();
    for (const Case& c : kCases) {
        // Reset for each case, so a refused text shows up as exactly 0.02 and 1 and not as the
        // value of the case before.
        p.speedDrag = 0.02f;
        p.maxDragForce = 1.0f;
        log.Clear();
        menu.OnSpeedDragChange(std::string(c.text));
        menu.OnMaxDragForceChange(std::string(c.text));
        EXPECT_FLOAT_EQ(p.speedDrag, c.speedDrag) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(p.maxDragForce, c.maxDragForce) << '"' << c.text << '"';
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) > 0, c.warns) << '"' << c.text << '"';
    }
}

TEST_F(TouchInputDebugMenuTest, AMenuWithoutControlsStillStoresItsValues) {
    auto& p = game::GameInfoManager::Parameters();
    p.speedDrag = 0.03f;
    // None of the four control references is set, so the first frame and the change below have to
    // cope with their absence.
    auto& menu = engine::GameObject::Create("Bare").AddComponent<game::DebugMenu>();
    Tick();
    // The number form of the handler, where the case table above uses the text form. The value
    // must reach both the parameters and the store.
    menu.OnSpeedDragChange(0.04f);
    EXPECT_FLOAT_EQ(p.speedDrag, 0.04f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("speedDrag"), 0.04f);
}

}  // namespace
