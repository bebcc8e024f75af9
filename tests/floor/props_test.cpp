// The level's props: the elevator's sliding doors and their sound, the
// kitchen's swinging doors, and the small components that follow the player,
// settle on the floor or lose their placeholder.

#include <string>

#include <gtest/gtest.h>

#include "core/events_manager.h"
#include "core/update_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "floor/characters/elevator.h"
#include "floor/economy/game_parameters.h"
#include "floor/level/layer_manager.h"
#include "floor/level/level_builder.h"
#include "floor/props/collectable.h"
#include "floor/props/follow_player_y.h"
#include "floor/props/hiding_point.h"
#include "floor/props/kitchen_doors.h"
#include "floor/props/level_piece.h"
#include "flow/game_director.h"
#include "flow/game_info_manager.h"
#include "flow/game_manager.h"
#include "services/persistent_data_object.h"
#include "services/sound_manager.h"
#include "support/engine_fixture.h"

namespace {

using namespace game;
using engine::Vector3;

// Fixture for the props: an UpdateManager is present in each test and time moves only when a test
// calls Steps(), so delays and door slides can be checked at chosen moments. MakeDoors() builds
// either kind of door prop, and WakeSound() is called only where a sound is checked.
class Props : public testing_support::EngineTest {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        // The events are static and outlive a test, so they are reset here and again in TearDown()
        // to keep handlers of one test out of the next.
        EventsManager::ResetAllForTests();
        engine::GameObject::Create("Ticks").AddComponent<UpdateManager>();
    }
    void TearDown() override { EventsManager::ResetAllForTests(); }

    void Steps(float seconds) {
        // Adding 0.5 rounds to the nearest whole tick, since the division may land just under it.
        // For example 2.1 seconds gives 105 ticks, not 104.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) engine.Tick(kStep);
    }

    // The sound channels and the settings that let them play.
    SoundManager& WakeSound() {
        auto& services = engine::GameObject::Create("Services");
        services.AddComponent<PersistentDataObject>();
        auto& sound = services.AddComponent<SoundManager>();
        services.AddComponent<GameManager>();
        return sound;
    }

    // A prop with two door children posed before the prop wakes, as a scene
    // places them.
    template <class Prop>
    Prop& MakeDoors(const char* name, Vector3 leftPose, Vector3 rightPose, bool angles) {
        auto& object = engine::GameObject::Create(name);
        // Kept inactive until the doors are posed and assigned. A prop that woke earlier would
        // find no doors and could not take their rest pose.
        object.SetActive(false);
        auto& left = engine::GameObject::Create("Left", &object.transform());
        auto& right = engine::GameObject::Create("Right", &object.transform());
        // Swinging doors are posed by Euler angles in degrees, sliding ones by local position.
        if (angles) {
            left.transform().SetLocalEulerAngles(leftPose);
            right.transform().SetLocalEulerAngles(rightPose);
        } else {
            left.transform().SetLocalPosition(leftPose);
            right.transform().SetLocalPosition(rightPose);
        }
        auto& prop = object.AddComponent<Prop>();
        // The two props spell their door members differently. With if constexpr the branch that
        // does not fit Prop is not instantiated, so the template compiles for both.
        if constexpr (std::is_same_v<Prop, Elevator>) {
            prop.LeftDoor = &left.transform();
            prop.RightDoor = &right.transform();
        } else {
            prop.leftDoor = &left.transform();
            prop.rightDoor = &right.transform();
        }
        object.SetActive(true);
        return prop;
    }

    // Read from the game's parameters so that the waits follow the configured duration.
    static float DoorTime() { return GameInfoManager::Parameters().openElevatorDoorsDuration; }
};

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    // Compares by straight-line distance, so one tolerance covers the three axes together. It
    // serves for positions as well as for unit direction vectors.
    EXPECT_LT(engine::Distance(actual, expected), 1e-3f) << what << ": (" << actual.x << ", " << actual.y << ", "
                                                         << actual.z << ")";
}

