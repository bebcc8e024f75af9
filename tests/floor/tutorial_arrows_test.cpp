// The first level's tutorial arrows: the ten steps driven by the hub's
// events from a fresh start, events that must not advance a step, a restart
// at the stored step, a list too short for the steps, and the shipped
// layout's arrows and phases.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events_manager.h"
#include "engine/core/game_object.h"
#include "engine/storage/player_prefs.h"
#include "floor/items/floor_templates.h"
#include "floor/level/level_manager.h"
#include "floor/player/player_manager.h"
#include "floor/player/touch_manager.h"
#include "floor/stations/sink.h"
#include "floor/stations/storage_station.h"
#include "floor/tutorial/tutorial_arrow_director.h"
#include "floor/zones/activable.h"
#include "floor/zones/consumer.h"
#include "flow/game_director.h"
#include "flow/game_scene.h"
#include "support/engine_fixture.h"
#include "ui/widgets/ui_templates.h"

namespace {

using game::CoinType;
using game::EventsManager;
using game::TutorialArrowDirector;

// Holds the floor objects that the director's phases refer to, plus a second one of each kind, so
// that a test can raise an event with either the matching object or a wrong one.
class TutorialArrowsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EventsManager::ResetAllForTests();
        // The floor's objects are only compared, never woken.
        for (auto* phase : {&phase0, &phase3, &phase4, &phase5, &phase9, &other})
            *phase = &Dormant("Activable").AddComponent<game::Activable>();
        sink = &Dormant("Sink").AddComponent<game::Sink>();
        otherSink = &Dormant("Other sink").AddComponent<game::Sink>();
        station = &Dormant("Output").AddComponent<game::StorageStation>();
        otherStation = &Dormant("Other output").AddComponent<game::StorageStation>();
    }
    void TearDown() override { EventsManager::ResetAllForTests(); }

    // The object is switched off before the caller adds a component, so the component does not
    // wake on being added. MakeDirector depends on this.
    static engine::GameObject& Dormant(const std::string& name) {
        auto& object = engine::GameObject::Create(name);
        object.SetActive(false);
        return object;
    }

    // The order matters: the component is added to an inactive object, its arrows and phases are
    // filled in, and only then is the object activated, so the director wakes with its fields
    // complete. A smaller arrow count produces the list that is refused.
    TutorialArrowDirector& MakeDirector(int arrows = TutorialArrowDirector::kStepCount) {
        auto& object = Dormant("TutorialArrows");
        auto& director = object.AddComponent<TutorialArrowDirector>();
        for (int i = 0; i < arrows; ++i)
            director.listArrows.emplace_back(
                &engine::GameObject::Create("Arrow" + std::to_string(i), &object.transform()));
        director.phase0 = phase0;
        director.phase3 = phase3;
        director.phase4 = phase4;
        director.phase5 = phase5;
        director.phase7 = sink;
        director.phase8 = station;
        director.phase9 = phase9;
        object.SetActive(true);
        return director;
    }

    // Returns the indexes of the arrows that are switched on, in ascending order. Comparing with a
    // one-element list thus checks both that the right arrow is on and that the others are off.
    static std::vector<int> Shown(const TutorialArrowDirector& director) {
        std::vector<int> shown;
        for (size_t i = 0; i < director.listArrows.size(); ++i)
            if (director.listArrows[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }

    game::Activable *phase0 = nullptr, *phase3 = nullptr, *phase4 = nullptr, *phase5 = nullptr, *phase9 = nullptr,
                    *other = nullptr;
    game::Sink *sink = nullptr, *otherSink = nullptr;
    game::StorageStation *station = nullptr, *otherStation = nullptr;
};

// Selects the event a row raises: Take is CastTakeCoin, Drop is CastDropCoin, Hide is
// CastDeactivateActivable and Output is CastTakeCoinStorageStation.
enum class Ev { Take, Drop, Hide, Output };

// The coin matters only for Take and Drop, the amount only for Take, and the object only for the
// other three. A row has no starting step of its own: it begins at the stepAfter of the row
// before, so moving or inserting a row affects those behind it.
struct StepEvent {
    const char* what;
    Ev event;
    CoinType coin;
    int amount;
    int object;  // 0: the step's own object, 1: another one
    int stepAfter;
};

// From a fresh start, in order: each row is one event and the step after it.
constexpr StepEvent kChain[] = {
    {"first ice cream", Ev::Take, CoinType::IceCream, 1, 0, 0},
    {"second ice cream ends step 0", Ev::Take, CoinType::IceCream, 2, 0, 1},
    {"another tag", Ev::Hide, CoinType::IceCream, 0, 1, 1},
    {"the first price tag ends step 1", Ev::Hide, CoinType::IceCream, 0, 0, 2},
    {"money, however much", Ev::Take, CoinType::Money, 50, 0, 2},
    {"gems, however much", Ev::Take, CoinType::Gems, 50, 0, 2},
    {"four ice creams", Ev::Take, CoinType::IceCream, 4, 0, 2},
    {"five ice creams end step 2", Ev::Take, CoinType::IceCream, 5, 0, 3},
    {"phase 3 hides", Ev::Hide, CoinType::IceCream, 0, 0, 4},
    {"phase 4 hides", Ev::Hide, CoinType::IceCream, 0, 0, 5},
    {"phase 5 hides", Ev::Hide, CoinType::IceCream, 0, 0, 6},
    {"money at step 6", Ev::Take, CoinType::Money, 3, 0, 6},
    {"one ice cream ends step 6", Ev::Take, CoinType::IceCream, 1, 0, 7},
    {"another sink", Ev::Drop, CoinType::IceCream, 0, 1, 7},
    {"the sink, any coin, ends step 7", Ev::Drop, CoinType::Money, 0, 0, 8},
    {"another output", Ev::Output, CoinType::IceCream, 0, 1, 8},
    {"the output ends step 8", Ev::Output, CoinType::IceCream, 0, 0, 9},
    {"phase 9 hides", Ev::Hide, CoinType::IceCream, 0, 0, 10},
    {"nothing advances past the chain", Ev::Take, CoinType::IceCream, 9, 0, 10},
};

TEST_F(TutorialArrowsTest, TheGamesEventsLeadThroughTheTenStepsOnceEach) {
    TutorialArrowDirector& director = MakeDirector();
    EXPECT_EQ(Shown(director), std::vector<int>{0});
    // Indexed by the current step, this gives the object whose hiding ends it. Step 1 waits for
    // phase0, while steps 3, 4, 5 and 9 use the field of their own number. The null entries end
    // otherwise: 0, 2 and 6 by a pick-up, 7 by the sink, 8 by the output.
    game::Activable* hides[] = {nullptr, phase0, nullptr, phase3, phase4, phase5, nullptr, nullptr, nullptr, phase9};
    for (const auto& e : kChain) {
        // Read before the event is raised, since the event may advance currentID and the lookup
        // needs the step that was in force.
        const int step = director.currentID;
        switch (e.event) {
            case Ev::Take: EventsManager::CastTakeCoin(e.coin, e.amount); break;
            case Ev::Drop: EventsManager::CastDropCoin(e.coin, e.object ? *otherSink : *sink); break;
            case Ev::Output: EventsManager::CastTakeCoinStorageStation(e.object ? *otherStation : *station); break;
            case Ev::Hide:
                // The step is tested against 10 before it is used as an index, because the table
                // has ten entries. A null entry also falls back to the unrelated object, so no
                // null is dereferenced. In the first price tag row, step 1 picks phase0 and the
                // step becomes 2.
                EventsManager::CastDeactivateActivable(e.object || step >= 10 || !hides[step] ? *other : *hides[step]);
                break;
        }
        EXPECT_EQ(director.currentID, e.stepAfter) << e.what;
        // The stored step must match after each event, not just at the end, since a restart
        // resumes from it. The default of 0 covers the time before anything has been stored.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(TutorialArrowDirector::kStepKey, 0), e.stepAfter) << e.what;
        // Step 10 means that the chain is finished, so no arrow is expected.
        const std::vector<int> expected = e.stepAfter < 10 ? std::vector<int>{e.stepAfter} : std::vector<int>{};
        EXPECT_EQ(Shown(director), expected) << e.what;
    }
}

TEST_F(TutorialArrowsTest, OneEventEndsAtMostTheStepItMatches) {
    TutorialArrowDirector& director = MakeDirector();
    // Five ice creams at step 0 end step 0 only; step 2 needs its own pick-up.
    EventsManager::CastTakeCoin(CoinType::IceCream, 5);
    EXPECT_EQ(director.currentID, 1);
}

TEST_F(TutorialArrowsTest, ARestartShowsOnlyTheStoredStepsArrow) {
    for (int stored : {4, 9, 10}) {
        // The step is stored before the director is made because it is picked up when the director
        // wakes. The values cover a middle step, the last step and the finished chain.
        engine::PlayerPrefs::SetInt(TutorialArrowDirector::kStepKey, stored);
        TutorialArrowDirector& director = MakeDirector();
        EXPECT_EQ(director.currentID, stored);
        const std::vector<int> expected = stored < 10 ? std::vector<int>{stored} : std::vector<int>{};
        EXPECT_EQ(Shown(director), expected) << stored;
        // Destroying at once leaves one director per round; the next round would otherwise begin
        // with the old one still present.
        engine::DestroyImmediate(director.gameObject());
    }
}

TEST_F(TutorialArrowsTest, AListShorterThanTheStepsIsRefusedWhenTheDirectorWakes) {
    // Six arrows would be enough for steps 0 to 5, yet the list is refused as a whole: an error is
    // logged, no arrow is shown and the component is disabled.
    TutorialArrowDirector& director = MakeDirector(6);
    EXPECT_TRUE(log.Contains("6 arrows for its 10 steps", engine::LogLevel::Error));
    EXPECT_TRUE(Shown(director).empty());
    EXPECT_FALSE(director.enabled());
    // The events of the steps past the list find nobody listening.
    for (int i = 0; i < 8; ++i) EventsManager::CastTakeCoin(CoinType::IceCream, 9);
    EventsManager::CastDeactivateActivable(*phase0);
    // A working director would have left step 0 on the pick-ups above, so the unchanged step shows
    // that it is not listening.
    EXPECT_EQ(director.currentID, 0);
}

TEST_F(TutorialArrowsTest, TheShippedLevelPlacesAllTenArrowsAndTheirPhases) {
    game::TouchManager::ResetForTests();
    game::RegisterFloorTemplates();
    game::RegisterUiTemplates();
    game::LoadGameScene(engine.scenes());
    // This director comes from the loaded scene and not from MakeDirector, so its arrows and
    // phases are those of the layout.
    auto director = TutorialArrowDirector::instance;
    ASSERT_TRUE(director);
    EXPECT_EQ(director->listArrows.size(), 10u);
    EXPECT_EQ(Shown(*director), std::vector<int>{0});
    EXPECT_TRUE(director->phase0 && director->phase3 && director->phase4 && director->phase5 && director->phase7 &&
                director->phase8 && director->phase9);
    EXPECT_FALSE(log.Contains("Tutorial arrows:"));

    // The player's own pick-ups and the first price tag's completion drive it.
    game::PlayerManager& player = *game::GameDirector::instance->playerManagerMe();
    // Two single pick-ups through the player bring the ice cream to 2, the amount that ends step 0
    // in the chain above.
    for (int i = 0; i < 2; ++i) player.TakePhysicalCurrency(game::NewCurrencyItem(CoinType::IceCream, nullptr), true);
    EXPECT_EQ(director->currentID, 1);
    game::LevelManager& level = *game::GameDirector::instance->currentLevel;
    // Step 1 ends when phase0 hides. The layout must therefore use the level's first unlock area
    // for it, or completing that area below would not advance the step.
    ASSERT_EQ(director->phase0.TryGet(), static_cast<game::Activable*>(level.unlockAreas.front().TryGet()));
    level.unlockAreas.front()->CompleteConsumer();
    // Simulated time passes between the completion and the check, because the step follows the
    // hiding of the area and not the completion call itself.
    Advance(2.0f);
    EXPECT_EQ(director->currentID, 2);

    // A restart of the scene resumes at the stored step.
    game::LoadGameScene(engine.scenes());
    auto restarted = TutorialArrowDirector::instance;
    ASSERT_TRUE(restarted);
    // A different address proves that this is a new director, so step 2 was read from storage and
    // not carried over by a surviving object.
    EXPECT_NE(restarted.TryGet(), director.TryGet());
    EXPECT_EQ(restarted->currentID, 2);
    EXPECT_EQ(Shown(*restarted), std::vector<int>{2});
    game::TouchManager::ResetForTests();
}

}  // namespace
