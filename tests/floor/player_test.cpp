// The player controller and its per-frame step on a small floor: a level
// camera, a floor box on the floor layer, wall boxes on the world-limits
// layer and the main player set up from its avatar template.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events_manager.h"
#include "core/update_manager.h"
#include "engine/core/game_object.h"
#include "engine/di/project_context.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/sdk/analytics.h"
#include "engine/sdk/fake_analytics.h"
#include "engine/render/camera.h"
#include "floor/cameras/main_camera.h"
#include "floor/characters/supervisor_character.h"
#include "floor/economy/game_parameters.h"
#include "floor/economy/upgrade_list.h"
#include "floor/items/floor_templates.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/level/layer_manager.h"
#include "floor/level/level_builder.h"
#include "floor/player/character.h"
#include "floor/player/player_animator.h"
#include "floor/player/player_input.h"
#include "floor/player/player_manager.h"
#include "floor/stations/storage.h"
#include "flow/game_director.h"
#include "flow/game_info_manager.h"
#include "flow/game_manager.h"
#include "flow/player_director.h"
#include "services/analytics_manager.h"
#include "services/persistent_data_object.h"
#include "support/engine_fixture.h"

namespace {

using game::CoinType;
using game::GameInfoManager;
using game::PlayerManager;
using GameState = game::Structs::GameState;
using State = PlayerManager::StatePlayer;

// Listed by upgrade level, so index 0 goes with speedForwardUpgrade1. The ids have to exist in the
// upgrade list, where the speed test looks them up.
constexpr const char* kSpeedIds[3] = {"da8c1cee-4b18-4179-9e87-85465ef4afbc", "0ca23f97-6a02-4aba-ba9b-6e96cf8af853",
                                      "058bf967-e56e-404f-b742-c3c1e42a764b"};

// The tuning values these tests change; the shipped asset is shared.
struct Tuning {
    // Of() fills the members by position, so this order must match its list. Two floats swapped
    // here would still compile and put wrong values back into the shared asset.
    float factorBrake, deadzone, speedForward, up1, up2, up3, zefSpeedFactor, maxFallingSpeed, distanceToWalls,
        zefStorageFactor, stackDistanceBetweenItems, stackDistanceBetweenStacks;
    int32_t playerSoftRotationFrames, stackMaxSize, maxCapacity, cap1, cap2, cap3;
    bool moveAutomaticallyForward;

    // Copies the values out before a test changes them. A parameter that a test newly changes has
    // to be added to the members, here and in ApplyTo; otherwise its change leaks into later
    // tests.
    static Tuning Of(const game::GameParameters& p) {
        return {p.factorBrake,          p.deadzone,          p.speedForward,       p.speedForwardUpgrade1,
                p.speedForwardUpgrade2, p.speedForwardUpgrade3, p.zefSpeedFactor, p.maxFallingSpeed,
                p.distanceToWalls,      p.zefStorageFactor,  p.stackDistanceBetweenItems,
                p.stackDistanceBetweenStacks, p.playerSoftRotationFrames, p.stackMaxSize, p.maxCapacity,
                p.maxCapacityUpgraded1, p.maxCapacityUpgraded2, p.maxCapacityUpgraded3, p.moveAutomaticallyForward};
    }
    // Writes by name, so unlike Of() it does not depend on the order of the members.
    void ApplyTo(game::GameParameters& p) const {
        p.factorBrake = factorBrake;
        p.deadzone = deadzone;
        p.speedForward = speedForward;
        p.speedForwardUpgrade1 = up1;
        p.speedForwardUpgrade2 = up2;
        p.speedForwardUpgrade3 = up3;
        p.zefSpeedFactor = zefSpeedFactor;
        p.maxFallingSpeed = maxFallingSpeed;
        p.distanceToWalls = distanceToWalls;
        p.zefStorageFactor = zefStorageFactor;
        p.stackDistanceBetweenItems = stackDistanceBetweenItems;
        p.stackDistanceBetweenStacks = stackDistanceBetweenStacks;
        p.playerSoftRotationFrames = playerSoftRotationFrames;
        p.stackMaxSize = stackMaxSize;
        p.maxCapacity = maxCapacity;
        p.maxCapacityUpgraded1 = cap1;
        p.maxCapacityUpgraded2 = cap2;
        p.maxCapacityUpgraded3 = cap3;
        p.moveAutomaticallyForward = moveAutomaticallyForward;
    }
};

// Builds a small running game for each test: managers, camera, floor and a main player already in
// the Game state. Tests steer the player through Push() and read the result from Position(),
// `drag` and `playerSpeed`.
class PlayerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        game::EventsManager::ResetAllForTests();
        game::RegisterFloorTemplates();
        auto& p = GameInfoManager::Parameters();
        // Has to come before the assignments below, since TearDown restores whatever is saved
        // here.
        saved = Tuning::Of(p);
        p.factorBrake = 0.2f;
        p.deadzone = 0.1f;
        p.speedForward = 3.0f;
        p.speedForwardUpgrade1 = 4.0f;
        p.speedForwardUpgrade2 = 5.0f;
        p.speedForwardUpgrade3 = 6.0f;
        p.zefSpeedFactor = 1.0f;
        p.maxFallingSpeed = 5.0f;
        // The wall test puts its walls 0.3 from the player, inside this distance, so they act from
        // the first frame.
        p.distanceToWalls = 0.5f;
        p.playerSoftRotationFrames = 4;
        // With columns of three, the nine slots from MakePlayer fill three columns, enough to
        // check both stacking directions.
        p.stackMaxSize = 3;
        p.stackDistanceBetweenItems = 0.3f;
        p.stackDistanceBetweenStacks = 0.5f;
        p.moveAutomaticallyForward = false;

