// The level start and the elevator intro: which level plays, what a retry
// clears, how long the player is held and who lets it go, what the HUD and
// analytics hear, and the director's timed and particle calls.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/bound.h"
#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/di/project_context.h"
#include "engine/random.h"
#include "engine/sdk/analytics.h"
#include "engine/sdk/fake_analytics.h"
#include "floor/characters/character_elevator.h"
#include "floor/characters/elevator.h"
#include "floor/characters/spawned_characters.h"
#include "floor/economy/level_config.h"
#include "floor/level/level_manager.h"
#include "floor/level/panel_requests.h"
#include "flow/game_hud.h"
#include "flow/game_manager.h"
#include "flow/level_start_scene.h"
#include "flow/rate_us_panel.h"
#include "flow/start_game_director.h"
#include "flow/tutorial_panel.h"
#include "services/analytics_manager.h"
#include "services/persistent_data_object.h"
#include "../floor/zones_fixture.h"

namespace {

using namespace game;
using engine::Vector3;
using State = PlayerManager::StatePlayer;

// The four points lie far further apart than the tolerance of ExpectNear, so a position check
// can't pass at the wrong one. The player walks 3 units along z, from kSpawn to kPlayerStart.
constexpr Vector3 kSpawn{0.0f, 0.0f, -5.0f};
constexpr Vector3 kPlayerStart{0.0f, 0.0f, -2.0f};
constexpr Vector3 kOperatorStart{1.0f, 0.0f, -5.0f};
constexpr Vector3 kConsumerStart{2.5f, 0.0f, -4.0f};

// What the HUD was asked, in order.
struct HudDouble : IGameHud {
    // Keeps a reference to the caller's list, not a copy, so the list has to outlive every call
    // made on the double.
    explicit HudDouble(std::vector<std::string>& log) : calls(log) {}
    void Setup() override { calls.push_back("Setup"); }
    void EnablePanelResources(bool enable) override { calls.push_back(enable ? "ResourcesOn" : "ResourcesOff"); }
    void ShowHandTutorial() override { calls.push_back("ShowHand"); }
    void HideHandTutorial() override { calls.push_back("HideHand"); }
    std::vector<std::string>& calls;
};

// One object can stand in for either panel. The interfaces are bound separately, so a test binds
// just the one it counts.
struct CountingPanel : IRateUsPanel, ITutorialPanel {
    void ShowRateUs() override { ++rateUsAsks; }
    void Setup() override { ++tutorialSetups; }
    int rateUsAsks = 0;
    int tutorialSetups = 0;
};

// Builds a small scene by hand on top of ZonesTest: three levels, an elevator with two doors, its
// operator and the intro, all wired to the director. No test has a HUD or panel unless it binds
// one itself.
class LevelStart : public zones_testing::ZonesTest {
protected:
    void SetUp() override {
        // The base set-up goes first, since the director it provides is used below.
        ZonesTest::SetUp();
        gameManager = &engine::GameObject::Create("Game").AddComponent<GameManager>();
        for (int i = 0; i < 3; ++i) {
            auto& object = engine::GameObject::Create("Level" + std::to_string(i));
            auto& level = object.AddComponent<LevelManager>();
            // All three levels point at the fixture's single configuration, so a change to it
            // would show in each of them.
            level.levelConfig = &config;
            auto& spawn = engine::GameObject::Create("Spawn", &object.transform());
            spawn.transform().SetPosition(kSpawn);
            level.listSpawns.emplace_back(&spawn.transform());
            levels.push_back(&level);
            gameDirector->listLevels.emplace_back(&level);
        }

        auto& elevatorObject = engine::GameObject::Create("Elevator");
        // The elevator stays inactive until both doors are placed and assigned, so its activation
        // finds them there.
        elevatorObject.SetActive(false);
        auto& left = engine::GameObject::Create("LeftDoor", &elevatorObject.transform());
        // This is the closed position. The intro test expects the left door back at local x -0.75
        // once the doors have shut.
        left.transform().SetLocalPosition({-0.75f, 0.0f, 0.0f});
        auto& right = engine::GameObject::Create("RightDoor", &elevatorObject.transform());
        right.transform().SetLocalPosition({0.75f, 0.0f, 0.0f});
        elevator = &elevatorObject.AddComponent<Elevator>();
        elevator->LeftDoor = &left.transform();
        elevator->RightDoor = &right.transform();
        elevatorObject.SetActive(true);

        auto& operatorObject = engine::GameObject::Create("Operator");
        operatorObject.transform().SetPosition(kOperatorStart);
        elevatorOperator = &operatorObject.AddComponent<CharacterElevator>();

        // The intro gets the elevator, the operator and both target points before the director's
        // Setup can start it.
        intro = &engine::GameObject::Create("StartGameDirector").AddComponent<StartGameDirector>();
        intro->elevator = elevator;
        intro->elevatorCharacter = elevatorOperator;
        intro->PlayerStartPosition = &Point("PlayerStart", kPlayerStart);
        intro->ConsumerStartPosition = &Point("ConsumerStart", kConsumerStart);
        gameDirector->startGameDirector = intro;
    }

