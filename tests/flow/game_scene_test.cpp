// The game scene and the first level as shipped: what the layout builds,
// that its zones can be reached and used, and that a broken layout stops
// the start with a message naming what is wrong.

#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events_manager.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/text_label.h"
#include "floor/cameras/main_camera.h"
#include "floor/characters/assistant.h"
#include "floor/economy/level_config.h"
#include "floor/items/floor_templates.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/level/level_builder.h"
#include "floor/level/level_manager.h"
#include "floor/level/level_report.h"
#include "floor/level/level_validation.h"
#include "floor/player/player_manager.h"
#include "floor/player/touch_manager.h"
#include "floor/stations/resource_area.h"
#include "floor/stations/resource_station.h"
#include "floor/stations/sink.h"
#include "floor/stations/station_upgrader.h"
#include "floor/stations/storage.h"
#include "floor/stations/storage_station.h"
#include "floor/stations/ware_house.h"
#include "floor/zones/consumer.h"
#include "floor/zones/interactable.h"
#include "floor/zones/museum_piece.h"
#include "floor/zones/waypoint_group.h"
#include "floor/zones/zone.h"
#include "flow/game_director.h"
#include "flow/game_manager.h"
#include "flow/game_scene.h"
#include "flow/game_services.h"
#include "flow/start_game_director.h"
#include "services/analytics_manager.h"
#include "services/mobile_notifications_manager.h"
#include "services/persistent_data_object.h"
#include "services/sound_manager.h"
#include "support/engine_fixture.h"
#include "support/shipped_scene_fixture.h"
#include "ui/widgets/flexible_ui_text_mesh.h"
#include "ui/widgets/in_game_joystick_controller.h"
#include "ui/widgets/multi_resource_panel.h"
#include "ui/widgets/resource_line.h"
#include "ui/widgets/ui_templates.h"

namespace {

using namespace game;
using C = CoinType;

class GameScene : public testing_support::ShippedSceneTest {
protected:

    // Every load builds a new player, so the pointer kept by the fixture is fetched again each
    // time. A test that loads twice must not go on using the level reference or the player from
    // the first load.
    LevelManager& Load() {
        LevelManager& level = LoadGameScene(engine.scenes());
        player = GameDirector::instance->playerManagerMe().TryGet();
        return level;
    }

    // Plays the elevator intro out, so that the player may walk.
    void PlayIntro() { Steps(static_cast<int>(StartGameDirector::Duration() / kStep) + 2); }

    // Puts the player on the zone and lets it stand there for `seconds`.
    void StandOn(const engine::Component& zone, float seconds) {
        // The player is moved by its transform and not by input, so the moving flag is cleared by
        // hand to make it count as standing.
        player->isMoving = false;
        player->transform().SetPosition(zone.transform().position());
        // Adding 0.5 rounds to the nearest whole step. A plain cast could lose a step when the
        // division comes out slightly below a whole number.
        Steps(static_cast<int>(seconds / kStep + 0.5f));
    }

    static int32_t Count(const Storage& storage) { return storage.physicalCurrencyManager->Count(); }

