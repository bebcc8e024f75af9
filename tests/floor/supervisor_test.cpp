// The visitor on the shipped floor, on the fake clock with a seeded
// generator: his arrival by the elevator, the roulette page it may open,
// the patrol's pauses ("working" at the start, the message sound at the end
// of each 4 s pause), his departure during a pause, a patrol asked for
// before his arrival has ended, and a visitor removed mid-walk.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/bound.h"
#include "core/sound_bank.h"
#include "engine/core/game_object.h"
#include "engine/di/project_context.h"
#include "engine/event/delegate.h"
#include "engine/random.h"
#include "floor/cameras/main_camera.h"
#include "floor/characters/supervisor.h"
#include "floor/characters/supervisor_character.h"
#include "floor/level/level_manager.h"
#include "flow/game_director.h"
#include "flow/game_scene.h"
#include "flow/start_game_director.h"
#include "services/sound_manager.h"
#include "walkers_fixture.h"

namespace game {
namespace {

using engine::Vector3;

using walkers_testing::Flat;

// Counts the calls and ignores the flag, so a test can tell whether and when the roulette page was
// asked for without a real panel.
class RouletteDouble : public IVisitorRoulette {
public:
    int opened = 0;
    void ShowRoulettePanel(bool) override { ++opened; }
};

class VisitorOnTheFloor : public walkers_testing::WalkersTest {
protected:
    // What happened when, in seconds from the recording's start.
    struct Moment {
        float at;
        std::string what;
    };

    void SetUp() override {
        WalkersTest::SetUp();
        // The fixed seed goes in before the scene loads, so whatever the load and the walks draw
        // from the generator repeats from run to run.
        engine::Random::InitState(5);
        // Bound before the scene loads, so an object that asks for the roulette while loading
        // already gets the double. The fixture keeps its own shared pointer to read the count.
        engine::di::ProjectContext::Get().Bind<IVisitorRoulette>().FromInstance(roulette);
        level = &LoadGameScene(engine.scenes());
        Run(StartGameDirector::Duration() + 0.1f);
        level->UnlockAll();
        visitor = GameDirector::instance->supervisor.TryGet();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // raw pointers unchecked.
        ASSERT_NE(visitor, nullptr);
        figure = FindBound<ISupervisorCharacter>();
        ASSERT_NE(figure, nullptr);
        sound = SoundManager::instance.TryGet();
        ASSERT_NE(sound, nullptr);
        // Each state entry comes through here, and those outside a recording are dropped. It fires
        // inside a step, before Record advances the clock, so a "working" moment carries the time
        // at the step's start while a "message" moment carries its end. The two can thus be one
        // step further apart than they really were.
        visitor->animator->onStateEntered.Add(engine::Delegate<void(int32_t, std::string)>::FromLambda(
            visitor->animator.TryGet(), [this](int32_t, std::string) {
                if (recording && visitor->animator->IsInState("Working")) recording->push_back({now, "working"});
            }));
    }

    // Steps for `seconds` (or until `stop`), noting each entry of the
    // "Working" state and each start of the message sound.
    std::vector<Moment> Record(float seconds, const std::function<bool()>& stop = {}) {
        std::vector<Moment> moments;
        // The animator's callback writes into this local vector through the pointer, so the
        // pointer has to be cleared before the vector is handed back. The clock restarts too:
        // times from two recordings have different origins.
        recording = &moments;
        now = 0.0f;
        // A message already sounding at the start is not counted. A moment is noted when the sound
        // goes from silent to sounding between two steps.
        bool sounding = Sounding(&SoundBank::showMessage);
        // The stop condition is asked before each step, so one that already holds ends the
        // recording with no step run and the clock at 0.
        while (now < seconds && !(stop && stop())) {
            Steps(1);
            now += kStep;
            const bool nowSounding = Sounding(&SoundBank::showMessage);
            if (nowSounding && !sounding) moments.push_back({now, "message"});
            sounding = nowSounding;
        }
        recording = nullptr;
        return moments;
    }
    bool Sounding(std::string SoundBank::*clip) const { return sound->IsClipSounding((*sound->soundBank).*clip); }
    Vector3 At() const { return visitor->transform().position(); }
    bool AgentOn() const { return visitor->navMeshAgent->enabled(); }
    void Arrive() {
        figure->Setup(false);
        Until([this] { return !visitor->arriving(); }, 20.0f);
    }

