// The office crowd: figures that run to their hiding points, are caught into
// a conga line and dance; props that react to a bump; the slicer; the crowd's
// registry.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/events_manager.h"
#include "core/update_manager.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/random.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"
#include "floor/characters/spawned_characters.h"
#include "floor/crowd/office_man.h"
#include "floor/crowd/office_prop.h"
#include "floor/items/floor_templates.h"
#include "floor/items/scene_pieces.h"
#include "floor/player/player_manager.h"
#include "floor/props/hiding_point.h"
#include "support/engine_fixture.h"

namespace {

using namespace game;
using State = Structs::OfficeManState;

// Holds what the crowd's tests share: a ticking UpdateManager, one registry in `crowd`, and
// Spawn() to get a figure with a hiding point of its own.
class OfficeCrowd : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // Listeners are dropped before anything is built, and again in TearDown, so that none left
        // by one test can hear the events of another.
        EventsManager::ResetAllForTests();
        RegisterFloorTemplates();
        // A fixed seed makes the random pauses, crouch types and material picks the same on every
        // run.
        engine::Random::InitState(5);
        engine::GameObject::Create("Ticks").AddComponent<UpdateManager>();
        crowd = &engine::GameObject::Create("Crowd").AddComponent<SpawnedCharacters>();
    }
    void TearDown() override { EventsManager::ResetAllForTests(); }

    // The yaw matters as much as the place: a figure that has reached the point turns to face the
    // same way. The placeholder is a child that should vanish once the game runs.
    HidingPoint& NewHidingPoint(engine::Vector3 at, float yaw) {
        auto& object = engine::GameObject::Create("Hiding");
        object.transform().SetPosition(at);
        object.transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
        auto& point = object.AddComponent<HidingPoint>();
        point.temporaryModel = &engine::GameObject::Create("Placeholder", &object.transform());
        return point;
    }
    // Goes through the real spawn point's Setup, so the figure also enters the registry. The
    // hiding point lies two units along x and faces 90 degrees, the angle the hiding test later
    // checks for.
    OfficeMan& Spawn() {
        auto& object = engine::GameObject::Create("Spawn");
        auto& spawn = object.AddComponent<OfficeManSpawnPoint>();
        spawn.temporaryModel = &engine::GameObject::Create("SpawnPlaceholder");
        OfficeMan* figure = spawn.Setup(NewHidingPoint({2.0f, 0.0f, 0.0f}, 90.0f));
        EXPECT_NE(figure, nullptr);
        return *figure;
    }

    SpawnedCharacters* crowd = nullptr;
};

TEST_F(OfficeCrowd, TheRegistryKeepsTheSpawnedFiguresUntilTheyAreAllRemoved) {
    crowd->DeleteAllCharacters();
    EXPECT_TRUE(crowd->spawnedCharacters.empty()) << "an empty registry stays empty";
    // A Ref reads as false once its object is destroyed, which lets the test ask about the figures
    // after their removal; a plain reference would dangle.
    engine::Ref<engine::GameObject> first(&Spawn().gameObject());
    engine::Ref<engine::GameObject> second(&Spawn().gameObject());
    ASSERT_EQ(crowd->spawnedCharacters.size(), 2u);
    EXPECT_EQ(&crowd->spawnedCharacters[0]->gameObject(), first.TryGet());
    EXPECT_EQ(first->transform().parent(), &crowd->transform());
    crowd->DeleteAllCharacters();
    // The figures are looked at only after a frame has passed, which leaves room for destruction
    // that waits for the frame's end.
    Frame();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(crowd->spawnedCharacters.empty());
}

