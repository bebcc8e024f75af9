// The avatar model on the player, the player's vehicle, the elevator
// operator and the seller.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events_manager.h"
#include "core/update_manager.h"
#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "floor/characters/character_elevator.h"
#include "floor/characters/seller.h"
#include "floor/economy/upgrade_list.h"
#include "floor/items/floor_templates.h"
#include "floor/items/physical_currency_manager.h"
#include "floor/player/character.h"
#include "floor/player/player_animator.h"
#include "floor/player/player_manager.h"
#include "floor/player/segway_model.h"
#include "flow/game_director.h"
#include "flow/player_director.h"
#include "support/engine_fixture.h"

namespace {

using game::CoinType;

// Order matters here. The speed test fills the vehicle's list in this order, and the speed counts
// bought entries from the front, stopping at the first one not bought.
constexpr const char* kSpeedIds[3] = {"da8c1cee-4b18-4179-9e87-85465ef4afbc", "0ca23f97-6a02-4aba-ba9b-6e96cf8af853",
                                      "058bf967-e56e-404f-b742-c3c1e42a764b"};
// Serves as the vehicle's own purchase, which makes it appear, and in the speed test also as the
// fourth and last speed entry.
constexpr const char* kOtherId = "64d50162-bae7-49ca-a81b-dc14524a6386";

// One idle state is enough, because the tests read parameters and never look at a pose. The
// parameters are the ones the tests set or read: "running" for walking and the vehicle's effects,
// "working" for the operator, "speed" for the vehicle.
engine::AnimatorController Controller() {
    engine::AnimatorController controller;
    controller.AddBool("running").AddBool("working").AddInt("speed");
    controller.AddLayer("Base Layer", 1.0f).AddState("Idle");
    return controller;
}

class CharacterTest : public testing_support::EngineTest {
protected:
    // The templates are registered here so that the tests can instantiate floor objects by path.
    // The events are reached through static calls, so they are cleared both here and in TearDown;
    // otherwise a listener left by one test could answer in the next.
    void SetUp() override {
        game::EventsManager::ResetAllForTests();
        game::RegisterFloorTemplates();
        engine::GameObject::Create("Ticks").AddComponent<game::UpdateManager>();
        auto& managers = engine::GameObject::Create("Managers");
        playerDirector = &managers.AddComponent<game::PlayerDirector>();
        managers.AddComponent<game::GameDirector>();
    }
    void TearDown() override { game::EventsManager::ResetAllForTests(); }

    // Replaces the whole record list, so an id left out has no record at all, which is a different
    // case from a record marked false. The component picks the change up on a later frame, so
    // callers run Frame before checking.
    void Buy(const std::vector<std::pair<const char*, bool>>& records) {
        auto& list = playerDirector->shopUpgradesData.shopUpgrades;
        list.clear();
        for (const auto& [id, bought] : records) list.push_back({id, bought});
    }