    // Null until Load has run. A test that loads the scene in another way does not refresh it and
    // must not use it afterwards.
    PlayerManager* player = nullptr;
};

TEST_F(GameScene, TheFirstLevelIsBuiltFromItsLayoutAndStartsFresh) {
    LevelManager& level = Load();
    EXPECT_TRUE(level.ready);
    EXPECT_TRUE(level.gameObject().activeInHierarchy());
    EXPECT_EQ(engine.scenes().GetActiveScene().name(), "1-Game");

    const LevelConfig& config = *level.levelConfig;
    // The sizes must agree before the loop below uses one index for both the areas and their
    // configurations.
    ASSERT_EQ(level.resourceAreas.size(), config.resourceConfigs.size());
    const C produced[] = {C::IceCream, C::Money, C::Gems};
    for (size_t i = 0; i < level.resourceAreas.size(); ++i) {
        const ResourceArea& area = *level.resourceAreas[i];
        EXPECT_EQ(area.producedStorage->coinType, produced[i]) << "area " << i;
        // A station is built for each entry in the list of station costs and a sink for each
        // consumed coin type, so a change to the level configuration changes the layout expected
        // here.
        EXPECT_EQ(area.resourceStations.size(), config.resourceConfigs[i].nextStationsCost.size()) << "area " << i;
        EXPECT_EQ(area.sinks.size(), config.resourceConfigs[i].consumedCoinTypes.size()) << "area " << i;
        EXPECT_EQ(area.GetMaxUnlocked(), 0);
    }
    // Tags, rooms and costs belong together by index: the tag at index 0 opens the zone at index
    // 0, and later tests rely on that pairing.
    EXPECT_EQ(level.unlockAreas.size(), config.unlockAreaCosts.size());
    EXPECT_EQ(level.zones.size(), level.unlockAreas.size());
    EXPECT_EQ(level.museumPurchases.size(), config.galleryPurchases.size());
    EXPECT_EQ(level.museumPieces.size(), level.museumPurchases.size());
    EXPECT_EQ(level.unlockAreas[0]->area, Structs::Areas::SorbelloStation);

    // Every room is shut behind its barrier; the starter pile and the
    // ice-cream output each hold the first five ice creams.
    for (const auto& zone : level.zones) EXPECT_TRUE(zone->IsLocked()) << zone->gameObject().name();
    // Only the first tag is on sale at the start. The second becomes active once the first is
    // paid, as the test of the starter pile shows.
    EXPECT_TRUE(level.unlockAreas[0]->active);
    EXPECT_FALSE(level.unlockAreas[1]->active);
    // Each tag shows what is left to pay over it.
    ASSERT_TRUE(level.unlockAreas[0]->resourcePanel);
    const ResourceLine& line = *level.unlockAreas[0]->resourcePanel->lines[0];
    // The price left to pay is 5, which is exactly what the starter pile holds. With fewer items
    // the player could not open the first area.
    EXPECT_EQ(line.amount->textMesh->text(), "5");
    EXPECT_EQ(line.coinType(), C::IceCream);
    EXPECT_EQ(Count(*level.initialResources), 5);
    EXPECT_EQ(Count(*level.resourceAreas[0]->producedStorage), 5);
    EXPECT_EQ(level.GetLevelProgression(), 0.0f);
    // The transformers' inputs stand inside their rooms: a closed area takes
    // no items, or the first ice creams could be fed to a transformer that
    // never runs and the level could never produce again.
    for (size_t i = 1; i < level.resourceAreas.size(); ++i)
        EXPECT_FALSE(level.resourceAreas[i]->sinks[0]->gameObject().activeInHierarchy()) << "area " << i;

    // Nobody is hired yet; the player stands on the first spawn point.
    ASSERT_FALSE(level.assistants.empty());
    // The assistants are built with the level but their objects are switched off, so the list is
    // full although nobody works yet.
    for (const auto& assistant : level.assistants) EXPECT_FALSE(assistant->gameObject().activeSelf());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->transform().position(), level.listSpawns[0]->position());
    ASSERT_TRUE(level.warehouse);
    EXPECT_EQ(level.warehouse->storages.size(), 3u);
    ASSERT_TRUE(level.activateChefMenu);
    ASSERT_TRUE(level.activateExpeditionMenu);
    ASSERT_TRUE(level.iceCreamAreaFocusPoint && level.moneyAreaFocusPoint && level.gemsAreaFocusPoint);
    EXPECT_FALSE(engine::FindObjectsOfType<WaypointGroup>(true).empty());
}

TEST_F(GameScene, TheServicesWakeBeforeTheSceneOnOneObjectThatOutlivesIt) {
    Load();
    auto manager = GameManager::instance;
    ASSERT_TRUE(manager);
    // Kept across the second load below, which must neither replace this object nor add another
    // one.
    engine::GameObject& services = manager->gameObject();
    EXPECT_EQ(services.name(), kGameServicesName);
    // The managers have different types, so they are gathered as pointers to their common base to
    // be compared with one object in a single loop.
    for (const engine::Component* c : std::vector<const engine::Component*>{
             PersistentDataObject::instance.TryGet(), SoundManager::instance.TryGet(),
             AnalyticsManager::instance.TryGet(), MobileNotificationsManager::instance.TryGet()}) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(&c->gameObject(), &services);
    }
    // The game manager readied the analytics store when it woke.
    EXPECT_EQ(PersistentDataObject::instance->GetString(STRING_PARAMS::like_game), "NOQUESTION");
    // Loading the scene again keeps them and makes no second set.
    Load();
    EXPECT_EQ(GameManager::instance.TryGet(), manager.TryGet());
    // Counted after the second load, so it also shows that the sound manager did not add its
    // sources again.
    EXPECT_EQ(SoundManager::instance->sources.size(), 8u);
}