TEST_F(OfficeCrowd, AFigureRunsToHideIsCaughtOnlyWhenHidingThenFollowsAndDances) {
    OfficeMan& figure = Spawn();
    engine::Animator& animator = *figure.animator;
    EXPECT_EQ(figure.state, State::initialRun);
    EXPECT_TRUE(figure.hidingPoint);
    Frame();
    EXPECT_FALSE(figure.hidingPoint->temporaryModel) << "the hiding point's placeholder goes";

    auto& leader = engine::GameObject::Create("Leader");
    // This catch comes too early and must leave no trace: 1.5 seconds later the figure is still
    // running and follows nobody.
    figure.Catch(leader.transform());
    Advance(1.5f);
    EXPECT_EQ(figure.state, State::initialRun) << "a running figure is not caught";
    EXPECT_FALSE(figure.congaTransformToFollow);

    // Brings the total to 2.5 seconds, past the two that the start and the run take together.
    Advance(1.0f);
    ASSERT_EQ(figure.state, State::hiding) << "a second to start, a second on the way";
    EXPECT_TRUE(animator.GetBool(OfficeMan::kCrouch));
    const float crouchType = animator.GetFloat(OfficeMan::kCrouchType);
    // The crouch type is a random choice between two poses, so either value is right but nothing
    // in between.
    EXPECT_TRUE(crouchType == 0.0f || crouchType == 1.0f);
    // The turn happens after arrival and takes time; 1.1 seconds covers it, and half a degree is
    // allowed for the interpolation.
    Advance(1.1f);
    EXPECT_NEAR(figure.transform().eulerAngles().y, 90.0f, 0.5f) << "turned as the hiding point faces";

    // The same call now works because the figure is hiding. It stands up at once, but the state
    // and the transform to follow change only after the second of surprise.
    figure.Catch(leader.transform());
    EXPECT_FALSE(animator.GetBool(OfficeMan::kCrouch));
    EXPECT_EQ(figure.state, State::hiding) << "a second of surprise first";
    Advance(1.1f);
    EXPECT_EQ(figure.state, State::inConga);
    EXPECT_EQ(figure.congaTransformToFollow, &leader.transform());

    OfficeMan::Dance(figure, 2.0f);
    // Together the two waits bound the random pause: longer than 0.02 seconds, and over by 0.32.
    Advance(0.02f);
    EXPECT_FALSE(animator.GetBool(OfficeMan::kDancing)) << "a short random pause first";
    Advance(0.3f);
    EXPECT_TRUE(animator.GetBool(OfficeMan::kDancing));
    EXPECT_EQ(animator.GetFloat(OfficeMan::kVictoryDance), 2.0f);
}

// Adds a fully wired prop five units ahead of a player at the origin, so a push away from the
// player shows as positive z velocity.
class KnockableProp : public OfficeCrowd {
protected:
    struct Built {
        OfficeProp* prop;
        engine::Transform* floating;
        engine::Rigidbody* body;
        engine::Renderer* renderer;
    };
    Built MakeProp() {
        auto& object = engine::GameObject::Create("Prop");
        // The object stays inactive while its parts are added, so that the prop wakes at
        // SetActive(true) with every field filled in. Adding OfficeProp to an active object would
        // wake it before `rend` and the shader values are set.
        object.SetActive(false);
        object.transform().SetPosition({0.0f, 0.0f, 5.0f});
        object.AddComponent<engine::SphereCollider>();
        auto& prop = object.AddComponent<OfficeProp>();
        prop.rend = &AddShape("Look", object.transform(), engine::MeshKind::Box, {}, engine::Vector3(1.0f), {});
        prop.shaderVariable = "_Glow";
        prop.shaderInitial = 0.25f;
        prop.shaderFinal = 1.0f;
        auto& floating = engine::GameObject::Create("Balloon", &object.transform());
        prop.objectToFloat = &floating.transform();
        auto& body = object.AddComponent<engine::Rigidbody>();
        // At rest the body ignores forces; the bump test relies on this starting value to see that
        // Activate releases it.
        body.isKinematic = true;
        body.useGravity = false;
        prop.rigidbody = &body;
        prop.force = 10.0f;
        // The player stands 5 units away, well inside the radius of 20, so the push reaches the
        // prop.
        prop.radius = 20.0f;
        auto& sparks = engine::GameObject::Create("Sparks", &object.transform()).AddComponent<engine::ParticleSystem>();
        // The particles must not start by themselves, or their playing after a bump would prove
        // nothing.
        sparks.main.playOnAwake = false;
        sparks.main.loop = true;
        prop.particleSystem = &sparks;
        object.SetActive(true);
        return {&prop, &floating.transform(), &body, prop.rend.TryGet()};
    }
    static float Glow(const engine::Renderer& renderer) {
        engine::MaterialPropertyBlock block;
        renderer.GetPropertyBlock(block);
        // A property that was never written gives -1, which matches neither the initial 0.25 nor
        // the final 1, so a missing write fails the test.
        return block.GetFloat("_Glow").value_or(-1.0f);
    }
    PlayerManager& Bumper() {
        auto& object = engine::GameObject::Create("Player");
        object.transform().SetPosition({0.0f, 0.0f, 0.0f});
        return object.AddComponent<PlayerManager>();
    }
};

