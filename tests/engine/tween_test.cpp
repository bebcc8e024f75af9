/*
 * Drives the tween engine frame by frame and checks the values, callbacks and handle states it
 * leaves behind. Tests build tweens over the fixture's float, over locals or over transforms,
 * advance the clock with Frame and then compare. One frame is 1/60 s, so frame counts are exact
 * times: 30 frames are half a second, and an end is expected on the very frame that reaches it.
 * Many ends are compared with EXPECT_EQ because they must be hit without rounding error, while
 * midway values get a tolerance.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// googletest builds a new fixture object for each test, so value starts at 0 and calls starts
// empty. The helpers' lambdas capture this, so a tween made through them must not be advanced once
// the fixture is gone.
class TweenTest : public EngineTest {
protected:
    float value = 0.0f;
    std::vector<std::string> calls;

    // Both lambdas work on the live field. The start is read through the getter when the engine
    // asks for it, so a test that changes value during a delay changes where the run begins.
    Tween ValueTween(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // Records every callback of `t` into `calls` under `name`.
    template <class H>
    H& Record(H& t, const std::string& name) {
        // Each lambda copies name, so the caller's string need not outlive the tween. The four
        // events share one list, which lets a test check their order as well as their presence.
        t.OnStart([this, name] { calls.push_back(name + ".start"); })
            .OnStepComplete([this, name] { calls.push_back(name + ".step"); })
            .OnComplete([this, name] { calls.push_back(name + ".complete"); })
            .OnKill([this, name] { calls.push_back(name + ".kill"); });
        return t;
    }
    Transform& MakeTransform(Vector3 position = Vector3Zero()) {
        Transform& t = GameObject::Create("mover").transform();
        t.SetPosition(position);
        return t;
    }
};

// For results that pass through interpolation or rotation maths. Where a test demands that a tween
// lands on its end without rounding error, it uses EXPECT_EQ on the vector instead.
void ExpectVec(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

// --- Timing ------------------------------------------------------------------

TEST_F(TweenTest, MoveReachesItsEndExactlyOnTheFrameItsDurationPasses) {
    Transform& t = MakeTransform();
    bool done = false;
    tween::Move(t, Vector3(10, 0, 0), 0.5f).OnComplete([&] { done = true; });
    Frame(15);
    EXPECT_NEAR(t.position().x, 7.5f, 1e-3f);  // the default ease: OutQuad(0.5) = 0.75
    // 29 frames are 0.483 s, just short of 0.5 s, so neither the end value nor the callback may
    // have appeared yet.
    Frame(14);
    EXPECT_LT(t.position().x, 10.0f);
    EXPECT_FALSE(done);
    Frame(1);
    EXPECT_EQ(t.position(), Vector3(10, 0, 0));
    EXPECT_TRUE(done);
    // A finished tween is killed by default, so its target no longer counts as tweening.
    EXPECT_FALSE(Tweens::IsTweening(t));
}

TEST_F(TweenTest, DelayDefersTheCaptureOfTheStartValue) {
    // The delay takes 30 frames. Frame 45 is therefore 0.25 s into a 0.5 s run, halfway from 5 to
    // 10, which gives 7.5. A start captured at creation would be 0 and would give 5 there.
    ValueTween(10.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    Frame(10);
    value = 5.0f;  // changed while the tween still waits
    Frame(10);
    EXPECT_EQ(value, 5.0f);
    Frame(25);  // 0.25 s into the run
    EXPECT_NEAR(value, 7.5f, 1e-3f);
    Frame(15);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, ATweenStartsInTheNextTweenPhaseAndAPausedOneWaitsForPlay) {
    Tween running = ValueTween(1.0f, 1.0f).SetEase(Ease::Linear);
    // Creating a tween writes nothing; the first value appears when the next frame runs the tween
    // phase.
    EXPECT_EQ(value, 0.0f);
    Frame(1);
    EXPECT_NEAR(value, 1.0f / 60.0f, 1e-5f);
    // Without this kill the first tween would go on writing value and would spoil the count of
    // zero playing tweens below.
    running.Kill();

    value = 0.0f;
    Tween paused = ValueTween(1.0f, 1.0f).SetEase(Ease::Linear).Pause();
    Frame(30);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(paused.IsPlaying());
    EXPECT_EQ(Tweens::TotalPlaying(), 0);
    paused.Play();
    EXPECT_EQ(Tweens::TotalPlaying(), 1);
    // The 30 paused frames add nothing to the tween's own time, so these 30 frames bring it to 0.5
    // s of 1 s.
    Frame(30);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, IgnoringTimeScaleRunsOnUnscaledTime) {
    // At scale 0 the scaled clock stands still while Frame still advances unscaled time by 1/60 s.
    // The tween with SetUpdate(true) finishes after 30 frames, and the plain one does not leave 0.
    Time::SetTimeScale(0.0f);
    float other = 0.0f;
    ValueTween(1.0f, 0.5f).SetUpdate(true);
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.5f);
    Frame(30);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(other, 0.0f);
}

// --- Kill and complete ---------------------------------------------------------

struct EndCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*act)(Tween&);
    std::vector<std::string> calls;
    float value;
};

TEST_F(TweenTest, KillFiresNoCompletionWhileCompleteAndKillWithCompleteDo) {
    const EndCase cases[] = {
        {"Kill", [](Tween& t) { t.Kill(); }, {"t.start", "t.kill"}, 2.5f},
        {"Complete", [](Tween& t) { t.Complete(); }, {"t.start", "t.step", "t.complete", "t.kill"}, 10.0f},
        {"Kill(true)", [](Tween& t) { t.Kill(true); }, {"t.start", "t.step", "t.complete", "t.kill"}, 10.0f},
    };
    for (const auto& c : cases) {
        // value and calls are shared by the rows, so both go back to their starting state before
        // the next tween reads or records anything.
        value = 0.0f;
        calls.clear();
        Tween t = ValueTween(10.0f, 1.0f).SetEase(Ease::Linear);
        Record(t, "t");
        // 15 frames are a quarter of the linear 1 s run, so value is 2.5 when the action is
        // applied. A plain kill leaves it there; the two completing actions move it to 10.
        Frame(15);
        c.act(t);
        // Running well past the natural end shows that an ended tween neither writes again nor
        // fires a late callback.
        Frame(60);
        EXPECT_EQ(calls, c.calls) << c.name;
        EXPECT_NEAR(value, c.value, 1e-4f) << c.name;
        EXPECT_FALSE(t.IsActive()) << c.name;
    }
}

TEST_F(TweenTest, CompleteBeforeTheStartJumpsToTheEnd) {
    value = 3.0f;
    // The tween is still inside its delay, so Complete has to capture the start itself: 3 plus the
    // relative 4 gives 7. It works at once, without a frame.
    Tween t = ValueTween(4.0f, 1.0f).SetRelative().SetDelay(2.0f);
    t.Complete();
    EXPECT_EQ(value, 7.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillByIdAndByTargetKillOnlyThose) {
    Transform& a = MakeTransform();
    Transform& b = MakeTransform();
    float x = 0.0f, y = 0.0f, z = 0.0f;
    Tween byId = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f).SetId("a");
    Tween otherId = Tweens::To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f).SetId("b");
    Tween onA = tween::Move(a, Vector3(1, 0, 0), 1.0f);
    Tween onB = tween::Move(b, Vector3(1, 0, 0), 1.0f);
    // SetTarget ties a custom tween to the transform, as the Move shortcut does for its own, so a
    // kill by target finds both.
    Tween custom = Tweens::To([&] { return z; }, [&](float v) { z = v; }, 1.0f, 1.0f).SetTarget(a);
    Frame(1);

    EXPECT_TRUE(Tweens::IsTweening("a"));
    EXPECT_EQ(Tweens::Kill("a"), 1);
    EXPECT_FALSE(Tweens::IsTweening("a"));
    // The count covers onA and custom. Five tweens were made and one went by id, so otherId and
    // onB are the two left for the checks below.
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_EQ(Tweens::Kill("nobody"), 0);
    EXPECT_FALSE(byId.IsActive());
    EXPECT_FALSE(onA.IsActive());
    EXPECT_FALSE(custom.IsActive());
    EXPECT_TRUE(otherId.IsActive());
    EXPECT_TRUE(onB.IsActive());
    EXPECT_TRUE(Tweens::IsTweening(b));
    EXPECT_EQ(Tweens::TotalPlaying(), 2);

    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_EQ(Tweens::TotalPlaying(), 0);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsWithoutCompleting) {
    Transform& t = MakeTransform();
    // The owner is fetched while the transform is alive. After Destroy the test looks at calls and
    // the handle, not at t.
    GameObject& owner = t.gameObject();
    Tween move = tween::Move(t, Vector3(5, 0, 0), 1.0f);
    Record(move, "move");
    Frame(10);
    owner.SetActive(false);  // tweens run whatever the activation
    float before = t.position().x;
    Frame(5);
    EXPECT_GT(t.position().x, before);
    Destroy(owner);
    Frame(60);
    // Losing the target counts as a kill: the kill callback fires, but neither a step nor a
    // completion is reported, since the end was not reached.
    EXPECT_EQ(calls, (std::vector<std::string>{"move.start", "move.kill"}));
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, AnEmptyHandleIgnoresEveryCall) {
    Tween none;
    // The setters must hand back something chainable even without a tween behind the handle. The
    // FAIL callback would expose a Complete or Kill(true) that still ran it.
    none.SetEase(Ease::InBack).SetDelay(1.0f).SetLoops(2).OnComplete([] { FAIL(); }).Play().Restart();
    none.Complete();
    none.Kill(true);
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsPlaying());
    EXPECT_EQ(none.Duration(), 0.0f);
}

TEST_F(TweenTest, WithoutAutoKillAFinishedTweenStaysAndCanRestart) {
    Tween t = ValueTween(1.0f, 0.5f).SetAutoKill(false);
    Frame(30);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_EQ(value, 1.0f);
    // Restart puts the start value back before any frame runs. It returns to the captured 0 and
    // does not read the current 1 as a new start.
    t.Restart();
    EXPECT_EQ(value, 0.0f);
    Frame(15);
    EXPECT_GT(value, 0.0f);
    EXPECT_LT(value, 1.0f);
}

// --- Callbacks -----------------------------------------------------------------

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensSafely) {
    float other = 0.0f, late = 0.0f;
    // The victim lasts 2 s and the test stops after 31 frames, so it can only become inactive
    // through the kill in the callback.
    Tween victim = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 2.0f);
    int lateStartFrame = -1;
    ValueTween(1.0f, 0.5f).OnComplete([&] {
        victim.Kill();
        Tweens::To([&] { return late; }, [&](float v) { late = v; }, 1.0f, 1.0f).OnStart([&] {
            lateStartFrame = Time::frameCount();
        });
    });
    // The 0.5 s tween completes on the 30th frame. Its callback removes one tween and adds another
    // while the engine is in the middle of its tween phase, which must not disturb that pass.
    Frame(30);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(late, 0.0f);  // made during the tween phase: starts next frame
    int completedFrame = Time::frameCount();
    Frame(1);
    EXPECT_EQ(lateStartFrame, completedFrame + 1);
    EXPECT_GT(late, 0.0f);
}

TEST_F(TweenTest, AnExceptionInACallbackIsLoggedAndTheTweenGoesOn) {
    bool done = false;
    // OnUpdate throws while the tween is being advanced. The exception has to stop at that
    // callback and go to the log, so the value still reaches its end and OnComplete still runs.
    ValueTween(1.0f, 0.25f).OnUpdate([] { throw std::runtime_error("callback failed"); }).OnComplete([&] {
        done = true;
    });
    Frame(15);
    EXPECT_TRUE(done);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(log.Contains("callback failed", LogLevel::Error));
}

// --- Options -------------------------------------------------------------------

struct LoopCase {
    LoopType type;
    int loops;
    float end;
    int steps;
};

TEST_F(TweenTest, LoopsRestartYoyoBackToTheStartOrAddUp) {
    const LoopCase cases[] = {
        {LoopType::Restart, 3, 4.0f, 3},
        {LoopType::Yoyo, 2, 1.0f, 2},
        {LoopType::Yoyo, 3, 4.0f, 3},
        {LoopType::Incremental, 3, 10.0f, 3},
    };
    for (const auto& c : cases) {
        value = 1.0f;
        calls.clear();
        Tween t = ValueTween(4.0f, 0.5f).SetLoops(c.loops, c.type);
        Record(t, "t");
        // Each pass takes 0.5 s, or 30 frames. The last pass reports a step too, so the steps
        // equal the loops, while completion is reported once.
        Frame(30 * c.loops);
        EXPECT_EQ(value, c.end) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "t.step"), c.steps);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "t.complete"), 1);
    }
}

TEST_F(TweenTest, AYoyoIsHalfwayBackInItsSecondPass) {
    ValueTween(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // 1.5 s lies halfway through the second pass, which runs from 10 down to 0.
    Frame(90);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
}

TEST_F(TweenTest, AForeverLoopNeverCompletes) {
    bool done = false;
    Tween t = ValueTween(1.0f, 0.1f).SetLoops(-1).OnComplete([&] { done = true; });
    Frame(120);
    // An endless loop has no end to jump to, so Complete leaves it playing. The 120 frames already
    // cover about 20 passes without a completion.
    t.Complete();
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(t.Duration(), std::numeric_limits<float>::infinity());
    t.Kill();
    EXPECT_FALSE(done);
}

TEST_F(TweenTest, RelativeFromAndCustomEase) {
    value = 2.0f;
    ValueTween(3.0f, 0.5f).SetRelative();
    Frame(30);
    EXPECT_EQ(value, 5.0f);

    value = 2.0f;
    // From swaps the roles: the current 2 becomes the destination and 8 the starting point, which
    // is written straight away.
    ValueTween(8.0f, 0.5f).From();
    EXPECT_EQ(value, 8.0f);  // From shows its value at once
    Frame(30);
    EXPECT_EQ(value, 2.0f);

    value = 0.0f;
    // The custom ease maps half the time to 0.5³ = 0.125, so the value is 1.25 on its way to 10.
    ValueTween(10.0f, 1.0f).SetEase([](float t) { return t * t * t; });
    Frame(30);
    EXPECT_NEAR(value, 1.25f, 1e-3f);
}

TEST_F(TweenTest, ValueTypesInterpolateTheirOwnWay) {
    int32_t counter = 120;
    Quaternion rotation = QuaternionIdentity();
    Color color = Color::Black();
    std::vector<int32_t> shown;
    Tweens::To([&] { return counter; },
               [&](int32_t v) {
                   counter = v;
                   shown.push_back(v);
               },
               15, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return rotation; }, [&](Quaternion q) { rotation = q; }, Euler(0, 90, 0), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color::White(), 1.0f).SetEase(Ease::Linear);
    Frame(30);
    EXPECT_NEAR(Angle(rotation, Euler(0, 45, 0)), 0.0f, 0.05f);
    EXPECT_TRUE(Approximately(color, Color(0.5f, 0.5f, 0.5f, 1.0f), 1e-3f));
    // Halfway from 120 to 15 is 67.5. The tolerance of 1 accepts rounding either way.
    EXPECT_NEAR(counter, 68, 1);
    Frame(30);
    EXPECT_EQ(counter, 15);
    // Rounding to whole numbers must not make a falling counter step back up, so each written
    // value is compared with the one before it.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i], shown[i - 1]);
}

TEST_F(TweenTest, InvalidArgumentsThrow) {
    EXPECT_THROW(ValueTween(1.0f, -1.0f), std::invalid_argument);
    Tween t = ValueTween(1.0f, 1.0f);
    EXPECT_THROW(t.SetDelay(-0.5f), std::invalid_argument);
    // -1 is the one negative count with a meaning, an endless loop, so -2 is refused.
    EXPECT_THROW(t.SetLoops(-2), std::invalid_argument);
}

// --- Transform shortcuts -------------------------------------------------------

TEST_F(TweenTest, PerAxisMovesTouchOnlyTheirAxis) {
    Transform& t = MakeTransform(Vector3(1, 2, 3));
    // Both tweens run at once. If either wrote back a whole position captured at its start, it
    // would undo the other's axis. The object has no parent, so world and local axes agree here.
    tween::MoveY(t, 5.0f, 0.5f);
    tween::LocalMoveZ(t, -1.0f, 0.25f);
    Frame(30);
    EXPECT_EQ(t.position(), Vector3(1, 5, -1));
}

// One turn about y, sampled halfway. For the two add modes endY is an amount to turn by, not a
// destination: 30 plus half of 90 gives 75.
struct RotateCase {
    float startY;
    float endY;
    RotateMode mode;
    float halfwayY;  // in [0, 360)
};

TEST_F(TweenTest, RotateModesChooseTheirWayRound) {
    const RotateCase cases[] = {
        {350.0f, 10.0f, RotateMode::Fast, 0.0f},
        {10.0f, 350.0f, RotateMode::Fast, 0.0f},
        {0.0f, 270.0f, RotateMode::Fast, 315.0f},
        {0.0f, 270.0f, RotateMode::FastBeyond360, 135.0f},
        {0.0f, 720.0f, RotateMode::FastBeyond360, 0.0f},
        {30.0f, 90.0f, RotateMode::WorldAxisAdd, 75.0f},
        {30.0f, 90.0f, RotateMode::LocalAxisAdd, 75.0f},
    };
    // Fast takes the short way: 350 to 10 passes through 0, and 0 to 270 goes back by 90, so
    // halfway is -45, or 315. FastBeyond360 keeps the full path, so halfway to 270 is 135.
    for (const auto& c : cases) {
        Transform& t = MakeTransform();
        t.SetEulerAngles(Vector3(0, c.startY, 0));
        tween::Rotate(t, Vector3(0, c.endY, 0), 1.0f, c.mode).SetEase(Ease::Linear);
        Frame(30);
        // Measuring the angle between rotations avoids comparing Euler numbers, where 0 and 360
        // would look different.
        EXPECT_NEAR(Angle(t.rotation(), Euler(0, c.halfwayY, 0)), 0.0f, 0.05f)
            << c.startY << " -> " << c.endY << " mode " << static_cast<int>(c.mode);
    }
    // 0 → 720 went twice round: a quarter of the way it faced backwards.
    Transform& spin = MakeTransform();
    // The 720 row above reads 0 at halfway, which a tween that did nothing would also give. This
    // check at a quarter tells the two apart.
    tween::Rotate(spin, Vector3(0, 720, 0), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Frame(15);
    EXPECT_NEAR(Angle(spin.rotation(), Euler(0, 180, 0)), 0.0f, 0.05f);
}

TEST_F(TweenTest, LookAtAndScaleReachTheirEnds) {
    Transform& t = MakeTransform();
    tween::LookAt(t, Vector3(10, 0, 0), 0.5f);
    tween::Scale(t, 2.0f, 0.5f);
    Frame(30);
    ExpectVec(t.forward(), Vector3(1, 0, 0));
    EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, BlendableMovesOnOneTransformAddUp) {
    Transform& t = MakeTransform(Vector3(1, 1, 1));
    // Each tween adds its own share of movement. After 15 frames x is 1 + 2 × 0.25 = 1.5 and y is
    // 1 + 4 × 0.5 = 3, with the third still waiting. At the end x is 1 + 2 - 1 = 2.
    tween::BlendableMoveBy(t, Vector3(2, 0, 0), 1.0f).SetEase(Ease::Linear);
    tween::BlendableMoveBy(t, Vector3(0, 4, 0), 0.5f).SetEase(Ease::Linear);
    tween::BlendableMoveBy(t, Vector3(-1, 0, 0), 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frame(15);
    ExpectVec(t.position(), Vector3(1.5f, 3.0f, 1.0f));
    Frame(45);
    ExpectVec(t.position(), Vector3(2.0f, 5.0f, 1.0f));
}

struct PunchCase {
    int vibrato;
    float elasticity;
    float duration;
};

TEST_F(TweenTest, PunchesSwingAndReturnExactlyToTheStart) {
    const PunchCase cases[] = {{10, 1.0f, 1.0f}, {1, 1.0f, 1.0f}, {0, 1.0f, 0.5f}, {10, 0.0f, 0.2f}, {10, 0.5f, 1.0f}};
    for (const auto& c : cases) {
        // The odd decimals make a return by adding and subtracting likely to miss the start by a
        // rounding error, which the EXPECT_EQ checks at the end would catch.
        Transform& t = MakeTransform(Vector3(0.3f, -1.7f, 2.1f));
        t.SetLocalScale(Vector3(1.0f, 1.3f, 0.7f));
        t.SetLocalEulerAngles(Vector3(10, 20, 30));
        const Vector3 position = t.localPosition();
        const Vector3 scale = t.localScale();
        const Quaternion rotation = t.localRotation();
        tween::PunchPosition(t, Vector3(0, 1, 0), c.duration, c.vibrato, c.elasticity);
        tween::PunchScale(t, Vector3(0.3f, 0.3f, 0.3f), c.duration, c.vibrato, c.elasticity);
        tween::PunchRotation(t, Vector3(0, 0, 45), c.duration, c.vibrato, c.elasticity);
        float highest = position.y;
        float lowest = position.y;
        // Adding 0.5 before the cast rounds to the nearest frame, so a product a hair under 12 for
        // the 0.2 s case would not lose a frame.
        int frames = static_cast<int>(c.duration * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frame();
            highest = std::max(highest, t.localPosition().y);
            lowest = std::min(lowest, t.localPosition().y);
        }
        // The peak can fall between two frames, so the sampled maximum need only pass half the
        // punch, while the full punch of 1 stays the upper limit.
        EXPECT_GT(highest, position.y + 0.5f) << c.vibrato;
        EXPECT_LE(highest, position.y + 1.0f + 1e-5f) << c.vibrato;
        // One swing out and one back never pass the start; more swing past it
        // by the elasticity.
        if (c.elasticity == 0.0f || tween::PunchSwings(c.duration, c.vibrato) == 2) {
            EXPECT_GE(lowest, position.y - 1e-5f) << c.vibrato;
        } else {
            EXPECT_LT(lowest, position.y - 0.1f) << c.vibrato;
        }
        EXPECT_EQ(t.localPosition(), position) << c.vibrato;
        EXPECT_EQ(t.localScale(), scale) << c.vibrato;
        EXPECT_EQ(t.localRotation(), rotation) << c.vibrato;
    }
}

TEST_F(TweenTest, PunchCurveSwingsBackPastTheStartByTheElasticity) {
    // Four turns: out to 1, back to -2/3 × elasticity, out to 1/3, home.
    EXPECT_FLOAT_EQ(tween::PunchCurve(0.25f, 4, 1.0f), 1.0f);
    // The backward swing of 2/3 is scaled by the elasticity: 0.5 × 2/3 = 1/3.
    EXPECT_FLOAT_EQ(tween::PunchCurve(0.5f, 4, 0.5f), -1.0f / 3.0f);
    EXPECT_FLOAT_EQ(tween::PunchCurve(0.75f, 4, 1.0f), 1.0f / 3.0f);
    EXPECT_EQ(tween::PunchCurve(0.0f, 4, 1.0f), 0.0f);
    EXPECT_EQ(tween::PunchCurve(1.0f, 4, 1.0f), 0.0f);
    EXPECT_EQ(tween::PunchSwings(1.0f, 10), 10);
    // A vibrato of 0 still yields two swings, the least that can go out and come home.
    EXPECT_EQ(tween::PunchSwings(1.0f, 0), 2);
}

// --- Sequences -----------------------------------------------------------------

TEST_F(TweenTest, SequenceStepsRunInTurnAndEachCapturesItsStartWhenItBegins) {
    Transform& t = MakeTransform();
    Sequence s = Tweens::Sequence();
    s.Append(tween::Move(t, Vector3(4, 0, 0), 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .Append(tween::MoveY(t, 2.0f, 0.5f).SetEase(Ease::Linear));
    // 0.5 + 0.25 + 0.5 s. The second move begins at frame 45 and has to read its start then; with
    // a start read at creation it could pull x back to 0.
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    Frame(30);
    EXPECT_EQ(t.position(), Vector3(4, 0, 0));
    Frame(15);
    ExpectVec(t.position(), Vector3(4, 0, 0));
    Frame(15);
    ExpectVec(t.position(), Vector3(4, 1, 0));
    Frame(15);
    EXPECT_EQ(t.position(), Vector3(4, 2, 0));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, JoinStartsAlongsideThePreviousStep) {
    Transform& left = MakeTransform();
    Transform& right = MakeTransform();
    Sequence s = Tweens::Sequence();
    // Join uses the start of the step before it, so both moves begin at 0.5 s. The joined one
    // lasts longer and sets the total: 0.5 + 1.0 = 1.5 s.
    s.AppendInterval(0.5f)
        .Append(tween::MoveX(left, -1.0f, 0.5f).SetEase(Ease::Linear))
        .Join(tween::MoveX(right, 1.0f, 1.0f).SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Frame(29);
    EXPECT_EQ(right.position().x, 0.0f);
    Frame(1);
    Frame(15);
    EXPECT_NEAR(left.position().x, -0.5f, 1e-4f);
    EXPECT_NEAR(right.position().x, 0.25f, 1e-4f);
}

TEST_F(TweenTest, ACallbackStepFiresExactlyOnceWhenReached) {
    int fired = 0;
    int firedAtFrame = 0;
    int inserted = 0;
    Sequence s = Tweens::Sequence();
    s.Append(ValueTween(1.0f, 0.5f))
        .AppendCallback([&] {
            ++fired;
            firedAtFrame = Time::frameCount();
        })
        .AppendInterval(0.5f)
        .InsertCallback(0.0f, [&] { ++inserted; });
    Frame(29);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(inserted, 1);
    Frame(60);
    EXPECT_EQ(fired, 1);
    // This relies on the frame count starting from zero for the test. Frame 30 is 0.5 s, the end
    // of the value step.
    EXPECT_EQ(firedAtFrame, 30);
    EXPECT_EQ(inserted, 1);
}

TEST_F(TweenTest, APausedSequenceAppendedIntoAnotherPlaysInsideIt) {
    Transform& t = MakeTransform();
    bool innerDone = false;
    Sequence inner = Tweens::Sequence().Append(tween::MoveX(t, 3.0f, 0.5f)).OnComplete([&] { innerDone = true; });
    inner.Pause();
    Sequence outer = Tweens::Sequence();
    // The inner sequence ends at 0.25 + 0.5 = 0.75 s, the same moment as the callback step. Its
    // completion must come first for the expectation inside the callback to hold.
    outer.AppendInterval(0.25f).Append(inner).AppendCallback([&] { EXPECT_TRUE(innerDone); });
    Frame(14);
    EXPECT_EQ(t.position().x, 0.0f);
    Frame(16);
    EXPECT_GT(t.position().x, 0.0f);
    Frame(15);
    EXPECT_EQ(t.position().x, 3.0f);
    EXPECT_TRUE(innerDone);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenTest, APausedSequencePlaysWhenToldTo) {
    Sequence s = Tweens::Sequence().Append(ValueTween(1.0f, 0.5f)).Pause();
    Frame(60);
    EXPECT_EQ(value, 0.0f);
    s.Play();
    Frame(30);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsStepsAndCallbacks) {
    int callbacks = 0;
    int steps = 0;
    Sequence s = Tweens::Sequence();
    s.Append(ValueTween(2.0f, 0.5f).SetEase(Ease::Linear)).AppendCallback([&] { ++callbacks; });
    s.SetLoops(3).OnStepComplete([&] { ++steps; });
    // Frame 45 is halfway through the second pass. The replay runs from the start captured in the
    // first pass, 0, so value is 1; a fresh capture would find 2 and stay there.
    Frame(45);
    EXPECT_NEAR(value, 1.0f, 1e-3f);  // replaying from the first step's start
    Frame(45);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(steps, 3);
}

TEST_F(TweenTest, AYoyoSequenceComesBackToTheStart) {
    Transform& t = MakeTransform();
    Sequence s = Tweens::Sequence();
    s.Append(tween::MoveX(t, 1.0f, 0.5f)).Append(tween::MoveY(t, 1.0f, 0.5f)).SetLoops(2, LoopType::Yoyo);
    Frame(60);
    ExpectVec(t.position(), Vector3(1, 1, 0), 1e-6f);
    // The way back undoes the steps in reverse order, so after half of it y is home again and x
    // has not moved yet.
    Frame(30);
    ExpectVec(t.position(), Vector3(1, 0, 0), 1e-6f);
    Frame(30);
    EXPECT_EQ(t.position(), Vector3(0, 0, 0));
}

TEST_F(TweenTest, PrependIntervalAndInsertPlaceSteps) {
    float a = 0.0f;
    Sequence s = Tweens::Sequence();
    // The step first covers 0.5 to 1.0 s. The prepended interval pushes it to 1.0 to 1.5 s, so
    // frame 59 still shows 0.
    s.Insert(0.5f, Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.5f)).PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Frame(59);
    EXPECT_EQ(a, 0.0f);
    Frame(31);
    EXPECT_EQ(a, 1.0f);
}

TEST_F(TweenTest, KillingASequenceStopsItsStepsQuietly) {
    Transform& t = MakeTransform();
    bool stepKilled = false;
    Tween step = tween::MoveX(t, 1.0f, 1.0f).OnKill([&] { stepKilled = true; });
    Sequence s = Tweens::Sequence().Append(step).SetId("doors");
    Frame(10);
    // The sequence counts as one tween; its step goes with it but is not counted, and the step's
    // own OnKill stays silent.
    EXPECT_EQ(Tweens::Kill("doors"), 1);
    float x = t.position().x;
    Frame(30);
    EXPECT_EQ(t.position().x, x);
    EXPECT_FALSE(step.IsActive());
    EXPECT_FALSE(stepKilled);
}

TEST_F(TweenTest, AStepWhoseTargetIsDestroyedDropsOutAndTheSequenceGoesOn) {
    Transform& doomed = MakeTransform();
    bool done = false;
    Sequence s = Tweens::Sequence();
    s.Append(tween::MoveX(doomed, 1.0f, 1.0f)).Join(ValueTween(1.0f, 1.0f)).OnComplete([&] { done = true; });
    Frame(10);
    Destroy(doomed.gameObject());
    // 70 frames in all pass the 1 s length, so the joined survivor can finish and the sequence can
    // complete.
    Frame(60);
    EXPECT_TRUE(done);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, SequencesRefuseStepsTheyCannotTake) {
    Sequence s = Tweens::Sequence();
    Tween step = ValueTween(1.0f, 1.0f);
    // The step now belongs to s, so neither s nor another sequence may take it again.
    s.Append(step);
    EXPECT_THROW(s.Append(step), std::invalid_argument);
    EXPECT_THROW(s.Append(s), std::invalid_argument);
    EXPECT_THROW(Tweens::Sequence().Append(step), std::invalid_argument);
    Tween killed = ValueTween(1.0f, 1.0f);
    killed.Kill();
    EXPECT_THROW(s.Append(killed), std::invalid_argument);
    Frame(1);
    // Once a frame has run the sequence has started and takes no more steps. std::invalid_argument
    // derives from std::logic_error, so this check would accept that type as well.
    EXPECT_THROW(s.Append(ValueTween(2.0f, 1.0f)), std::logic_error);
    // The negative time is refused even though the step is empty, whereas the append of an empty
    // step below passes even on a started sequence.
    EXPECT_THROW(s.Insert(-1.0f, Tween()), std::invalid_argument);
    s.Append(Tween());  // an empty step is nothing to add
}