TEST_F(GameScene, EverySavedObjectHasAStableIdOfItsOwn) {
    // The name of the game object serves as the id. The lists are walked in a fixed order, so two
    // results can be compared entry by entry.
    auto ids = [](const LevelManager& level) {
        std::vector<std::string> names;
        // A missing component is recorded as an empty name and not skipped. The check for empty
        // names below then reports it, and the positions of the other ids do not shift.
        auto add = [&](const engine::Component* c) { names.push_back(c ? c->gameObject().name() : ""); };
        for (const auto& area : level.resourceAreas) {
            add(area.TryGet());
            add(area->producedStorage.TryGet());
            add(area->stationUpgrader.TryGet());
            for (const auto& sink : area->sinks) add(sink.TryGet());
            // A station and its price tag are listed separately, because each needs an id of its
            // own.
            for (const auto& slot : area->resourceStations) {
                add(slot.TryGet());
                add(slot->unlocker.TryGet());
            }
        }
        for (const auto& tag : level.unlockAreas) add(tag.TryGet());
        for (const auto& tag : level.museumPurchases) add(tag.TryGet());
        for (const auto& piece : level.museumPieces) add(piece.TryGet());
        for (const auto& assistant : level.assistants) add(assistant.TryGet());
        for (const auto& storage : level.warehouse->storages) add(storage.TryGet());
        add(level.initialResources.TryGet());
        return names;
    };
    const std::vector<std::string> first = ids(Load());
    // A set drops repeated names, so it is smaller than the list as soon as two objects share one.
    std::set<std::string> unique(first.begin(), first.end());
    EXPECT_EQ(unique.size(), first.size()) << "two saved objects share an id";
    EXPECT_EQ(unique.count(""), 0u);

    // A second start builds the same ids in the same order.
    engine.scenes().LoadScene("1-Game");
    // The scene is loaded and set up by hand here, so `player` still belongs to the first start.
    GameDirector::instance->Setup();
    // Comparing the vectors covers the order as well as the names.
    EXPECT_EQ(ids(*GameDirector::instance->currentLevel), first);
}

TEST_F(GameScene, NoTwoZonesOverlapSoThePlayerStandsInOneAtATime) {
    LevelManager& level = Load();
    // All areas are opened first, so the zones inside rooms that start out closed take part in the
    // comparison too.
    level.UnlockAll();
    Steps(1);
    std::vector<const Interactable*> zones;
    for (const Interactable* zone : engine::FindObjectsOfType<Interactable>(true))
        if (zone->GetComponent<engine::Collider>()) zones.push_back(zone);
    // Guards against an empty pass: with few or no zones found, the loops below would have nothing
    // to compare and the test would succeed.
    ASSERT_GT(zones.size(), 20u);
    // The inner loop starts behind the outer one, so each pair is compared once and no zone with
    // itself. 21 zones would give 210 pairs.
    for (size_t i = 0; i < zones.size(); ++i)
        for (size_t j = i + 1; j < zones.size(); ++j) {
            const engine::Bounds a = zones[i]->GetComponent<engine::Collider>()->bounds();
            const engine::Bounds b = zones[j]->GetComponent<engine::Collider>()->bounds();
            EXPECT_FALSE(a.Intersects(b)) << zones[i]->gameObject().name() << " and " << zones[j]->gameObject().name();
        }
}