TEST_F(KnockableProp, WakingReadiesThePropAndItsFirstFrameMakesItInteractable) {
    Built built = MakeProp();
    EXPECT_TRUE(built.prop->sphereCollider->isTrigger());
    EXPECT_EQ(Glow(*built.renderer), 0.25f);
    EXPECT_EQ(built.prop->originalPosition, engine::Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_FALSE(built.prop->currentlyMoving);
    // Everything above is true straight after waking; the tag appears only with the first frame.
    Frame();
    EXPECT_EQ(built.prop->gameObject().tag(), "Interactable");
}

TEST_F(KnockableProp, ABumpFloatsTheObjectAwayOnceBringsItBackAndPushesTheBody) {
    Built built = MakeProp();
    PlayerManager& player = Bumper();
    Frame();
    built.prop->Activate(player);
    EXPECT_TRUE(built.prop->currentlyMoving);
    EXPECT_EQ(Glow(*built.renderer), 1.0f);
    EXPECT_TRUE(built.prop->particleSystem->isPlaying());
    EXPECT_FALSE(built.body->isKinematic);
    EXPECT_GT(built.body->velocity.z, 0.0f) << "pushed away from the player";
    // Without gravity the speed comes from pushes alone, so the later comparison cannot pass just
    // because the body fell for a while.
    built.body->useGravity = false;
    const engine::Vector3 push = built.body->velocity;

    Advance(1.5f);
    const float halfway = built.floating->position().y;
    EXPECT_GT(halfway, 0.0f);
    // The second bump lands in the middle of the three-second float. It adds speed to the body but
    // must not restart the float: 1.5 + 1.6 = 3.1 seconds ends the first one, while a restarted
    // one would last until 4.5.
    built.prop->Activate(player);
    EXPECT_GT(engine::Magnitude(built.body->velocity), engine::Magnitude(push)) << "pushed again";
    Advance(1.6f);
    EXPECT_FALSE(built.floating->gameObject().activeSelf()) << "gone after its three seconds, not restarted";
    // The object stays hidden for about five seconds, then returns to its place under the prop,
    // and only then does the prop stop counting as moving.
    Advance(5.1f);
    EXPECT_TRUE(built.floating->gameObject().activeSelf());
    EXPECT_EQ(built.floating->localPosition(), engine::Vector3(0.0f));
    EXPECT_FALSE(built.prop->currentlyMoving);

    // Setup also has to undo the pushes, which moved the body, so velocity, glow and position are
    // all compared with their starting values.
    built.prop->Setup();
    Frame();
    EXPECT_EQ(built.body->velocity, engine::Vector3(0.0f));
    EXPECT_EQ(Glow(*built.renderer), 0.25f);
    EXPECT_EQ(built.prop->transform().position(), engine::Vector3(0.0f, 0.0f, 5.0f));
}

TEST_F(KnockableProp, APropWithNothingSetTakesABumpQuietly) {
    // No renderer, body, particles or floating object is assigned, so each call below has to cope
    // with every reference being empty.
    auto& prop = engine::GameObject::Create("Bare").AddComponent<OfficeProp>();
    Frame();
    prop.Activate(Bumper());
    prop.Reactivate();
    prop.Setup();
    Frame();
    EXPECT_FALSE(prop.currentlyMoving);
}

TEST_F(OfficeCrowd, ARandomMaterialIsOneOfTheListAtEveryEnable) {
    auto& holder = engine::GameObject::Create("Holder");
    // Inactive from the start, so the picker is first enabled when its list is already full.
    holder.SetActive(false);
    engine::MeshRenderer& renderer = AddShape("Look", holder.transform(), engine::MeshKind::Box, {}, engine::Vector3(1.0f), {});
    auto& picker = renderer.gameObject().AddComponent<RandomMaterialFromList>();
    for (const char* color : {"Red", "Green", "Blue"})
        picker.materials.push_back(NewMaterial(color, engine::Color(0.5f, 0.5f, 0.5f, 1.0f)));
    std::set<std::string> seen;
    // Thirty enables make a missing colour unlikely: with even picks, about 3 * (2/3)^30, or one
    // chance in 64,000, and the fixed seed keeps the outcome the same each run.
    for (int i = 0; i < 30; ++i) {
        holder.SetActive(true);
        ASSERT_TRUE(renderer.sharedMaterial());
        seen.insert(renderer.sharedMaterial()->name());
        holder.SetActive(false);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Red", "Green", "Blue"}));
}

TEST_F(OfficeCrowd, ASliceThatCannotBeMadeLeavesTheObjectWhole) {
    auto& object = engine::GameObject::Create("Desk");
    auto& collider = object.AddComponent<engine::BoxCollider>();
    engine::MeshRenderer& renderer = AddShape("Look", object.transform(), engine::MeshKind::Box, {}, engine::Vector3(1.0f), {});
    SliceManager::SliceObjects(collider, {}, {0.0f, 1.0f, 0.0f});
    EXPECT_TRUE(renderer.enabled()) << "the look stays: its renderer is on a child, not the collider's object";
    auto& cut = engine::GameObject::Create("Cut");
    auto& whole = cut.AddComponent<engine::MeshRenderer>();
    // Here the renderer does share the collider's object, but it was given no mesh to cut. The
    // slicer must then neither hide the original nor leave pieces under it.
    SliceManager::SliceObjects(cut.AddComponent<engine::BoxCollider>(), {}, {0.0f, 1.0f, 0.0f});
    EXPECT_TRUE(whole.enabled()) << "no hull: nothing cut, nothing hidden";
    EXPECT_EQ(cut.transform().childCount(), 0);
}

}  // namespace