    std::shared_ptr<RouletteDouble> roulette = std::make_shared<RouletteDouble>();
    LevelManager* level = nullptr;
    Supervisor* visitor = nullptr;
    ISupervisorCharacter* figure = nullptr;
    SoundManager* sound = nullptr;
    std::vector<Moment>* recording = nullptr;
    float now = 0.0f;
};

TEST_F(VisitorOnTheFloor, ArrivesByTheElevatorAndStandsAtHisMarkUntilToldWhatNext) {
    figure->Setup(false);
    EXPECT_TRUE(visitor->gameObject().activeSelf());
    EXPECT_LT(Flat(At(), visitor->initialPosition->position()), 0.01f);
    EXPECT_EQ(MainCamera::Instance()->currentCamera, visitor->startCamera);
    EXPECT_TRUE(Sounding(&SoundBank::zefAppear));
    EXPECT_TRUE(Sounding(&SoundBank::openElevator));

    Until([this] { return !visitor->arriving(); }, 20.0f);
    EXPECT_LT(Flat(At(), visitor->supervisorStartPosition->position()), 0.01f);
    // The operator ends the arrival one side step along z from his start position, making room for
    // the visitor.
    const Vector3 aside = visitor->consumerStartPosition->position() + Vector3{0.0f, 0.0f, Supervisor::kOperatorStepAside};
    EXPECT_LT(Flat(visitor->elevatorCharacter->transform().position(), aside), 0.01f);
    EXPECT_EQ(roulette->opened, 0);
    // Ten idle seconds show that the arrival alone starts no patrol: he stays on his mark with the
    // agent off until a further call.
    Run(10.0f);
    EXPECT_LT(Flat(At(), visitor->supervisorStartPosition->position()), 0.01f);
    EXPECT_FALSE(AgentOn());
}

TEST_F(VisitorOnTheFloor, WithTheRouletteHisArrivalOpensItsPageAtItsEnd) {
    figure->Setup(true);
    // One second in, the count is still 0, which ties the opening to the arrival's end and not to
    // the Setup call.
    Run(1.0f);
    EXPECT_EQ(roulette->opened, 0);
    Until([this] { return !visitor->arriving(); }, 20.0f);
    EXPECT_EQ(roulette->opened, 1);
}

TEST_F(VisitorOnTheFloor, EachPausePlaysTheMessageFourSecondsAfterItsWorkingStarts) {
    Arrive();
    figure->InitWalkWaypoints();
    // Stops 0.1 s short of the delay, when he must still be on his mark. The recording that
    // follows takes in the first walk.
    Run(Supervisor::kPatrolDelay - 0.1f);
    EXPECT_LT(Flat(At(), visitor->supervisorStartPosition->position()), 0.01f) << "the first walk waits 4 s";
    const std::vector<Moment> moments = Record(40.0f);
    std::vector<float> working, message;
    for (const Moment& m : moments) (m.what == "working" ? working : message).push_back(m.at);
    // The loop below indexes two entries of both lists, so these checks have to be fatal.
    ASSERT_GE(working.size(), 2u);
    ASSERT_GE(message.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(message[i] - working[i], Supervisor::kPatrolDelay, 0.1f) << "pause " << i;
        // A message has to come before the next pause begins. The last recorded pause may have no
        // successor, hence the bound.
        if (i + 1 < working.size()) {
            EXPECT_LT(message[i], working[i + 1]);
        }
    }
}

TEST_F(VisitorOnTheFloor, SentAwayDuringAPauseHeLeavesWithoutItsMessage) {
    Arrive();
    figure->InitWalkWaypoints();
    std::vector<Moment> moments = Record(30.0f, [this] { return visitor->animator->IsInState("Working"); });
    // Record also returns when its 30 s run out, so this confirms that it stopped because the
    // pause had begun.
    ASSERT_TRUE(visitor->animator->IsInState("Working"));
    // One second into a 4 s pause, the message is still about 3 s away. If leaving did not cancel
    // the pause, it would sound during the recordings below.
    Run(1.0f);
    // Started by hand so that the last check proves something: without it the sound would be
    // silent whether or not his departure stopped it.
    sound->PlaySfx(sound->soundBank->zefRoulette, true, 1.0f);
    figure->GoBack();
    EXPECT_FALSE(AgentOn());
    // His walk to the elevator's front takes its distance over his speed.
    const Vector3 front = visitor->consumerStartPosition->position();
    // Measured from where he stands when sent away: 3 units at a speed of 1.5, say, would take 2
    // s.
    const float expected = Flat(At(), front) / visitor->navMeshAgent->speed();
    moments = Record(20.0f, [&] { return Flat(At(), front) < 0.001f; });
    // Record leaves the clock at the moment its stop condition came true. The clock moves in whole
    // steps, hence the tolerance of two.
    EXPECT_NEAR(now, expected, 2 * kStep);
    for (const Moment& m : Record(40.0f, [this] { return !visitor->gameObject().activeSelf(); }))
        moments.push_back(m);
    for (const Moment& m : moments) EXPECT_NE(m.what, "message") << "at " << m.at << " s";
    EXPECT_FALSE(visitor->gameObject().activeSelf());
    EXPECT_LT(Flat(At(), visitor->initialPosition->position()), 0.01f);
    // The operator is back at his start position, no longer a side step away from it.
    EXPECT_LT(Flat(visitor->elevatorCharacter->transform().position(), visitor->consumerStartPosition->position()),
              0.01f);
    EXPECT_FALSE(Sounding(&SoundBank::zefRoulette));
}

TEST_F(VisitorOnTheFloor, APatrolAskedForBeforeTheArrivalEndsStartsAfterIt) {
    struct Case {
        const char* name;
        bool setUpFirst;  // a restored visit: the panel calls both at once
    };
    for (const Case& c : {Case{"a lasting prize of this launch's visit", false}, Case{"a restored visit", true}}) {
        SCOPED_TRACE(c.name);
        if (c.setUpFirst) figure->Setup(false);
        // In the first case this is the sole call, so it has to start the arrival itself and keep
        // the patrol for later. In the second the arrival is already under way.
        figure->InitWalkWaypoints();
        EXPECT_TRUE(visitor->gameObject().activeSelf()) << "he shows before he patrols";
        EXPECT_TRUE(visitor->arriving());
        EXPECT_TRUE(visitor->patrolPending());
        bool driven = false;
        Until([&] {
            // The condition doubles as a probe: it remembers whether the agent was on at a check
            // made while he was still arriving.
            driven = driven || (visitor->arriving() && AgentOn());
            return !visitor->arriving();
        }, 20.0f);
        EXPECT_FALSE(driven) << "the agent stayed off while the arrival played";
        EXPECT_LT(Flat(At(), visitor->supervisorStartPosition->position()), 0.01f);
        Run(Supervisor::kPatrolDelay + 1.0f);
        EXPECT_GT(Flat(At(), visitor->supervisorStartPosition->position()), 0.1f) << "the patrol followed";
        // Both cases share one scene, so he is sent away and has to vanish before the next case
        // can bring him in afresh.
        figure->GoBack();
        Until([this] { return !visitor->gameObject().activeSelf(); }, 30.0f);
    }
}

TEST_F(VisitorOnTheFloor, AVisitorRemovedMidPatrolEndsItsWalkQuietly) {
    Arrive();
    figure->InitWalkWaypoints();
    // Two seconds past the first delay, the removal falls into the patrol and not into the wait
    // before it.
    Run(Supervisor::kPatrolDelay + 2.0f);
    engine::Destroy(visitor->gameObject());
    Run(10.0f);
    figure->GoBack();
    figure->InitWalkWaypoints();
    Run(1.0f);
}

}  // namespace
}  // namespace game