// Every pad stands on a floor block; only the player standing on a pad may
// make a trigger contact, or the trigger pass works on pairs nobody hears.
TEST_F(GameScene, TheOnlyTriggerContactIsThePlayerOnTheZoneItStandsOn) {
    LevelManager& level = Load();
    level.UnlockAll();
    Steps(1);
    const Interactable* zone = nullptr;
    // The loop keeps the last zone that has a collider. Which one it is does not matter, so the
    // failure message names it.
    for (const Interactable* z : engine::FindObjectsOfType<Interactable>(false))
        if (z->GetComponent<engine::Collider>()) zone = z;
    ASSERT_NE(zone, nullptr);
    StandOn(*zone, 0.1f);
    // Zero would mean that the player's own contact is missing; two or more would mean that a
    // floor block or a neighbouring zone takes part as well.
    EXPECT_EQ(engine::PhysicsWorld::Current().activePairCount(), 1u) << "on " << zone->gameObject().name();
}

TEST_F(GameScene, TheEmptiedStarterPileShrinksAwayAtOnce) {
    LevelManager& level = Load();
    PlayIntro();
    Storage& pile = *level.initialResources;
    ASSERT_TRUE(pile.active) << "a full starter pile is shown through its activation";
    int deactivations = 0;
    // The event reports every activable that goes away, so the listener compares addresses and
    // counts the pile alone.
    EventsManager::OnDeactivateActivable += EventsManager::ActionEventActivable::FromLambda([&](Activable& gone) {
        if (&gone == &pile) ++deactivations;
    });

    // The player takes the items while it stands on the pile; 1.5 s must be enough for all five.
    StandOn(pile, 1.5f);
    ASSERT_EQ(Count(pile), 0);
    // Removal has two stages. The pile stops being active once it is empty, while its object is
    // checked for being switched off only after the further three seconds.
    EXPECT_FALSE(pile.active);
    player->transform().SetPosition(level.listSpawns[0]->position());
    Steps(static_cast<int>(3.0f / kStep));
    EXPECT_FALSE(pile.gameObject().activeSelf()) << "the empty pile is still on the floor";
    // An empty pile must report its end once and not again in each step it stays empty.
    EXPECT_EQ(deactivations, 1);
}

TEST_F(GameScene, TheStarterPilePaysForTheIceCreamAreaAndItsFirstSlotStartsProducing) {
    LevelManager& level = Load();
    PlayIntro();
    ResourceArea& area = *level.resourceAreas[0];
    StorageStation& output = *area.producedStorage;

    // The five ice creams taken here are the whole price of the first area, so the next stop can
    // complete the purchase without any production.
    StandOn(*level.initialResources, 1.5f);
    EXPECT_EQ(player->physicalCurrencyManager->AmountOf(C::IceCream), 5);
    StandOn(*level.unlockAreas[0], 1.5f);
    // The paid tag, the unlocked zone and the active area are checked separately, because a
    // completed payment alone would not show that the room is usable.
    EXPECT_TRUE(level.unlockAreas[0]->completed);
    EXPECT_TRUE(level.zones[0]->IsUnlocked());
    EXPECT_TRUE(area.gameObject().activeInHierarchy());
    // Only then does the next area go on sale.
    EXPECT_TRUE(level.unlockAreas[1]->active);
    EXPECT_FALSE(level.unlockAreas[2]->active);

    // The output's five ice creams buy the first slot.
    StandOn(output, 1.5f);
    // The first five were spent on the area, so these five can only come from the output storage.
    EXPECT_EQ(player->physicalCurrencyManager->AmountOf(C::IceCream), 5);
    Consumer& slotTag = *area.SlotPriceTag(0);
    // StandOn is not used here, since it runs a fixed time. The loop below stops at the very step
    // in which the tag completes, and the timing check further down starts from that moment.
    player->transform().SetPosition(slotTag.transform().position());
    // The limit of 200 steps turns a tag that never completes into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 200 && !slotTag.completed; ++i) Steps(1);
    ASSERT_TRUE(slotTag.completed);
    EXPECT_EQ(area.GetMaxUnlocked(), 1);

    // Walk off; the new station makes its first item 1.5 s after it was
    // bought and hands it over one production time later.
    const float bought = engine::Time::time();
    // The player leaves before the output is counted; standing there, it could carry new items
    // away.
    player->transform().SetPosition(level.listSpawns[0]->position());
    const int32_t before = Count(output);
    // Stops at the first change of the count, so the time read afterwards is the moment of
    // delivery, exact to a step.
    for (int i = 0; i < 1000 && Count(output) == before; ++i) Steps(1);
    EXPECT_EQ(Count(output), before + 1);
    // Expected is 1.5 s until the first item is begun plus one production time. Both ends are
    // noticed only at whole steps, hence the tolerance of three.
    EXPECT_NEAR(engine::Time::time() - bought, 1.5f + area.resourceStations[0]->productionTime(), 3 * kStep);
    EXPECT_THAT(DescribeLevel(level, player), testing::HasSubstr("producing 1"));
    EXPECT_GT(level.GetLevelProgression(), 0.0f);
}