TEST_F(Props, TheElevatorSoundsWhenItsOpeningIsBuiltAndTheDoorsWaitForTheDelay) {
    SoundManager& sound = WakeSound();
    auto& elevator = MakeDoors<Elevator>("Elevator", {-0.75f, 0.0f, 0.0f}, {0.75f, 0.0f, 0.0f}, false);
    engine::Sequence opening = elevator.OpenDoors(1.0f);
    // Checked before Play(), which shows that building the sequence starts the sound. A caller
    // that builds the sequence early also gets the sound early.
    EXPECT_TRUE(sound.IsClipSounding(sound.soundBank->openElevator)) << "the sound waits for the sequence";
    opening.Play();
    // 0.9 of the 1.0 second delay has passed, so the doors must not have moved yet.
    Steps(0.9f);
    ExpectNear(elevator.LeftDoor->localPosition(), {-0.75f, 0.0f, 0.0f}, "left door within the delay");
    // The rest of the delay, then the slide, then a margin for ticks that do not line up with the
    // end of the tween.
    Steps(0.1f + DoorTime() + 0.1f);
    // Each door slides 3 units outwards: -0.75 - 3 = -3.75 on the left and 0.75 + 3 = 3.75 on the
    // right.
    ExpectNear(elevator.LeftDoor->localPosition(), {-3.75f, 0.0f, 0.0f}, "left door open");
    ExpectNear(elevator.RightDoor->localPosition(), {3.75f, 0.0f, 0.0f}, "right door open");
}

TEST_F(Props, OpeningTheElevatorTwiceSlidesFurtherAndClosingReturnsToTheRestPose) {
    auto& elevator = MakeDoors<Elevator>("Elevator", {-0.75f, 0.0f, 0.0f}, {0.75f, 0.0f, 0.0f}, false);
    for (int i = 0; i < 2; ++i) {
        elevator.OpenDoors(0.0f).Play();
        Steps(DoorTime() + 0.1f);
    }
    // Each opening starts from where the door stands, not from its rest pose: -0.75 - 3 - 3 =
    // -6.75.
    ExpectNear(elevator.LeftDoor->localPosition(), {-6.75f, 0.0f, 0.0f}, "left door opened twice");
    ExpectNear(elevator.RightDoor->localPosition(), {6.75f, 0.0f, 0.0f}, "right door opened twice");
    // Unlike OpenDoors(), closing needs no Play() from the caller. It goes to the rest pose
    // however far the doors slid; merely undoing one opening would leave the left door at -3.75.
    elevator.CloseDoors();
    Steps(DoorTime() + 0.1f);
    ExpectNear(elevator.LeftDoor->localPosition(), {-0.75f, 0.0f, 0.0f}, "left door closed");
    ExpectNear(elevator.RightDoor->localPosition(), {0.75f, 0.0f, 0.0f}, "right door closed");
}

// Both doors' open angles come from the left door's rest angles.
struct KitchenCase {
    const char* name;
    float leftYaw;
    float rightYaw;
    float leftOpenYaw;
    float rightOpenYaw;
};
// The left door opens to the left rest yaw minus 90 and the right one to that same yaw plus 90.
// With the right door resting at 30 it still opens to 90, not 120; with both at 20 the doors open
// to -70 and 110.
constexpr KitchenCase kKitchenCases[] = {
    {"same rest", 0.0f, 0.0f, -90.0f, 90.0f},
    {"right door turned", 0.0f, 30.0f, -90.0f, 90.0f},
    {"both turned", 20.0f, 20.0f, -70.0f, 110.0f},
};

TEST_F(Props, TheKitchenDoorsOpenFromTheLeftDoorsAnglesAndCloseToEachDoorsOwnRest) {
    for (const KitchenCase& c : kKitchenCases) {
        auto& doors = MakeDoors<KitchenDoors>(c.name, {0.0f, c.leftYaw, 0.0f}, {0.0f, c.rightYaw, 0.0f}, true);
        doors.OpenDoors(0.0f).Play();
        Steps(2.0f + 0.1f);
        // Facing directions are compared instead of angles, because one rotation can be read back
        // as either -90 or 270 degrees.
        ExpectNear(doors.leftDoor->forward(), engine::Euler(0.0f, c.leftOpenYaw, 0.0f) * engine::Vector3Forward(),
                   std::string(c.name) + ", left open");
        ExpectNear(doors.rightDoor->forward(), engine::Euler(0.0f, c.rightOpenYaw, 0.0f) * engine::Vector3Forward(),
                   std::string(c.name) + ", right open");
        doors.CloseDoors();
        Steps(DoorTime() + 0.1f);
        ExpectNear(doors.leftDoor->forward(), engine::Euler(0.0f, c.leftYaw, 0.0f) * engine::Vector3Forward(),
                   std::string(c.name) + ", left closed");
        ExpectNear(doors.rightDoor->forward(), engine::Euler(0.0f, c.rightYaw, 0.0f) * engine::Vector3Forward(),
                   std::string(c.name) + ", right closed");
    }
}

