// The tutorial hand: one routine drives it, swipes are game time, and a
// non-cyclic hand hides its object after one swipe there and back.

#include <gtest/gtest.h>

#include "core/events_manager.h"
#include "core/finger_swipe_anim.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

using namespace game;
using engine::Vector3;

namespace {

const Vector3 kA{200.0f, 500.0f, 0.0f};
const Vector3 kB{800.0f, 500.0f, 0.0f};

class FingerSwipeAnimTest : public testing_support::EngineTest {
protected:
    void SetUp() override { EventsManager::ResetAllForTests(); }
    void TearDown() override { EventsManager::ResetAllForTests(); }

    FingerSwipeAnim& MakeHand(FingerSwipeAnim::MovementType type, bool cyclic) {
        engine::WakeBatch batch;
        engine::GameObject& canvas = engine::ui::CreateUIObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& a = engine::GameObject::Create("A");
        a.transform().SetPosition(kA);
        engine::GameObject& b = engine::GameObject::Create("B");
        b.transform().SetPosition(kB);
        hint = &engine::ui::CreateUIObject("Hint", &canvas.transform());
        engine::GameObject& iconObject = engine::ui::CreateUIObject("Icon", &hint->transform());
        icon = &iconObject.AddComponent<engine::Image>();

        auto& hand = hint->AddComponent<FingerSwipeAnim>();
        hand.movementType = type;
        hand.cyclic = cyclic;
        hand.icon = icon;
        hand.fingerUp = engine::Sprite::Placeholder("FingerUp", engine::Color::White());
        hand.fingerTouching = engine::Sprite::Placeholder("FingerTouching", engine::Color::White());
        hand.handPositionA = &a.transform();
        hand.handPositionB = &b.transform();
        return hand;
    }

    Vector3 IconPosition() const { return icon->transform().position(); }

    engine::GameObject* hint = nullptr;
    engine::Image* icon = nullptr;
};

TEST_F(FingerSwipeAnimTest, ALinearHandSwipesToBAndBackOnceThenHidesItsObject) {
    FingerSwipeAnim& hand = MakeHand(FingerSwipeAnim::MovementType::linear, false);
    EXPECT_EQ(IconPosition(), kA);
    EXPECT_EQ(icon->sprite(), hand.fingerUp);

    Advance(0.2f);  // still lifted, waiting
    EXPECT_EQ(IconPosition(), kA);
    Advance(0.5f);  // touching, half way through the swipe
    EXPECT_EQ(icon->sprite(), hand.fingerTouching);
    EXPECT_GT(IconPosition().x, kA.x);
    EXPECT_LT(IconPosition().x, kB.x);
    Advance(0.5f);  // at B, lifted again for the way back
    EXPECT_NEAR(IconPosition().x, kB.x, 1e-3f);
    EXPECT_EQ(icon->sprite(), hand.fingerUp);
    EXPECT_TRUE(hint->activeSelf());

    Advance(1.3f);
    EXPECT_NEAR(IconPosition().x, kA.x, 1e-3f);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FALSE(hand.animRoutine.IsRunning());
}

TEST_F(FingerSwipeAnimTest, AnInfiniteHandLoopsOutToEachPointAndBackToTheMiddle) {
    MakeHand(FingerSwipeAnim::MovementType::infinite, false);
    const Vector3 middle = (kA + kB) * 0.5f;
    EXPECT_EQ(IconPosition(), middle);

    Advance(0.3f + 0.4f);  // a quarter through the loop towards B: right of the middle and raised
    EXPECT_GT(IconPosition().x, middle.x);
    EXPECT_GT(IconPosition().y, middle.y);
    Advance(0.4f + 0.8f);  // back in the middle after the loop
    EXPECT_NEAR(IconPosition().x, middle.x, 1e-2f);
    EXPECT_NEAR(IconPosition().y, middle.y, 1e-2f);
    Advance(0.3f + 0.4f);  // now towards A
    EXPECT_LT(IconPosition().x, middle.x);

    Advance(2.0f);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_NEAR(IconPosition().x, middle.x, 1e-2f);
    EXPECT_NEAR(IconPosition().y, middle.y, 1e-2f);
}

TEST_F(FingerSwipeAnimTest, PlayingAgainReplacesTheRunningRoutine) {
    FingerSwipeAnim& hand = MakeHand(FingerSwipeAnim::MovementType::linear, true);
    engine::RoutineHandle fromEnable = hand.animRoutine;
    Advance(0.5f);
    hand.PlayAnim();
    EXPECT_FALSE(fromEnable.IsRunning());
    EXPECT_TRUE(hand.animRoutine.IsRunning());
    EXPECT_EQ(IconPosition(), kA);

    Advance(0.5f);  // one swipe in progress, not two fighting over the hand
    EXPECT_EQ(engine::Tweens::TotalPlaying(), 1);
    // Cyclic: it goes on past one swipe there and back.
    Advance(3.0f);
    EXPECT_TRUE(hint->activeSelf());
}

TEST_F(FingerSwipeAnimTest, KillingTheHandStopsItAndHidesItsObject) {
    FingerSwipeAnim& hand = MakeHand(FingerSwipeAnim::MovementType::linear, true);
    Advance(0.5f);
    hand.KillAnim();
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FALSE(hand.animRoutine.IsRunning());

    // Showing it again starts a fresh swipe from A.
    hint->SetActive(true);
    EXPECT_TRUE(hand.animRoutine.IsRunning());
    EXPECT_EQ(IconPosition(), kA);
}

}  // namespace