TEST_F(GameScene, SwitchingTheControlsOffMidTouchLeavesTheNextTouchWorking) {
    Load();
    PlayIntro();
    auto joystick = InGameJoystickController::Instance();
    ASSERT_TRUE(joystick);
    const engine::Vector3 start = player->transform().position();
    // Begins a touch and drags it 300 pixels up the screen, which moves the player towards greater
    // z. The lambda leaves the finger down, so the caller decides when the touch ends.
    auto walkUp = [&] {
        engine::Input::BeginTouch(0, {540.0f, 700.0f});
        // A step between touching and dragging lets the game see the start of the touch before the
        // finger has moved.
        Steps(1);
        engine::Input::MoveTouch(0, {540.0f, 1000.0f});
        Steps(10);
    };
    walkUp();
    EXPECT_TRUE(player->isMoving);
    EXPECT_TRUE(joystick->viewPanel->activeSelf());
    EXPECT_GT(player->transform().position().z, start.z);

    // A panel opens while the finger is still down.
    GameDirector::instance->SetJoystick(false);
    // Checked with no step in between: switching the controls off has to stop the player and hide
    // the joystick at once.
    EXPECT_FALSE(player->isMoving);
    EXPECT_FALSE(joystick->viewPanel->activeSelf());
    // The finger is lifted while the controls are off. The joystick must not keep this touch as
    // unfinished, or the next drag with the same finger would fail.
    engine::Input::EndTouch(0);
    // The player gets 30 steps to come to rest before its position is noted. After that, ten more
    // steps must not change it at all.
    Steps(30);
    const engine::Vector3 held = player->transform().position();
    Steps(10);
    EXPECT_EQ(player->transform().position(), held) << "the player walks on with the controls off";

    GameDirector::instance->SetJoystick(true);
    walkUp();
    EXPECT_TRUE(player->isMoving);
    EXPECT_TRUE(joystick->viewPanel->activeSelf());
    // Measured from the held position, so the movement of the first drag cannot make this pass.
    EXPECT_GT(player->transform().position().z, held.z);
    engine::Input::EndTouch(0);
    // The panel is expected to close within two steps of the release, whereas switching the
    // controls off closes it without any.
    Steps(2);
    EXPECT_FALSE(joystick->viewPanel->activeSelf());
}