    static engine::Transform& Point(const std::string& name, Vector3 position) {
        auto& object = engine::GameObject::Create(name);
        object.transform().SetPosition(position);
        return object.transform();
    }

    // Adding a half before the cast rounds to the nearest step. A quotient of 4.9999 gives 5
    // steps, where the cast alone would give 4.
    void Seconds(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }
    // Up to a tenth of a second before the intro's end, then past it.
    void ToJustBeforeTheEnd() { Seconds(StartGameDirector::Duration() - 0.1f); }
    // Passes the end only when called right after ToJustBeforeTheEnd: 0.1 s short plus 0.2 s lands
    // 0.1 s beyond. Called straight after Setup, it merely runs the intro's first 0.2 s.
    void PastTheEnd() { Seconds(0.2f); }

    static void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
        // Positions reached by movement are compared by distance, within a thousandth of a unit,
        // instead of exactly.
        EXPECT_LT(engine::Distance(actual, expected), 1e-3f)
            << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
    }

    LevelConfig config;
    // In the order the director's listLevels has them, so levels[0] is the one it should start.
    std::vector<LevelManager*> levels;
    GameManager* gameManager = nullptr;
    Elevator* elevator = nullptr;
    CharacterElevator* elevatorOperator = nullptr;
    StartGameDirector* intro = nullptr;
};

// The levels begin in the opposite state, with only the last one active, so Setup has to switch
// the first on and the last off.
TEST_F(LevelStart, OnlyTheFirstOfThreeLevelsIsActive) {
    for (LevelManager* level : levels) level->gameObject().SetActive(false);
    levels[2]->gameObject().SetActive(true);
    gameDirector->Setup();
    EXPECT_EQ(gameDirector->currentLevel.TryGet(), levels[0]);
    EXPECT_TRUE(levels[0]->gameObject().activeSelf());
    EXPECT_TRUE(levels[0]->ready);
    EXPECT_FALSE(levels[1]->gameObject().activeSelf());
    EXPECT_FALSE(levels[2]->gameObject().activeSelf());
}

TEST_F(LevelStart, ARetryRemovesWhatTheLastStartLeftAndStartsWithEmptyLists) {
    auto& crowd = engine::GameObject::Create("Crowd").AddComponent<SpawnedCharacters>();
    gameDirector->Setup();
    PastTheEnd();
    // Refs turn false once their object is destroyed, which a raw pointer couldn't show. Confetti
    // and prop are reached through the director's list, the figure through the crowd's.
    engine::Ref<engine::GameObject> confetti(&engine::GameObject::Create("Confetti"));
    engine::Ref<engine::GameObject> prop(&engine::GameObject::Create("Prop"));
    gameDirector->objectsToDestroy = {confetti, prop};
    engine::Ref<engine::GameObject> figure(&engine::GameObject::Create("OfficeMan"));
    crowd.spawnedCharacters.emplace_back(&figure->transform());
    gameDirector->FinishPlayer(*player);

    gameDirector->Setup();
    // One step runs before the checks, so a removal that is only carried out with the next step
    // counts as well.
    Steps(1);
    EXPECT_FALSE(confetti);
    EXPECT_FALSE(prop);
    EXPECT_FALSE(figure);
    EXPECT_TRUE(gameDirector->objectsToDestroy.empty());
    EXPECT_TRUE(crowd.spawnedCharacters.empty());
    EXPECT_TRUE(gameDirector->listPositionPlayer.empty());
    EXPECT_FALSE(gameDirector->StartSequenceEnded) << "the retry plays the intro again";
}

