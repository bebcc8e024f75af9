/*
 * Drives Animator and ParticleSystem components through engine frames and checks the state they
 * expose. Parameter setters store a value, and the component acts on it when a test calls Frame or
 * Advance, so most tests follow the pattern of set, step, read back. Both fixtures create their
 * game object in a member initializer, so it is ready when a test body starts. The animator tests
 * start from one shared controller layout, while the particle tests choose rate and lifetime
 * through a helper. Frames last a sixtieth of a second, which is why counts and times are often
 * compared with a tolerance.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/event/delegate.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// A station-like controller: "Idle" loops, "Working" follows the bool, a
// "hit" trigger plays a one-second "Hit" that returns to "Idle" after its length.
AnimatorController StationController() {
    AnimatorController c;
    c.name = "Station";
    // The defaults given here are what the getters return before any setter runs: Speed reads 1
    // and Level reads 2.
    c.AddBool("Working").AddFloat("Speed", 1.0f).AddInt("Level", 2).AddTrigger("hit");
    AnimatorLayer& base = c.AddLayer("Base Layer");
    base.AddState("Idle", 2.0f).AddState("Working", 1.0f).AddState("Hit", 1.0f, false);
    // Index 1 is "Working", the second state added above. Reordering the AddState calls would tie
    // the Speed parameter to another state.
    base.states[1].speedParameter = "Speed";
    // An empty source name means the transition can start from any state. "Hit" to "Idle" has no
    // condition and leaves by exit time instead, where 1.0 is one full length of the state.
    base.AddTransition("Idle", "Working", {{AnimatorConditionMode::If, "Working"}})
        .AddTransition("Working", "Idle", {{AnimatorConditionMode::IfNot, "Working"}})
        .AddTransition("", "Hit", {{AnimatorConditionMode::If, "hit"}})
        .AddTransition("Hit", "Idle", {}, true, 1.0f);
    // "Carry" exists only on this second layer, so a lookup by state name alone has to search past
    // layer 0. The weight of 0.5 is the starting value the layer test reads.
    c.AddLayer("Arms Layer", 0.5f).AddState("Carry");
    return c;
}

class AnimatorTest : public EngineTest {
protected:
    // Runs after the EngineTest base is constructed, so the engine side is up before the game
    // object is created. GoogleTest builds a new fixture for each test, so parameter changes do
    // not leak between tests.
    Animator& animator = MakeAnimator();

    Animator& MakeAnimator() {
        Animator& a = GameObject::Create("station").AddComponent<Animator>();
        a.SetController(StationController());
        return a;
    }
};

}  // namespace

// Values are written through one form of key and read through the other, in both directions, so
// the two overload sets must reach the same stored parameter.
TEST_F(AnimatorTest, ParametersByNameAndByHashAreTheSame) {
    animator.SetBool("Working", true);
    EXPECT_TRUE(animator.GetBool(Animator::StringToHash("Working")));
    animator.SetFloat(Animator::StringToHash("Speed"), 3.5f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 3.5f);
    EXPECT_EQ(animator.GetInteger("Level"), 2);  // the declared default
    animator.SetInteger(Animator::StringToHash("Level"), 7);
    EXPECT_EQ(animator.GetInteger("Level"), 7);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    // The hash is fixed across runs: saved ids and code constants must keep matching.
    EXPECT_EQ(Animator::StringToHash("running"), Animator::StringToHash(std::string("run") + "ning"));
    // Hashing is case sensitive, so parameter names that differ only in case are different
    // parameters.
    EXPECT_NE(Animator::StringToHash("running"), Animator::StringToHash("Running"));
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int32_t>(2166136261u));
}

// A bad parameter call must leave a warning and no other effect; it neither throws nor converts
// the value to the declared type.
TEST_F(AnimatorTest, UndeclaredOrMistypedParametersWarnAndChangeNothing) {
    struct Case {
        std::function<void()> call;
        const char* message;
    };
    // The first three names are not declared ("speed" differs from "Speed" in case), and the last
    // two name a declared bool through a setter of another type.
    const std::vector<Case> cases = {
        {[&] { animator.SetBool("dancing", true); }, "Parameter 'dancing' does not exist."},
        {[&] { animator.SetTrigger("surprise"); }, "Parameter 'surprise' does not exist."},
        {[&] { animator.GetFloat("speed"); }, "Parameter 'speed' does not exist."},
        {[&] { animator.SetFloat("Working", 1.0f); }, "Parameter 'Working' is not a float."},
        {[&] { animator.SetTrigger("Working"); }, "Parameter 'Working' is not a trigger."},
    };
    for (const auto& c : cases) {
        // Clearing per case keeps a message from an earlier call from satisfying the check for a
        // later one.
        log.Clear();
        c.call();
        EXPECT_TRUE(log.Contains(c.message, LogLevel::Warning)) << c.message;
    }
    // Two of the cases aimed a float and a trigger at "Working", so a false here shows that
    // neither was converted and stored.
    EXPECT_FALSE(animator.GetBool("Working"));
    EXPECT_EQ(animator.GetCurrentStateName(0), "Idle");
}

TEST_F(AnimatorTest, BoolDrivesTransitionsOverFrames) {
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.SetBool("Working", true);
    EXPECT_TRUE(animator.IsInState("Idle"));  // transitions wait for the animator's step
    Frame();
    EXPECT_TRUE(animator.IsInState("Working"));
    animator.SetBool("Working", false);
    Frame();
    EXPECT_TRUE(animator.IsInState("Idle"));
}

// The trigger starts one transition, and the state it enters then leaves by itself.
TEST_F(AnimatorTest, TriggerFiresOneTransitionAndIsConsumed) {
    std::vector<std::string> entered;
    // The layer index is put in front of the state name, so entering "Hit" on layer 0 is recorded
    // as "0Hit". The starting "Idle" is not in the list because it was entered before this handler
    // was added.
    animator.onStateEntered.Add(Delegate<void(int32_t, std::string)>::FromLambda(
        &animator, [&](int32_t layer, std::string state) { entered.push_back(std::to_string(layer) + state); }));
    animator.SetTrigger("hit");
    Frame();
    EXPECT_TRUE(animator.IsInState("Hit"));
    EXPECT_FALSE(animator.GetBool("hit"));  // consumed: the any-state transition does not fire again
    Frame(30);
    EXPECT_TRUE(animator.IsInState("Hit"));
    // "Hit" was entered in the first frame; 30 frames bring it to about half a second and 31 more
    // make 61, just past the 60 frames of one second.
    Frame(31);  // past the one-second length
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(entered, (std::vector<std::string>{"0Hit", "0Idle"}));
}

// A trigger is cleared by the transition that uses it, not by time passing. This controller has no
// transitions, so the trigger survives five frames until it is reset by hand.
TEST_F(AnimatorTest, TriggerNobodyTestsStaysSetUntilReset) {
    AnimatorController c;
    c.AddTrigger("reset");
    c.AddLayer("Base").AddState("Idle");
    animator.SetController(c);
    animator.SetTrigger("reset");
    Frame(5);
    EXPECT_TRUE(animator.GetBool("reset"));
    animator.ResetTrigger("reset");
    EXPECT_FALSE(animator.GetBool("reset"));
}

TEST_F(AnimatorTest, StatesAdvanceInGameTimeWithSpeeds) {
    animator.SetBool("Working", true);
    // This frame enters "Working" first, so the speeds set below apply to that state and not to
    // "Idle".
    Frame();
    animator.SetFloat("Speed", 2.0f);
    animator.speed = 0.5f;
    // Animator speed and the state's speed parameter multiply: 1 s × 0.5 × 2 over a length of 1 s
    // gives 1.0. The tolerance leaves room for a frame's worth of time at the switch.
    Advance(1.0f);
    // One second at 0.5 × 2 of a one-second state.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 0.05f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Working"));
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndWarnsForUnknownOnes) {
    // No layer is given, so the state is found on layer 1. Play takes effect at once, without a
    // frame in between.
    animator.Play("Carry");
    EXPECT_TRUE(animator.IsInState("Carry", 1));
    animator.Play("Working", 0, 0.5f);
    EXPECT_TRUE(animator.IsInState("Working"));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    // An unknown state leaves the current one playing, so a misspelled name costs a warning and
    // not a reset.
    animator.Play("Dance");
    EXPECT_TRUE(log.Contains("'Dance' could not be found", LogLevel::Warning));
    EXPECT_TRUE(animator.IsInState("Working"));
}

TEST_F(AnimatorTest, LayersByNameWithClampedWeights) {
    EXPECT_EQ(animator.layerCount(), 2);
    int32_t arms = animator.GetLayerIndex("Arms Layer");
    ASSERT_EQ(arms, 1);
    EXPECT_EQ(animator.GetLayerIndex("Legs"), -1);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(arms), 0.5f);
    // Pairs of the weight written and the weight read back: a value inside 0 to 1 is kept, -1
    // becomes 0 and 4 becomes 1.
    const std::pair<float, float> cases[] = {{0.3f, 0.3f}, {-1.0f, 0.0f}, {4.0f, 1.0f}};
    for (auto [set, read] : cases) {
        animator.SetLayerWeight(arms, set);
        EXPECT_FLOAT_EQ(animator.GetLayerWeight(arms), read) << set;
    }
    // Weights are clamped but layer indices are not. The -1 that GetLayerIndex returns for an
    // unknown name must therefore be checked before it is used as an index.
    EXPECT_THROW(animator.SetLayerWeight(-1, 0.0f), std::out_of_range);
    EXPECT_THROW(animator.GetLayerWeight(2), std::out_of_range);
}

TEST_F(AnimatorTest, ControllerMistakesAreRejectedByName) {
    AnimatorController dup;
    // Names must be unique across parameter types, since lookup goes by name alone.
    dup.AddBool("a").AddFloat("a");
    EXPECT_THROW(dup.Validate(), std::invalid_argument);
    AnimatorController badCondition;
    badCondition.AddLayer("Base").AddState("Idle").AddState("Run").AddTransition(
        "Idle", "Run", {{AnimatorConditionMode::If, "running"}});
    try {
        // SetController validates before it replaces anything, so the exception leaves the
        // animator running its former controller.
        animator.SetController(badCondition);
        FAIL() << "an undeclared condition parameter was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'running'"), std::string::npos);
    }
    EXPECT_EQ(animator.GetCurrentStateName(0), "Idle");  // the old controller stays
}

TEST_F(AnimatorTest, DisabledAnimatorDoesNotAdvance) {
    animator.SetEnabled(false);
    // A disabled animator still stores parameters. The transition is only postponed and happens in
    // the first frame after enabling.
    animator.SetBool("Working", true);
    Frame(3);
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.SetEnabled(true);
    Frame();
    EXPECT_TRUE(animator.IsInState("Working"));
}

// --- Particle systems ---------------------------------------------------------

namespace {

class ParticleTest : public EngineTest {
protected:
    GameObject& object = GameObject::Create("vfx");

    // Returns a system whose settings are in place before it first becomes active. An active
    // object would start the new component inside AddComponent, before playOnAwake, lifetime and
    // rate could be set, so the object is switched off around the setup.
    ParticleSystem& MakeSystem(float rate, float lifetime, bool playOnAwake = true) {
        object.SetActive(false);
        auto& ps = object.AddComponent<ParticleSystem>();
        ps.main.playOnAwake = playOnAwake;
        ps.main.startLifetime = lifetime;
        ps.emission.rateOverTime = rate;
        object.SetActive(true);
        return ps;
    }
};

}  // namespace

TEST_F(ParticleTest, PlaysOnEnableAndEmitsAtItsRate) {
    ParticleSystem& ps = MakeSystem(10.0f, 5.0f);
    EXPECT_TRUE(ps.isPlaying());
    Advance(1.0f);
    // Ten per second for one second gives 10; the margin of one covers a particle falling on
    // either side of the last frame.
    EXPECT_NEAR(ps.particleCount(), 10, 1);
    EXPECT_NEAR(ps.time(), 1.0f, 0.02f);
    ParticleSystem& idle = object.AddComponent<ParticleSystem>();  // added while active, plays at once
    EXPECT_TRUE(idle.isPlaying());
}

TEST_F(ParticleTest, WithoutPlayOnAwakeWaitsForPlay) {
    ParticleSystem& ps = MakeSystem(10.0f, 5.0f, false);
    Advance(0.5f);
    EXPECT_TRUE(ps.isStopped());
    EXPECT_EQ(ps.particleCount(), 0);
    ps.Play();
    Advance(0.5f);
    EXPECT_NEAR(ps.particleCount(), 5, 1);
}

TEST_F(ParticleTest, ParticlesDieAfterTheirLifetimeAndMoveMeanwhile) {
    // With a rate of zero, the particles counted here come from Emit alone.
    ParticleSystem& ps = MakeSystem(0.0f, 1.0f);
    ps.main.startSpeed = 2.0f;
    ps.Emit(3);
    EXPECT_EQ(ps.particleCount(), 3);
    Advance(0.5f);
    ASSERT_EQ(ps.particleCount(), 3);
    EXPECT_NEAR(ps.particles()[0].age, 0.5f, 0.02f);
    // Speed 2 for 0.5 s moves a particle by 1.0 along z.
    EXPECT_NEAR(ps.particles()[0].position.z, 1.0f, 0.05f);  // along the object's forward
    // Total age is now 0.5 + 0.6 = 1.1 s, past the lifetime of 1 s.
    Advance(0.6f);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleTest, StopEndsEmissionAndLetsParticlesFinish) {
    ParticleSystem& ps = MakeSystem(20.0f, 1.0f);
    Advance(0.5f);
    int32_t before = ps.particleCount();
    ASSERT_GT(before, 0);
    ps.Stop();
    EXPECT_TRUE(ps.isStopped());
    EXPECT_FALSE(ps.isEmitting());
    Advance(0.25f);
    EXPECT_LE(ps.particleCount(), before);
    // By now 1.25 s have passed since Stop, longer than the one-second lifetime, so even the last
    // particle emitted has died.
    Advance(1.0f);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.Play();
    Advance(0.5f);
    // This behavior removes live particles within the call, so no frame is needed before the count
    // reads zero.
    ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleTest, PauseFreezesAndClearEmpties) {
    ParticleSystem& ps = MakeSystem(10.0f, 5.0f);
    Advance(0.5f);
    // Pausing holds both the particles and the system's clock, and Clear removes the particles
    // without moving that clock.
    ps.Pause();
    int32_t count = ps.particleCount();
    float t = ps.time();
    Advance(1.0f);
    EXPECT_TRUE(ps.isPaused());
    EXPECT_EQ(ps.particleCount(), count);
    EXPECT_FLOAT_EQ(ps.time(), t);
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FLOAT_EQ(ps.time(), t);  // resumed, not restarted
}

TEST_F(ParticleTest, MaxParticlesCapsEmission) {
    ParticleSystem& ps = MakeSystem(0.0f, 5.0f);
    ps.main.maxParticles = 4;
    // Emit drops what goes over the cap: of 10 requested particles 4 are made, and there is no
    // error.
    ps.Emit(10);
    EXPECT_EQ(ps.particleCount(), 4);
}

TEST_F(ParticleTest, OneShotStopsAfterItsDurationAndRunsItsStopAction) {
    ParticleSystem& ps = MakeSystem(10.0f, 0.5f);
    ps.main.loop = false;
    ps.main.duration = 1.0f;
    ps.main.stopAction = ParticleSystemStopAction::Disable;
    // Emission ends at 1.0 s, but a particle born just before that lives until about 1.5 s. The
    // system therefore still plays at 1.2 s and has stopped by 1.7 s.
    Advance(1.2f);
    EXPECT_TRUE(ps.isPlaying());  // the last particles still live
    Advance(0.5f);
    EXPECT_TRUE(ps.isStopped());
    // The stop action switches off the whole game object, not just the component.
    EXPECT_FALSE(object.activeSelf());
}

TEST_F(ParticleTest, PlayWithChildrenReachesChildSystems) {
    ParticleSystem& parent = MakeSystem(1.0f, 1.0f, false);
    GameObject& child = GameObject::Create("spark", &object.transform());
    ParticleSystem& sub = child.AddComponent<ParticleSystem>();
    // The child was added to an active object and so began playing by itself. It is stopped first
    // so that the next check can only pass through the parent's Play.
    sub.Stop();
    parent.Play();
    EXPECT_TRUE(sub.isPlaying());
    // Passing false limits the stop to the parent; the default used below includes the children.
    parent.Stop(false);
    EXPECT_TRUE(sub.isPlaying());
    parent.Stop();
    EXPECT_TRUE(sub.isStopped());
}