// The player arrives in the elevator under the start camera and walks out
// to its mark on the game camera.
TEST_F(GameScene, TheElevatorIntroHandsTheLevelToThePlayerOnTheGameCamera) {
    LevelManager& level = Load();
    auto director = GameDirector::instance;
    StartGameDirector& intro = *director->startGameDirector;
    auto main = MainCamera::Instance();
    // Checked together and before use, because the expectations below follow these references
    // without testing them again.
    ASSERT_TRUE(intro.StartCamera && intro.PlayerStartPosition && intro.elevatorCharacter && intro.elevator);
    // No step has run yet, so this is the state right after loading: start camera, player on its
    // spawn point and blocked from walking.
    EXPECT_EQ(main->currentCamera, intro.StartCamera);
    EXPECT_EQ(player->transform().position(), level.listSpawns[0]->position());
    EXPECT_EQ(player->statePlayer, PlayerManager::StatePlayer::Blocked);
    EXPECT_TRUE(director->initialResourcesPosition) << "the tutorial pointer's first target";

    PlayIntro();
    EXPECT_TRUE(director->StartSequenceEnded);
    EXPECT_EQ(player->statePlayer, PlayerManager::StatePlayer::Movement);
    // The positions are compared with a tolerance of 0.001, since both characters reach their
    // marks by moving and need not land on the exact values.
    EXPECT_LT(engine::Distance(player->transform().position(), intro.PlayerStartPosition->position()), 1e-3f);
    EXPECT_LT(engine::Distance(intro.elevatorCharacter->transform().position(), intro.ConsumerStartPosition->position()),
              1e-3f);
    EXPECT_TRUE(main->IsGameCamera());
    // Covers the whole test, so an error logged while the intro plays fails it even when the final
    // state is right.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// --- A broken layout ---------------------------------------------------------

TEST_F(GameScene, ABrokenLayoutNamesTheListAndTheIndex) {
    auto shipped = engine::Resources::Load<LevelLayout>(kFirstLevelLayout);
    auto config = engine::Resources::Load<LevelConfig>(shipped->levelConfig);
    // Both assets must have loaded, or every case below would fail for a reason that has nothing
    // to do with its own change.
    ASSERT_TRUE(shipped && config);

    struct Case {
        const char* what;
        // The lambdas capture nothing and so convert to a plain function pointer; a case can
        // change just the layout it is given.
        void (*breakIt)(LevelLayout&);
        const char* message;
    };
    // Each case breaks one thing and expects a message with the list and index of the entry at
    // fault. The copied area becomes areas[3], one past the three configured ones, and gets the id
    // "x" so that a repeated id cannot be what stops the build.
    const Case cases[] = {
        {"unknown room", [](LevelLayout& l) { l.areaTags[1].room = "attic"; }, "areaTags[1]: no room 'attic'"},
        {"tag without a room", [](LevelLayout& l) { l.areaTags[0].room = ""; }, "areaTags[0]: an area tag needs a room"},
        {"unknown hire", [](LevelLayout& l) { l.assistants[0].unlock = "nobody"; }, "assistants[0]: no shop upgrade 'nobody'"},
        {"head that is no colour", [](LevelLayout& l) { l.assistants[1].heads = {"#FFDBAC", "pink-ish"}; },
         "assistants[1]: heads[1]: 'pink-ish' is not a colour"},
        {"area beyond the configuration", [](LevelLayout& l) { l.areas.push_back(l.areas[0]); l.areas.back().id = "x"; },
         "areas[3]: the level configuration has no such area"},
        {"transformer without its sink", [](LevelLayout& l) { l.areas[1].sinks.clear(); }, "areas[1]: a transformer area needs a sink"},
        {"room twice", [](LevelLayout& l) { l.rooms.push_back(l.rooms[0]); }, "is defined twice"},
    };
    for (const Case& c : cases) {
        // Assets are not copies: break the engine's cached layout and mend it after.
        LevelLayout& layout = *shipped;
        // Real copies, as auto drops the reference. These four lists are the ones the cases
        // change; a new case that touches another list has to save and restore that one too.
        const auto rooms = layout.rooms;
        const auto areas = layout.areas;
        const auto areaTags = layout.areaTags;
        const auto assistants = layout.assistants;
        c.breakIt(layout);
        try {
            BuildLevel(layout, *config);
            // Reached only when the broken layout was built without an exception.
            ADD_FAILURE() << c.what << ": built";
        } catch (const LevelDataError& e) {
            // The message must hold both the exact place in the layout and the layout's name, so
            // that somebody editing several levels can find the entry.
            EXPECT_THAT(e.what(), testing::HasSubstr(c.message)) << c.what;
            EXPECT_THAT(e.what(), testing::HasSubstr("Level1")) << c.what;
        }
        // Placed behind the catch, so the cached layout is mended after the expected error as well
        // as after a build that went through. Without it, the next case would start with two
        // faults.
        layout.rooms = rooms;
        layout.areas = areas;
        layout.areaTags = areaTags;
        layout.assistants = assistants;
    }
}

TEST_F(GameScene, AMissingLayoutIsALevelDataError) {
    // A layout that cannot be found is reported with the same exception type as a broken one, so a
    // caller needs one handler for both.
    EXPECT_THROW(BuildLevelFromAssets("Scenes/NoSuchLevel"), LevelDataError);
}

}  // namespace