TEST_F(LevelStart, TheIntroHoldsThePlayerUntilItsEndThenHandsOverAndReportsExitElevatorOnce) {
    auto fake = std::make_shared<engine::FakeAnalytics>();
    // The fake is in place before the analytics manager is created and before Setup, so no event
    // of this start is missed.
    engine::Analytics::Set(fake);
    auto& services = engine::GameObject::Create("Services");
    services.AddComponent<PersistentDataObject>().InitParameters();
    services.AddComponent<AnalyticsManager>();
    // Recounts the whole event list on each call. The last parameter is read only for landmark
    // events, and it must be a string, or std::get throws.
    auto landmarks = [&] {
        int count = 0;
        for (const auto& event : fake->events)
            if (event.name == "ftue_landmark" && std::get<std::string>(event.parameters.back().second) == "4") ++count;
        return count;
    };

    gameDirector->Setup();
    EXPECT_FALSE(gameDirector->StartSequenceEnded);
    // No step has run yet, so Setup itself must have moved the player to the spawn.
    ExpectNear(player->transform().position(), kSpawn, "the player at the level start");
    ToJustBeforeTheEnd();
    EXPECT_FALSE(gameDirector->StartSequenceEnded);
    EXPECT_NE(player->statePlayer, State::Movement);
    EXPECT_FALSE(intro->endedAt());
    EXPECT_EQ(landmarks(), 0);
    // The walk is finished while the player is still held: arriving doesn't end the intro, its
    // duration does.
    ExpectNear(player->transform().position(), kPlayerStart, "the player after its walk");

    PastTheEnd();
    EXPECT_TRUE(gameDirector->StartSequenceEnded);
    EXPECT_TRUE(gameDirector->showingHandTutorial);
    EXPECT_EQ(player->statePlayer, State::Movement);
    // Being in Movement isn't enough. A count of 0 shows that every hold the intro took was given
    // back.
    EXPECT_EQ(player->holdCount(), 0);
    ExpectNear(elevatorOperator->transform().position(), kConsumerStart, "the operator");
    // Time advances in whole steps, so the end may fall up to two steps away from the nominal
    // duration.
    EXPECT_NEAR(*intro->endedAt(), StartGameDirector::Duration(), 2 * kStep);
    EXPECT_EQ(landmarks(), 1);
    EXPECT_EQ(PersistentDataObject::instance->GetFtueStep(), FTUE_STEP_NAME::ExitElevator);

    // The doors close behind them.
    Seconds(GameInfoManager::Parameters().openElevatorDoorsDuration);
    ExpectNear(elevator->LeftDoor->localPosition(), {-0.75f, 0.0f, 0.0f}, "the left door");
    // Five more seconds of play must not report the landmark a second time.
    Seconds(5.0f);
    EXPECT_EQ(landmarks(), 1);
    // The analytics target is global, so it is cleared to keep later tests from reporting into
    // this fake.
    engine::Analytics::Set(nullptr);
}

// A modal panel that holds the player when the intro ends keeps it held
// until it lets go; one that shows and hides during the intro can't set the
// player walking before the intro's end.
TEST_F(LevelStart, APanelsHoldOutlastsTheIntroAndNeverEndsItEarly) {
    struct Case {
        const char* name;
        bool releasedDuringIntro;
    };
    // Both cases share one scene, so the second Setup restarts the intro with a player that the
    // first case left walking.
    for (const Case c : {Case{"held at the end", false}, Case{"shown and hidden meanwhile", true}}) {
        gameDirector->Setup();
        Seconds(1.0f);
        // This hold comes on top of the intro's own, and the two must be released separately.
        player->Block();
        if (c.releasedDuringIntro) {
            Seconds(0.5f);
            player->Unblock();
            // At 1.5 s the panel's hold is gone but the intro's remains, so the player may not
            // walk yet.
            EXPECT_NE(player->statePlayer, State::Movement) << c.name;
        }
        // The helper counts from now, not from the intro's start. The held case has already used
        // 1.0 s and the other 1.5 s, so they finish 1.1 s and 1.6 s after the nominal end.
        ToJustBeforeTheEnd();
        PastTheEnd();
        EXPECT_TRUE(gameDirector->StartSequenceEnded) << c.name;
        if (c.releasedDuringIntro) {
            EXPECT_EQ(player->statePlayer, State::Movement) << c.name;
            continue;
        }
        EXPECT_EQ(player->statePlayer, State::Blocked) << c.name;
        // Checked again a second later, so that a release arriving late after the intro would be
        // noticed.
        Seconds(1.0f);
        EXPECT_EQ(player->statePlayer, State::Blocked) << c.name;
        player->Unblock();
        // Giving back the last hold sets the player walking at once, without a step in between.
        EXPECT_EQ(player->statePlayer, State::Movement) << c.name;
    }
}