TEST_F(Props, FollowPlayerYTakesTheMainPlayersHeightOnlyOutsideTheMenu) {
    auto& managers = engine::GameObject::Create("Managers");
    auto& manager = managers.AddComponent<GameManager>();
    auto& director = managers.AddComponent<GameDirector>();
    auto& body = engine::GameObject::Create("Player");
    auto& player = body.AddComponent<PlayerManager>();
    director.players.emplace_back(&player);
    body.transform().SetPosition({0.0f, 4.0f, 0.0f});
    auto& follower = engine::GameObject::Create("Follower");
    // x and z differ from the player's, so the final check also shows that only the height is
    // copied.
    follower.transform().SetPosition({2.0f, 0.0f, 3.0f});
    follower.AddComponent<FollowPlayerY>();

    Steps(0.1f);
    // The game state has not been set yet, so this covers the state the manager starts in. Exact
    // equality fits, as the height must not be written at all.
    EXPECT_EQ(follower.transform().position().y, 0.0f) << "in the menu";
    manager.SetGameState(Structs::GameState::Game);
    Steps(0.1f);
    ExpectNear(follower.transform().position(), {2.0f, 4.0f, 3.0f}, "in the game");
}

TEST_F(Props, ACollectableSettlesOnTheFloorWithinThreeUnitsAFrameAfterItShows) {
    NameFloorLayers();
    engine::GameObject::Create("Layers").AddComponent<LayerManager>().floorMask = 1 << kFloorLayer;
    auto& floor = engine::GameObject::Create("Floor");
    floor.SetLayer(kFloorLayer);
    // The box is one unit high and centred at -0.5, so its top lies at height 0, where a settled
    // collectable is expected.
    floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.transform().SetLocalScale({20.0f, 1.0f, 20.0f});
    floor.AddComponent<engine::BoxCollider>();
    Steps(kStep);

    struct Case {
        float height;
        float settled;
    };
    // From 1.5 the floor is within the three-unit reach and the item drops to 0. From 4.5 it is
    // out of reach and the item stays where it was.
    for (const Case c : {Case{1.5f, 0.0f}, Case{4.5f, 4.5f}}) {
        auto& object = engine::GameObject::Create("Collectable");
        object.SetActive(false);
        object.transform().SetPosition({0.0f, c.height, 0.0f});
        auto& collectable = object.AddComponent<Collectable>();
        collectable.Setup();
        // Setup() must not move the item itself; settling happens in the frames that follow.
        EXPECT_EQ(object.transform().position().y, c.height) << "before the frame";
        Steps(2 * kStep);
        EXPECT_NEAR(object.transform().position().y, c.settled, 1e-3f) << "from " << c.height;
        collectable.DoDestroy();
        EXPECT_FALSE(object.activeSelf());
    }
}

TEST_F(Props, AHidingPointLosesItsPlaceholderAndALevelPieceGathersItsParts) {
    auto& point = engine::GameObject::Create("HidingPoint").AddComponent<HidingPoint>();
    point.Setup();  // none yet: nothing to remove
    point.temporaryModel = &engine::GameObject::Create("Placeholder", &point.transform());
    point.Setup();
    // A tick lets the removal take effect, after which the reference reads as empty.
    Steps(kStep);
    EXPECT_FALSE(point.temporaryModel);

    auto& pieceObject = engine::GameObject::Create("Piece");
    auto& piece = pieceObject.AddComponent<LevelPiece>();
    piece.spawn = &engine::GameObject::Create("Spawn", &pieceObject.transform()).transform();
    auto& wall = engine::GameObject::Create("Wall", &pieceObject.transform());
    wall.transform().SetPosition({0.0f, 0.0f, 5.0f});
    wall.AddComponent<engine::BoxCollider>();
    auto& hidden = engine::GameObject::Create("Hidden", &pieceObject.transform());
    hidden.AddComponent<Collectable>();
    hidden.SetActive(false);
    EXPECT_EQ(piece.Collectables().size(), 1u) << "hidden ones count";
    const engine::Bounds bounds = piece.GetBounds();
    // The wall's unit box spans 4.5 to 5.5 on z, yet the minimum is 0: the bounds also take in the
    // origin, where the piece and its spawn point stand. On x and y the wall alone gives the half
    // unit each way.
    ExpectNear(bounds.min(), {-0.5f, -0.5f, 0.0f}, "bounds min");
    ExpectNear(bounds.max(), {0.5f, 0.5f, 5.5f}, "bounds max");
}

}  // namespace