        engine::GameObject::Create("Ticks").AddComponent<game::UpdateManager>();
        auto& managers = engine::GameObject::Create("Managers");
        gameManager = &managers.AddComponent<game::GameManager>();
        auto& layers = managers.AddComponent<game::LayerManager>();
        // The masks hold one bit per layer, while objects carry the layer's index, hence the
        // shift.
        layers.floorMask = 1 << game::kFloorLayer;
        layers.worldLimitsMask = 1 << game::kWorldLimitsLayer;
        playerDirector = &managers.AddComponent<game::PlayerDirector>();
        gameDirector = &managers.AddComponent<game::GameDirector>();

        auto& cameraObject = engine::GameObject::Create("Main Camera");
        camera = &cameraObject.transform();
        // The right side of an assignment is evaluated first in C++17, so the Camera is added
        // before the MainCamera that refers to it.
        cameraObject.AddComponent<game::MainCamera>().mainCamera = &cameraObject.AddComponent<engine::Camera>();
        SetCamera(50.0f, 0.0f);

        // One unit thick and centred at -0.5, so its top is at y = 0, where the player stands. It
        // reaches 100 units each way; the falling test goes beyond that edge.
        Box("Floor", game::kFloorLayer, {0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
        player = &MakePlayer();
        // The director has to know the player before set-up and the first frame.
        gameDirector->players.emplace_back(player);
        SetUpPlayer(true);
        gameManager->SetGameState(GameState::Game);
        Frame();
    }

    void TearDown() override {
        // The parameters outlive the test, so they are put back even when an assertion has ended
        // the test body early.
        saved.ApplyTo(GameInfoManager::Parameters());
        game::EventsManager::ResetAllForTests();
    }

    // Only the angles vary between tests; the position stays, as movement should depend on where
    // the camera looks.
    void SetCamera(float pitch, float yaw) {
        camera->SetPositionAndRotation({0.0f, 17.0f, -12.0f}, engine::Euler(pitch, yaw, 0.0f));
    }

    static engine::BoxCollider& Box(const std::string& name, int layer, engine::Vector3 center, engine::Vector3 size) {
        auto& object = engine::GameObject::Create(name);
        object.SetLayer(layer);
        object.transform().SetPosition(center);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }
    // A wall on the world-limits layer whose face toward the origin passes
    // through `face`, with the outward normal -`normal`.
    static engine::GameObject& Wall(engine::Vector3 face, engine::Vector3 normal) {
        // Meant for normals along x or z. For a face at z = 0.3 with normal (0, 0, 1), the size
        // becomes 40 by 4 by 1 and the centre (0, 1, 0.8), which puts the near side exactly at z =
        // 0.3. The wall spans y from -1 to 3, so it crosses the player's height.
        const engine::Vector3 along(std::abs(normal.x), 0.0f, std::abs(normal.z));
        const engine::Vector3 across = engine::Vector3(1.0f, 0.0f, 1.0f) - along;
        return Box("Wall", game::kWorldLimitsLayer, face + normal * 0.5f + engine::Vector3(0.0f, 1.0f, 0.0f),
            across * 40.0f + along + engine::Vector3(0.0f, 4.0f, 0.0f)).gameObject();
    }

    // Returns a player with its stack attached but not set up; the caller runs Setup and so
    // decides whether it is the main player.
    static PlayerManager& MakePlayer() {
        auto& body = engine::GameObject::Create("Player");
        body.SetTag("Player");
        auto& stackObject = engine::GameObject::Create("Carried", &body.transform());
        auto& stack = stackObject.AddComponent<game::PhysicalCurrencyManager>();
        for (int i = 0; i < 9; ++i) {
            auto& slot = engine::GameObject::Create("Slot" + std::to_string(i), &stackObject.transform());
            stack.currencyPositions.emplace_back(&slot.transform());
        }
        auto& manager = body.AddComponent<PlayerManager>();
        manager.physicalCurrencyManager = &stack;
        return manager;
    }

    // Can be called again on the same player, as the speed test does for each case. The state is
    // set by hand so that the player can walk at once.
    void SetUpPlayer(bool isMain) {
        auto& spawn = engine::GameObject::Create("Spawn");
        player->Setup(spawn.transform(), "You", isMain);
        player->statePlayer = State::Movement;
    }

    // Holds the joystick at `drag` for `frames` frames.
    void Push(engine::Vector2 drag, int frames = 1) {
        // The press comes before the drag because a drag alone does not move a held player. No
        // release follows, so the joystick stays down after the call; with zero frames the input
        // is set and nothing has moved yet.
        player->DoPress();
        player->DoDrag(drag);
        Frame(frames);
    }

    engine::Vector3 Position() const { return player->transform().position(); }

    Tuning saved{};
    game::GameManager* gameManager = nullptr;
    game::PlayerDirector* playerDirector = nullptr;
    game::GameDirector* gameDirector = nullptr;
    engine::Transform* camera = nullptr;
    PlayerManager* player = nullptr;
};

constexpr float kEps = 1e-4f;

// Checks the drag frame by frame after the release, including factors at and beyond the ends of
// the range from 0 to 1.
TEST_F(PlayerTest, BrakingShrinksTheDragByTheFactorAndZeroesItBelowTheDeadZone) {
    struct Case {
        float factorBrake, start;
        std::vector<float> lengths;  // after each frame
    };
    // A factor of 0.2 keeps 0.8 of the length each frame: 1, 0.8, 0.64 and so on. After ten frames
    // 0.107374 is left; the next step gives about 0.0859, under the dead zone of 0.1, and becomes
    // 0. A factor of 1.5 must give 0 and not a reversed drag. A factor of 0 never brakes, yet a
    // drag of 0.05 is still zeroed.
    const Case cases[] = {
        {0.2f, 1.0f, {0.8f, 0.64f, 0.512f, 0.4096f, 0.32768f, 0.262144f, 0.209715f, 0.167772f, 0.134218f, 0.107374f, 0.0f}},
        {1.0f, 1.0f, {0.0f}},
        {1.5f, 1.0f, {0.0f}},
        {0.0f, 1.0f, {1.0f, 1.0f, 1.0f}},
        {0.0f, 0.05f, {0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "factorBrake " << c.factorBrake << ", drag " << c.start);
        GameInfoManager::Parameters().factorBrake = c.factorBrake;
        // The joystick is held for one frame here, and the first expected length is counted from
        // the full drag, so no braking may happen before the release.
        Push({c.start, 0.0f});
        player->DoRelease();
        ASSERT_FALSE(player->isMoving);
        for (float expected : c.lengths) {
            Frame();
            EXPECT_NEAR(engine::Magnitude(player->drag), expected, 1e-5f);
        }
        // The case with factor 0 ends with its drag at full length, which must not carry over into
        // the next one.
        player->drag = {0.0f, 0.0f};
    }
}

TEST_F(PlayerTest, AnUpwardPushMovesStraightUpTheScreenWhateverTheCameraPitch) {
    struct Case {
        float pitch, yaw;
        engine::Vector3 expected;
    };
    // The expected directions lie flat on the floor. At pitch 90 the camera's forward vector
    // points straight down and has no horizontal part, so the direction has to come from its up
    // vector.
    const Case cases[] = {
        {0.0f, 0.0f, {0, 0, 1}},  {50.0f, 0.0f, {0, 0, 1}},  {0.0f, 90.0f, {1, 0, 0}},
        {50.0f, 90.0f, {1, 0, 0}}, {50.0f, -90.0f, {-1, 0, 0}}, {90.0f, 0.0f, {0, 0, 1}},  // straight down: its up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", yaw " << c.yaw);
        SetCamera(c.pitch, c.yaw);
        // Starting each case at the origin lets the position after the push serve as the
        // displacement.
        player->transform().SetPosition({0.0f, 0.0f, 0.0f});
        Push({0.0f, 1.0f});
        const engine::Vector3 moved = Position();
        ASSERT_GT(engine::Magnitude(moved), 0.0f);
        const engine::Vector3 direction = engine::Normalize(moved);
        EXPECT_NEAR(direction.x, c.expected.x, kEps);
        EXPECT_NEAR(direction.y, 0.0f, kEps);
        EXPECT_NEAR(direction.z, c.expected.z, kEps);
        // The pitch must not cost speed: using the camera's forward vector flattened but not
        // normalised would give 3 * cos(50), about 1.93, instead of 3.
        EXPECT_NEAR(engine::Magnitude(player->playerSpeed), GameInfoManager::Parameters().speedForward, 1e-3f);
    }
    // A right push under the level camera goes right on the screen.
    SetCamera(50.0f, 0.0f);
    // An upward push alone could not reveal a mirrored x axis, so the sideways one is checked too.
    player->transform().SetPosition({0.0f, 0.0f, 0.0f});
    Push({1.0f, 0.0f});
    EXPECT_GT(Position().x, 0.0f);
    EXPECT_NEAR(Position().z, 0.0f, kEps);
}

TEST_F(PlayerTest, WallsStopTheWalkSlideItAndWedgeItInACorner) {
    struct Case {
        const char* name;
        std::vector<std::pair<engine::Vector3, engine::Vector3>> walls;  // face point, normal away from the player
        engine::Vector2 drag;
        bool movesX, movesZ;
    };
    // One over the square root of two, so a diagonal drag has length 1 like the straight ones.
    const float d = 0.7071068f;
    // Each wall removes the part of the movement that goes into it. A diagonal push against one
    // wall keeps its x part and slides; in the corner the second wall takes that as well. Walking
    // away from a wall just as near must stay possible.
    const Case cases[] = {
        {"straight into a wall", {{{0, 0, 0.3f}, {0, 0, 1}}}, {0.0f, 1.0f}, false, false},
        {"at an angle", {{{0, 0, 0.3f}, {0, 0, 1}}}, {d, d}, true, false},
        {"inside corner", {{{0, 0, 0.3f}, {0, 0, 1}}, {{0.3f, 0, 0}, {1, 0, 0}}}, {d, d}, false, false},
        {"away from the wall", {{{0, 0, 0.3f}, {0, 0, 1}}}, {0.0f, -1.0f}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::GameObject*> made;
        // The walls are remembered because each case has to remove its own before the next begins.
        for (const auto& [face, normal] : c.walls) made.push_back(&Wall(face, normal));
        player->transform().SetPosition({0.0f, 0.0f, 0.0f});
        Push(c.drag);
        // Only whether each axis moved is compared, not how far, so the test does not depend on
        // the walking speed.
        EXPECT_EQ(std::abs(Position().x) > kEps, c.movesX);
        EXPECT_EQ(std::abs(Position().z) > kEps, c.movesZ);
        EXPECT_NEAR(Position().y, 0.0f, kEps);
        // Clear this case's walls for the next.
        for (engine::GameObject* wall : made) engine::DestroyImmediate(*wall);
    }
}

TEST_F(PlayerTest, OverAGapThePlayerFallsFasterUpToTheLimitAndStopsOnTheFloor) {
    // Beyond the level's floor, over a lower one.
    Box("Lower floor", game::kFloorLayer, {150.0f, -5.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    // The lower floor's top is at y = -5, so the fall from y = 2 covers 7 units, enough to reach
    // the speed limit before landing.
    player->transform().SetPosition({150.0f, 2.0f, 0.0f});
    const float limit = GameInfoManager::Parameters().maxFallingSpeed;
    float previous = 0.0f;
    bool reachedLimit = false;
    int frames = 0;
    player->drag = {0.0f, 0.0f};
    // The cap of 600 frames, ten seconds at 60 a second, ends the test if the player never lands.
    while (frames < 600) {
        Frame();
        ++frames;
        if (!player->IsFalling()) break;
        if (!reachedLimit) {
            // The fall speed is negative, so falling faster means a smaller number each frame,
            // until the limit is reached.
            EXPECT_LT(player->fallSpeed, previous);
        }
        EXPECT_GE(player->fallSpeed, -limit);
        // The exact comparison works only if the speed is clamped to the limit itself and does not
        // merely approach it.
        reachedLimit = reachedLimit || player->fallSpeed == -limit;
        previous = player->fallSpeed;
    }
    EXPECT_TRUE(reachedLimit);
    EXPECT_FALSE(player->IsFalling());
    EXPECT_EQ(player->fallSpeed, 0.0f);
    EXPECT_GE(Position().y, -5.0f);
    // The player may stop short of the surface by up to one frame's fall, here 5 / 60 or about
    // 0.083, but never below it.
    EXPECT_LT(Position().y, -5.0f + limit / 60.0f + kEps);
    // Standing on the floor must be stable: ten more frames may not start a new fall.
    Frame(10);
    EXPECT_FALSE(player->IsFalling());

    // With the height locked the player never falls and the flag stays.
    player->lockYPosition = true;
    // No floor lies under x = 180, as the lower one ends at 155, so only the lock holds the player
    // up.
    player->transform().SetPosition({180.0f, 2.0f, 0.0f});
    Frame(10);
    EXPECT_EQ(Position().y, 2.0f);
    EXPECT_FALSE(player->IsFalling());
}

TEST_F(PlayerTest, OnlyTheMovementStateInTheGameStateWalksButTheStackIsAlwaysLaidOut) {
    struct Case {
        State state;
        GameState gameState;
        bool walks;
    };
    // Only the first case meets both conditions. Each of the others changes just one of them, so a
    // failure shows which check is gone.
    const Case cases[] = {
        {State::Movement, GameState::Game, true},         {State::Blocked, GameState::Game, false},
        {State::InterruptibleBlock, GameState::Game, false}, {State::Waiting, GameState::Game, false},
        {State::Finish, GameState::Game, false},          {State::Movement, GameState::Menu, false},
        {State::Movement, GameState::GameOver, false},    {State::Movement, GameState::EndPhase, false},
        {State::Movement, GameState::EndMultiplier, false},
    };
    engine::Transform& stack = player->physicalCurrencyManager->transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(c.state) << ", game state "
                                        << static_cast<int>(c.gameState));
        // Each case first returns to a state that accepts input, presses without running a frame,
        // and only then switches to the state under test. Pressing afterwards would not do: a held
        // state may ignore the press, or be ended by it.
        gameManager->SetGameState(GameState::Game);
        player->statePlayer = State::Movement;
        Push({0.0f, 1.0f}, 0);
        player->statePlayer = c.state;
        gameManager->SetGameState(c.gameState);
        player->transform().SetPosition({0.0f, 0.0f, 0.0f});
        // The slots are moved far away so that the right positions below can only come from a new
        // layout during these frames.
        for (int i = 0; i < stack.childCount(); ++i) stack.GetChild(i).SetLocalPosition({9.0f, 9.0f, 9.0f});
        Frame(3);
        EXPECT_EQ(engine::Magnitude(Position()) > 0.0f, c.walks);
        // Slot 7 of columns of 3: column 2, the second pair's first row.
        const engine::Vector3 slot = stack.GetChild(7).localPosition();
        // Slot 7 is 2 * 3 + 1, so row 1 of column 2. Its height is one item distance, 0.3. Column
        // 2 opens the second pair, one stack distance back along x and with z at 0. Slot 4, row 1
        // of column 1, is the second of the first pair, so its z is 0.5.
        EXPECT_NEAR(slot.x, -0.5f, kEps);
        EXPECT_NEAR(slot.y, 0.3f, kEps);
        EXPECT_NEAR(slot.z, 0.0f, kEps);
        EXPECT_NEAR(stack.GetChild(4).localPosition().z, 0.5f, kEps);
    }
}

TEST_F(PlayerTest, TheBestBoughtSpeedUpgradeSetsTheWalkingSpeed) {
    auto catalogue = game::UpgradeList::Instance();
    player->speedUpgrade1 = catalogue->GetUpgradeWithId(kSpeedIds[0]);
    player->speedUpgrade2 = catalogue->GetUpgradeWithId(kSpeedIds[1]);
    player->speedUpgrade3 = catalogue->GetUpgradeWithId(kSpeedIds[2]);
    // An id that is not in the list gives null, and the cases for level 3 would then fail for the
    // wrong reason.
    ASSERT_NE(player->speedUpgrade3, nullptr);
    // A factor other than 1 shows that it multiplies the upgraded speed too: 4 becomes 6, and the
    // plain 3 becomes 4.5.
    GameInfoManager::Parameters().zefSpeedFactor = 1.5f;
    struct Case {
        std::vector<bool> bought;  // records in the save, by level; shorter: the rest are missing
        float speed;
    };
    // The highest level bought wins, however many are bought: level 3 alone already gives 6.
    // Missing records count the same as records not bought.
    const Case cases[] = {
        {{}, 3.0f}, {{false, false, false}, 3.0f}, {{true}, 4.0f}, {{true, true}, 5.0f},
        {{false, false, true}, 6.0f}, {{true, false, true}, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bought.size() << " records");
        auto& records = playerDirector->shopUpgradesData.shopUpgrades;
        records.clear();
        // The records start as not purchased and are switched only after set-up, so a speed worked
        // out once during set-up would be caught.
        for (size_t i = 0; i < c.bought.size(); ++i) records.push_back({kSpeedIds[i], false});
        SetUpPlayer(true);
        // Bought after set-up: the speed changes at once.
        for (size_t i = 0; i < c.bought.size(); ++i) records[i].purchased = c.bought[i];
        Push({0.0f, 1.0f});
        EXPECT_NEAR(engine::Magnitude(player->playerSpeed), c.speed * 1.5f, 1e-3f);
    }
    // The save's list rebuilt after set-up is found again by id.
    auto& records = playerDirector->shopUpgradesData.shopUpgrades;
    // The extra first record moves every upgrade one place along, so a remembered index or pointer
    // would now find the wrong one. Level 2 is the best bought, which gives 5 * 1.5 = 7.5.
    records = {{"other", true}, {kSpeedIds[0], true}, {kSpeedIds[1], true}};
    Push({0.0f, 1.0f});
    EXPECT_NEAR(engine::Magnitude(player->playerSpeed), 5.0f * 1.5f, 1e-3f);
}

// Follows goods from a storage to the player, whose capacity for a coin depends on the upgrades
// bought for that coin.
TEST_F(PlayerTest, BoughtInventoryUpgradesRaiseWhatAStorageHandsOver) {
    auto& p = GameInfoManager::Parameters();
    p.maxCapacity = 4;
    p.maxCapacityUpgraded1 = 6;
    p.maxCapacityUpgraded2 = 8;
    p.maxCapacityUpgraded3 = 10;
    p.zefStorageFactor = 1.5f;
    // The ids are collected from the list itself, in its order, and later bought in that same
    // order.
    std::vector<std::string> iceCreamUpgrades;
    for (const auto& upgrade : game::UpgradeList::Instance()->upgrades)
        if (auto* inventory = dynamic_cast<const game::InventoryUpgrade*>(upgrade.get());
            inventory && inventory->coinAffected == CoinType::IceCream)
            iceCreamUpgrades.push_back(inventory->id);
    // Each case below indexes three ids, so the test must stop here if there are fewer.
    ASSERT_EQ(iceCreamUpgrades.size(), 3u);

    auto& storageObject = engine::GameObject::Create("Storage");
    // Kept inactive until the stack and the capacity are set, so that the storage wakes complete.
    storageObject.SetActive(false);
    auto& storage = storageObject.AddComponent<game::Storage>();
    auto& stackObject = engine::GameObject::Create("Stack", &storageObject.transform());
    auto& stack = stackObject.AddComponent<game::PhysicalCurrencyManager>();
    auto& slot = engine::GameObject::Create("Slot", &stackObject.transform());
    // One slot is enough although 20 items go in, because the stack's count is not limited by its
    // slots.
    stack.currencyPositions.emplace_back(&slot.transform());
    storage.physicalCurrencyManager = &stack;
    storage.maxCapacity = 100;
    storageObject.SetActive(true);
    storage.Setup(true);

    struct Case {
        int bought;
        int carried;
    };
    // The carried amounts are the capacity times zefStorageFactor: 4 * 1.5 = 6, 6 * 1.5 = 9, 8 *
    // 1.5 = 12 and 10 * 1.5 = 15.
    for (const Case c : {Case{0, 6}, Case{1, 9}, Case{2, 12}, Case{3, 15}}) {
        SCOPED_TRACE(testing::Message() << c.bought << " bought");
        auto& records = playerDirector->shopUpgradesData.shopUpgrades;
        records.clear();
        for (int i = 0; i < 3; ++i) records.push_back({iceCreamUpgrades[static_cast<size_t>(i)], i < c.bought});
        // The load left from the previous case would use up part of the new limit, so it is
        // cleared first.
        player->physicalCurrencyManager->Clear();
        storage.Setup(game::StorageData{CoinType::IceCream, 20});
        // Thirty calls are more than any limit needs, and the stock of 20 is above the largest
        // limit of 15. What ends the transfer is therefore the player's capacity and not an empty
        // storage.
        for (int i = 0; i < 30; ++i) storage.Interact(*player);
        EXPECT_EQ(player->physicalCurrencyManager->AmountOf(CoinType::IceCream), c.carried);
        // What the player did not take must still be in the storage, so no item is lost or doubled
        // at the limit.
        EXPECT_EQ(stack.Count(), 20 - c.carried);
        Frame();
    }
    // Each coin has its own limit: a full load of ice cream does not stop money.
    EXPECT_TRUE(player->TakePhysicalCurrency(game::NewCurrencyItem(CoinType::Money, nullptr), false));
}

TEST_F(PlayerTest, ACompletedPriceTagReleasesAndHoldsThePlayerUntilTheNextTouch) {
    Push({0.0f, 1.0f});
    ASSERT_TRUE(player->isMoving);
    // Ends the walk while the joystick is still held: the player stops moving, the running
    // animation ends and the state holds it in place.
    player->CompletedSomething();
    EXPECT_FALSE(player->isMoving);
    EXPECT_EQ(player->statePlayer, State::InterruptibleBlock);
    EXPECT_FALSE(player->playerAnimator->_animator->GetBool("running"));
    // The joystick alone does not move it.
    player->transform().SetPosition({0.0f, 0.0f, 0.0f});
    // A drag without a new press stands for the finger that never left the screen, which must not
    // be enough to walk on.
    player->DoDrag({1.0f, 0.0f});
    Frame(3);
    EXPECT_EQ(Position(), engine::Vector3(0.0f));
    // The next touch releases the hold and walks in the same gesture.
    Push({0.0f, 1.0f});
    // The press inside Push lifts the hold, and the drag after it already counts, so the player
    // does not have to touch twice.
    EXPECT_EQ(player->statePlayer, State::Movement);
    EXPECT_GT(Position().z, 0.0f);
}

TEST_F(PlayerTest, TakesWhileBlockedOnlyWhenAskedAndPanelsReleaseWhateverHeld) {
    player->Block();
    EXPECT_FALSE(player->TakePhysicalCurrency(game::NewCurrencyItem(CoinType::IceCream, nullptr), false));
    // The second argument lets an item through in spite of the block; the same call with false was
    // just refused.
    EXPECT_TRUE(player->TakePhysicalCurrency(game::NewCurrencyItem(CoinType::IceCream, nullptr), true));
    // Unlike Blocked, these two states stop the walking but not the taking of items. Unblock leads
    // back to Movement from either of them.
    for (State held : {State::InterruptibleBlock, State::Waiting}) {
        player->statePlayer = held;
        EXPECT_TRUE(player->TakePhysicalCurrency(game::NewCurrencyItem(CoinType::IceCream, nullptr), false));
        player->Unblock();
        EXPECT_EQ(player->statePlayer, State::Movement);
    }
}

// The press that hides the hand hint sets the visitor panel up, once, half
// a second out; a press in a held state reaches neither.
TEST_F(PlayerTest, TheFirstPressHidingTheHandHintSetsUpTheVisitorPanel) {
    // Records each delay it is given, so that one comparison checks both the number of calls and
    // their value.
    struct PanelDouble : game::IVisitorPanel {
        void Setup(float delay) override { delays.push_back(delay); }
        std::vector<float> delays;
    };
    auto panel = std::make_shared<PanelDouble>();
    // The panel has to be bound before the first press, as that is when the player asks for it.
    engine::di::ProjectContext::Get().Bind<game::IVisitorPanel>().FromInstance(panel);

    // The blocked press comes first, while the hint is still showing, to prove that it neither
    // hides the hint nor uses up the single set-up.
    player->statePlayer = State::Blocked;
    gameDirector->showingHandTutorial = true;
    player->DoPress();
    EXPECT_TRUE(gameDirector->showingHandTutorial) << "a held player's press";
    EXPECT_TRUE(panel->delays.empty());

    player->statePlayer = State::Movement;
    player->DoPress();
    player->DoRelease();
    // The hint is already hidden by now, so this second press must not add another delay to the
    // list.
    player->DoPress();
    EXPECT_FALSE(gameDirector->showingHandTutorial);
    EXPECT_EQ(panel->delays, std::vector<float>{0.5f});
}

TEST_F(PlayerTest, TheMainPlayerWearsItsAvatarAndTheOthersHaveNone) {
    auto model = player->model();
    ASSERT_TRUE(model);
    EXPECT_TRUE(player->isMainPlayer());
    // Input belongs to the main player only; the other one below gets no PlayerInput component.
    EXPECT_TRUE(player->playerInput);
    EXPECT_EQ(player->playerAnimator->_animator, model->GetAnimator());
    EXPECT_NEAR(model->transform().localScale().x, PlayerManager::kModelScale, kEps);
    // Set-up moves the stack from the player's own object to the model's backpack, so the carried
    // items follow the avatar.
    EXPECT_EQ(player->physicalCurrencyManager->transform().parent(), model->zefBackpack.TryGet());

    // Another player: no avatar is read, and its step stops there.
    auto& other = MakePlayer();
    // The spawn point is away from the origin, so the final position also shows that set-up placed
    // the player there.
    auto& spawn = engine::GameObject::Create("Spawn 2");
    spawn.transform().SetPosition({5.0f, 0.0f, 0.0f});
    other.Setup(spawn.transform(), "Bot", false);
    EXPECT_FALSE(other.model());
    EXPECT_FALSE(other.isMainPlayer());
    EXPECT_EQ(other.GetComponent<game::PlayerInput>(), nullptr);
    EXPECT_FALSE(other.playerAnimator->_animator);
    // The state, press and drag are the same as those that make the main player walk, so staying
    // exactly in place is due to the missing avatar.
    other.statePlayer = State::Movement;
    other.DoPress();
    other.DoDrag({0.0f, 1.0f});
    Frame(3);
    EXPECT_EQ(other.transform().position(), engine::Vector3(5.0f, 0.0f, 0.0f));
    // Having no avatar is normal for another player and must not be logged as an error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace

// The test stands after the unnamed namespace but can still use PlayerTest, because the names in
// it are visible in the rest of the file.
TEST_F(PlayerTest, TheDropThatReachesTheLastLandmarkReportsItAndTheTutorialsCompletion) {
    auto fake = std::make_shared<engine::FakeAnalytics>();
    // The fake is installed before the AnalyticsManager is created, so whatever that reports
    // already goes to the fake.
    engine::Analytics::Set(fake);
    auto& services = engine::GameObject::Create("Services");
    auto& store = services.AddComponent<game::PersistentDataObject>();
    store.InitParameters();
    services.AddComponent<game::AnalyticsManager>();
    struct Case {
        game::FTUE_STEP_NAME at;
        const char* reported;
        bool completes;
    };
    // The first step reports a landmark only, the second also completes the tutorial, and the
    // third reports nothing, which its null stands for.
    for (const Case& c : {Case{game::FTUE_STEP_NAME::UnlockMoneySlot, "22", false},
                          Case{game::FTUE_STEP_NAME::UnlockGemSlot, "25", true},
                          Case{game::FTUE_STEP_NAME::PlaceMoneyToGems, nullptr, false}}) {
        // Events from the set-up or the previous case would otherwise be counted in this one.
        fake->events.clear();
        // The step is kept both in the saved data and in the game manager, so both are set to the
        // same value before the drop.
        store.SetFtueStep(c.at);
        gameManager->ftueStep = static_cast<int32_t>(c.at);
        // The player needs an item to drop; dropping it is what triggers the report.
        player->physicalCurrencyManager->Push(game::NewCurrencyItem(game::CoinType::IceCream, nullptr), false);
        player->DropPhysicalCurrency(game::CoinType::IceCream, false);
        std::vector<std::string> names;
        for (const auto& e : fake->events) names.push_back(e.name);
        std::vector<std::string> expected;
        if (c.reported) expected.push_back("ftue_landmark");
        if (c.completes) expected.push_back("tutorial_complete");
        EXPECT_EQ(names, expected) << static_cast<int>(c.at);
        if (c.reported) {
            // The landmark event comes first in the expected order, so it is at index 0. Its last
            // parameter holds the step's number as text, not as an integer.
            EXPECT_EQ(std::get<std::string>(fake->events[0].parameters.back().second), c.reported);
        }
    }
    // Takes the fake out again, since it is set globally and would go on collecting the events of
    // later tests.
    engine::Analytics::Set(nullptr);
}