TEST_F(LevelStart, TheHudIsSetUpAtTheStartAndShowsItsHintAndBarAtTheIntrosEnd) {
    std::vector<std::string> calls;
    auto panels = std::make_shared<CountingPanel>();
    auto& context = engine::di::ProjectContext::Get();
    // Bound before Setup, because the calls expected right after it can only reach a HUD that is
    // already there.
    context.Bind<IGameHud>().FromInstance(std::make_shared<HudDouble>(calls));
    context.Bind<ITutorialPanel>().FromInstance(panels);

    gameDirector->Setup();
    EXPECT_EQ(calls, (std::vector<std::string>{"HideHand", "Setup"}));
    // The double's Setup only logs its call, so nothing moves the game on from Menu.
    EXPECT_EQ(gameManager->gameState(), Structs::GameState::Menu) << "the HUD's set-up decides the state";
    ToJustBeforeTheEnd();
    EXPECT_EQ(panels->tutorialSetups, 0);
    PastTheEnd();
    // Comparing the whole list fixes the order, hint before resource bar, and also catches any
    // repeated call.
    EXPECT_EQ(calls, (std::vector<std::string>{"HideHand", "Setup", "ShowHand", "ResourcesOn"}));
    EXPECT_EQ(panels->tutorialSetups, 1);
}

// The counterpart of the test above: with no HUD bound, the director's Setup brings the game to
// the Game state by itself.
TEST_F(LevelStart, WithoutAHudPlayStartsAtTheLevelStart) {
    gameDirector->Setup();
    EXPECT_EQ(gameManager->gameState(), Structs::GameState::Game);
}

TEST_F(LevelStart, TheRateUsRequestAsksThePanelAfterItsDelay) {
    auto panel = std::make_shared<CountingPanel>();
    engine::di::ProjectContext::Get().Bind<IRateUsPanel>().FromInstance(panel);
    // Called directly, without the director's Setup, so no intro runs. The request is looked up
    // only afterwards and asserted, since it is dereferenced next.
    BuildLevelStart(*gameDirector, *levels[0]);
    IRateUsRequest* request = FindBound<IRateUsRequest>();
    ASSERT_NE(request, nullptr);
    request->ShowRateUsWithDelay(2.5f);
    // With a delay of 2.5 s, nothing may happen by 2.4 s, one ask is due by 2.6 s, and the count
    // must still be 1 at 7.6 s.
    Seconds(2.4f);
    EXPECT_EQ(panel->rateUsAsks, 0);
    Seconds(0.2f);
    EXPECT_EQ(panel->rateUsAsks, 1);
    Seconds(5.0f);
    EXPECT_EQ(panel->rateUsAsks, 1);
}

TEST_F(LevelStart, APickUpEmitsAtMostTwoParticlesOfItsCoin) {
    // A fixed seed makes the draws the same on every run, so the check that all three counts turn
    // up can't fail by chance.
    engine::Random::InitState(20);
    std::vector<engine::ParticleSystem*> systems;
    for (const char* name : {"moneyParticles", "bitcoinParticles", "dogecoinParticles"}) {
        auto& particles = engine::GameObject::Create(name).AddComponent<engine::ParticleSystem>();
        // With its own emission off, a long lifetime and no steps run in the loop, the particle
        // count changes only through the director's call.
        particles.main.playOnAwake = false;
        particles.main.startLifetime = 100.0f;
        particles.emission.enabled = false;
        systems.push_back(&particles);
    }
    gameDirector->moneyParticles = systems[0];
    gameDirector->bitcoinParticles = systems[1];
    gameDirector->dogecoinParticles = systems[2];
    // The order has to match the systems above: ice cream uses moneyParticles, money uses
    // bitcoinParticles and gems use dogecoinParticles.
    const CoinType coins[] = {CoinType::IceCream, CoinType::Money, CoinType::Gems};
    for (size_t i = 0; i < 3; ++i) {
        bool seen[3] = {false, false, false};
        for (int n = 0; n < 60; ++n) {
            const int32_t before = systems[i]->particleCount();
            gameDirector->EmitCurrencyParticles(coins[i], {1.0f, 2.0f, 3.0f});
            const int32_t emitted = systems[i]->particleCount() - before;
            // Asserts, because the number is used as an index into three flags and anything
            // outside 0 to 2 would write out of bounds.
            ASSERT_GE(emitted, 0);
            ASSERT_LE(emitted, 2);
            seen[emitted] = true;
        }
        // Over 60 pick-ups each of the counts 0, 1 and 2 must occur, so a pick-up may also emit
        // nothing.
        EXPECT_TRUE(seen[0] && seen[1] && seen[2]) << "coin " << i;
        // The particle system itself is moved to the requested point, even if the last call
        // emitted no particles.
        ExpectNear(systems[i]->transform().position(), {1.0f, 2.0f, 3.0f}, "the particles");
    }
    // A coin value without a particle system throws instead of returning null.
    EXPECT_THROW(gameDirector->GetParticleSystem(static_cast<CoinType>(7)), std::out_of_range);
}

}  // namespace