    // Belongs to the "Managers" object and is only borrowed here. It is null until SetUp has run.
    game::PlayerDirector* playerDirector = nullptr;
};

// The carried stack starts as a child of the player and has to move onto the backpack of each new
// avatar, which puts it under an object that the next set-up throws away. The test checks that it
// survives this with its contents intact.
TEST_F(CharacterTest, RepeatedSetUpKeepsTheZefBodyAndReanchorsTheStack) {
    auto& body = engine::GameObject::Create("Player");
    auto& stackObject = engine::GameObject::Create("Carried", &body.transform());
    auto& stack = stackObject.AddComponent<game::PhysicalCurrencyManager>();
    stack.currencyPositions.emplace_back(&engine::GameObject::Create("Slot", &stackObject.transform()).transform());
    auto& player = body.AddComponent<game::PlayerManager>();
    player.physicalCurrencyManager = &stack;
    // The stack must show these two after every set-up. If a set-up added the inventory to what
    // was already there, the rounds would read 2, 4 and 6.
    playerDirector->currentCharacter().characterInventory = {{CoinType::IceCream, 2}};
    auto& spawn = engine::GameObject::Create("Spawn");

    // Filled in the first round only. The reference turns false once its avatar is destroyed, so
    // the later rounds use it to tell that the old model is gone.
    engine::Ref<game::Character> first;
    for (int setUp = 0; setUp < 3; ++setUp) {
        SCOPED_TRACE(testing::Message() << "set-up " << setUp);
        player.Setup(spawn.transform(), "You", true);
        Frame();
        auto model = player.model();
        ASSERT_TRUE(model);
        if (setUp == 0) first = model;
        // The avatar goes with each set-up, the stack never does.
        EXPECT_EQ(static_cast<bool>(first), setUp == 0);
        ASSERT_TRUE(player.physicalCurrencyManager);
        EXPECT_EQ(stack.AmountOf(CoinType::IceCream), 2);
        // Setup on the same model has to be repeatable: a second call must not swap the bodies,
        // shift the stack or leave the player's animator pointing elsewhere.
        for (int again = 0; again < 2; ++again) {
            model->Setup();
            // The shown body must be active through all its parents, whereas the hidden one must
            // be switched off itself, whatever its parents do.
            EXPECT_TRUE(model->zefAnimator->gameObject().activeInHierarchy());
            EXPECT_FALSE(model->nubboAnimator->gameObject().activeSelf());
            EXPECT_EQ(stack.transform().parent(), model->zefBackpack.TryGet());
            EXPECT_EQ(stack.transform().localPosition(), game::Character::kBackpackLocalPosition);
            EXPECT_EQ(player.playerAnimator->_animator, model->zefAnimator);
        }
    }
    // A null backpack changes nothing.
    auto model = player.model();
    model->SetBackpack(nullptr);
    EXPECT_EQ(stack.transform().parent(), model->zefBackpack.TryGet());
}

TEST_F(CharacterTest, MoveWalksTheBodyThereAnimated) {
    engine::GameObject* made = engine::Instantiate(game::kMainCharacterPath, nullptr);
    ASSERT_NE(made, nullptr);
    auto& character = *made->GetComponent<game::Character>();
    // Move only builds the sequence. The three frames before Play show that nothing starts by
    // itself.
    engine::Sequence walk = character.Move({4.0f, 0.0f, 0.0f}, 1.0f);
    Frame(3);
    EXPECT_EQ(character.transform().position(), engine::Vector3(0.0f));  // not started
    walk.Play();
    Frame(10);
    EXPECT_TRUE(character.GetAnimator()->GetBool("running"));
    // Together with the ten frames already played this outlasts the one-second walk, so the body
    // must be exactly at its target and the running flag cleared again.
    Advance(1.2f);
    EXPECT_EQ(character.transform().position(), engine::Vector3(4.0f, 0.0f, 0.0f));
    EXPECT_FALSE(character.GetAnimator()->GetBool("running"));
}

TEST_F(CharacterTest, TheVehicleSpeedCountsLeadingBoughtUpgrades) {
    auto catalogue = game::UpgradeList::Instance();
    auto& object = engine::GameObject::Create("Segway");
    // Kept inactive until every field is filled, so that whatever the component does on activation
    // finds its animator and upgrade lists in place.
    object.SetActive(false);
    auto& segway = object.AddComponent<game::SegwayModel>();
    for (const char* id : {kSpeedIds[0], kSpeedIds[1], kSpeedIds[2], kOtherId})
        segway.speedUpgrades.push_back(catalogue->GetUpgradeWithId(id));
    segway.speedUpgrade = catalogue->GetUpgradeWithId(kOtherId);
    auto& bodyObject = engine::GameObject::Create("Body");
    auto& animator = bodyObject.AddComponent<engine::Animator>();
    animator.SetController(Controller());
    segway.animator = &animator;
    object.SetActive(true);
    struct Case {
        std::vector<std::pair<const char*, bool>> records;
        int32_t speed;
    };
    // The second case gives 0 although an upgrade is bought, because the first in the list is not.
    // The third gives 2: the count stops at the third entry, so the bought fourth one is ignored,
    // where a plain count of bought records would give 3.
    const Case cases[] = {
        {{}, 0},
        {{{kSpeedIds[0], false}, {kSpeedIds[1], true}}, 0},
        {{{kSpeedIds[0], true}, {kSpeedIds[1], true}, {kSpeedIds[2], false}, {kOtherId, true}}, 2},
        {{{kSpeedIds[0], true}, {kSpeedIds[1], true}, {kSpeedIds[2], true}, {kOtherId, true}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed);
        Buy(c.records);
        Frame();
        EXPECT_EQ(segway.GetMaxPurchased(), c.speed);
        // GetMaxPurchased computes the number on request; this checks that the frame also passed
        // it on to the animator.
        EXPECT_EQ(animator.GetInteger("speed"), c.speed);
    }
}

TEST_F(CharacterTest, TheVehicleShowsWhenBoughtAndItsEffectsWhileRunning) {
    auto catalogue = game::UpgradeList::Instance();
    auto& object = engine::GameObject::Create("Segway");
    object.SetActive(false);
    auto& segway = object.AddComponent<game::SegwayModel>();
    auto& vehicle = engine::GameObject::Create("Vehicle", &object.transform());
    segway.model = &vehicle;
    segway.meshRenderer = &vehicle.AddComponent<engine::SkinnedMeshRenderer>();
    // The effect hangs beside the vehicle, not under it, so hiding the vehicle does not switch it
    // off and its own flag has to be checked.
    auto& effect = engine::GameObject::Create("Sparks", &object.transform());
    segway.segwayVFXs.emplace_back(&effect.AddComponent<engine::ParticleSystem>());
    auto& bodyObject = engine::GameObject::Create("Body");
    auto& animator = bodyObject.AddComponent<engine::Animator>();
    animator.SetController(Controller());
    segway.animator = &animator;
    segway.offsetY = 0.4f;
    segway.speedUpgrade = catalogue->GetUpgradeWithId(kOtherId);
    object.SetActive(true);

    struct Case {
        bool bought, running;
        bool shown, effects;
    };
    // The cases share one set of objects and go from hidden to fully shown. Running without the
    // purchase must show nothing, and owning the vehicle while standing must show it without
    // effects.
    for (const Case c : {Case{false, true, false, false}, Case{true, false, true, false}, Case{true, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "bought " << c.bought << ", running " << c.running);
        Buy({{kOtherId, c.bought}});
        animator.SetBool("running", c.running);
        Frame();
        EXPECT_EQ(vehicle.activeSelf(), c.shown);
        EXPECT_EQ(segway.meshRenderer->enabled(), c.shown);
        EXPECT_EQ(effect.activeSelf(), c.effects);
    }
    // Checked after several frames, so an offset added again on each frame would have gone past
    // 0.4.
    EXPECT_FLOAT_EQ(bodyObject.transform().localPosition().y, 0.4f);
}

TEST_F(CharacterTest, AnUpgradeTheCatalogueLacksLeavesTheVehicleHiddenWithOneWarning) {
    game::ShopUpgrade stray;
    stray.id = "not-in-the-catalogue";
    auto& object = engine::GameObject::Create("Segway");
    object.SetActive(false);
    auto& segway = object.AddComponent<game::SegwayModel>();
    auto& vehicle = engine::GameObject::Create("Vehicle", &object.transform());
    segway.model = &vehicle;
    auto& bodyObject = engine::GameObject::Create("Body");
    auto& animator = bodyObject.AddComponent<engine::Animator>();
    animator.SetController(Controller());
    segway.animator = &animator;
    segway.speedUpgrade = &stray;
    // The known upgrade comes first, so the count reaches 1 before it meets the stray. With the
    // order reversed this test could not tell a stopped count from one that never began.
    segway.speedUpgrades = {game::UpgradeList::Instance()->GetUpgradeWithId(kSpeedIds[0]), &stray};
    object.SetActive(true);
    // Both are recorded as bought, so the vehicle can stay hidden only because the catalogue lacks
    // the stray, not because the purchase is missing.
    Buy({{stray.id.c_str(), true}, {kSpeedIds[0], true}});
    // Several frames are needed to show that the warning comes once and not on every update.
    Frame(5);
    EXPECT_FALSE(vehicle.activeSelf());
    EXPECT_EQ(animator.GetInteger("speed"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(CharacterTest, TheOperatorWorksOnlyWhileThePlayerIsBesideHim) {
    auto& operatorObject = engine::GameObject::Create("Operator");
    operatorObject.SetActive(false);
    auto& trigger = operatorObject.AddComponent<engine::BoxCollider>();
    // The operator stands at the origin. A body placed there is inside this box, and one 20 units
    // away is well outside it.
    trigger.SetSize({2.0f, 2.0f, 2.0f});
    trigger.SetIsTrigger(true);
    auto& elevator = operatorObject.AddComponent<game::CharacterElevator>();
    auto& bodyObject = engine::GameObject::Create("Vandu", &operatorObject.transform());
    auto& animator = bodyObject.AddComponent<engine::Animator>();
    animator.SetController(Controller());
    elevator.vanduAnimator = &animator;
    operatorObject.SetActive(true);
    EXPECT_EQ(elevator.GetAnimator(), elevator.vanduAnimator);

    auto& visitor = engine::GameObject::Create("Visitor");
    // Kinematic bodies stay where SetPosition puts them, as gravity and contacts do not move them.
    visitor.AddComponent<engine::Rigidbody>().isKinematic = true;
    visitor.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    auto& player = engine::GameObject::Create("Player");
    // The visitor has the same kind of body and collider, so the tag is what sets the player apart
    // for the operator.
    player.SetTag("Player");
    player.AddComponent<engine::Rigidbody>().isKinematic = true;
    player.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    struct Case {
        engine::Vector3 visitorAt, playerAt;
        bool working;
    };
    const engine::Vector3 away{20.0f, 0.0f, 0.0f};
    // The last case repeats the first after the player has been inside, so it also proves that the
    // flag is cleared when the player leaves, even with someone else taking the place.
    for (const Case& c : {Case{{0, 0, 0}, away, false}, Case{away, {0, 0, 0}, true}, Case{{0, 0, 0}, away, false}}) {
        visitor.transform().SetPosition(c.visitorAt);
        player.transform().SetPosition(c.playerAt);
        for (int i = 0; i < 2; ++i) engine.Tick(0.02f);
        EXPECT_EQ(animator.GetBool("working"), c.working);
    }
}

TEST_F(CharacterTest, TheSellerWavesWhenTheShopClosesWhileEnabled) {
    auto& object = engine::GameObject::Create("Seller");
    object.SetActive(false);
    auto& seller = object.AddComponent<game::Seller>();
    // The shared controller declares "working" as a bool. The seller fires it as a trigger, so
    // this test needs a controller of its own.
    engine::AnimatorController controller;
    controller.AddTrigger("working").AddLayer("Base Layer", 1.0f).AddState("Idle");
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetController(controller);
    seller.anim = &animator;
    object.SetActive(true);
    for (bool enabled : {true, false}) {
        // Nothing in this one-state controller consumes the trigger, so the first round leaves it
        // set. Without the reset the disabled round would read that leftover as a wave.
        animator.ResetTrigger("working");
        seller.SetEnabled(enabled);
        game::EventsManager::CastCloseShop();
        EXPECT_EQ(animator.GetBool("working"), enabled);
    }
}

}  // namespace
