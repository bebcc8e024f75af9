/*
 * Injects touches and checks what is reported frame by frame. Events given to BeginTouch,
 * MoveTouch and EndTouch stay queued until Frame() runs, so every touch expectation depends on how
 * many frames have passed since the event. The last test turns to the screen and its safe area.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class InputTest : public EngineTest {};

}  // namespace

TEST_F(InputTest, AFingerGoesThroughItsPhasesOneFrameAtATime) {
    Input::BeginTouch(0, {100, 200});
    EXPECT_EQ(Input::touchCount(), 0) << "injected touches wait for the input step";
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::MoveTouch(0, {130, 180});
    Frame();
    Touch moved = Input::GetTouch(0);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    // The delta is the new position less the old one: (130 - 100, 180 - 200) gives (30, -20).
    EXPECT_EQ(moved.deltaPosition, Vector2(30, -20));
    EXPECT_EQ(moved.position, Vector2(130, 180));

    Input::EndTouch(0);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // Ended is visible for exactly one frame; the next one drops the finger, and reading its index
    // then throws.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, ATapWithinOneFrameIsStillSeenBeganThenEnded) {
    Input::BeginTouch(3, {10, 10});
    Input::MoveTouch(3, {12, 10});
    Input::EndTouch(3);
    Frame();
    ASSERT_NE(Input::FindTouch(3), nullptr);
    EXPECT_EQ(Input::FindTouch(3)->phase, TouchPhase::Began);
    // The queued move and end are both taken in this second frame, and Ended wins as the phase.
    Frame();
    EXPECT_EQ(Input::FindTouch(3)->phase, TouchPhase::Ended);
    EXPECT_EQ(Input::FindTouch(3)->position, Vector2(12, 10)) << "the move waited behind the Began";
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TwoFingersAreTrackedApart) {
    Input::BeginTouch(0, {0, 0});
    Input::BeginTouch(1, {50, 50});
    Frame();
    Input::EndTouch(0);
    Input::MoveTouch(1, {60, 50});
    Frame();
    EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::Moved);
}

TEST_F(InputTest, TheSafeAreaFollowsTheScreenUntilSet) {
    Screen::SetResolution(540, 960);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 540, 960}));
    // An explicit area outlives later resolution changes: the height stays 900 though the screen
    // grows to 1000.
    Screen::SetSafeArea({0, 0, 540, 900});
    Screen::SetResolution(600, 1000);
    EXPECT_EQ(Screen::safeArea().height, 900);
    EXPECT_THROW(Screen::SetResolution(0, 10), std::invalid_argument);
}
