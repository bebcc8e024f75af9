// Trigger contacts: enter, stay and exit per fixed step, and how deactivation,
// disabling and destruction end them.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

struct Contact {
    std::string what;  // "enter zone", "stay player"...
    long step;
    bool operator==(const Contact&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Contact& c) { return out << c.what << "@" << c.step; }

long CurrentStep() { return std::lround(Time::fixedTime() / Time::fixedDeltaTime()); }

// Writes each trigger callback with the other object's name and the step.
struct Recorder : Behaviour {
    explicit Recorder(std::vector<Contact>& log) : log(log) {}
    void OnTriggerEnter(Collider& other) override { log.push_back({"enter " + other.GetName(), CurrentStep()}); }
    void OnTriggerStay(Collider& other) override { log.push_back({"stay " + other.GetName(), CurrentStep()}); }
    void OnTriggerExit(Collider& other) override { log.push_back({"exit " + other.GetName(), CurrentStep()}); }
    std::vector<Contact>& log;
};

// The logs outlive the engine: tearing the scene down destroys the zone
// before the player, and the player hears that exit too.
struct TriggerLogs {
    std::vector<Contact> zoneLog;
    std::vector<Contact> playerLog;
    std::vector<Contact> feetLog;
};

class PhysicsTriggerTest : public TriggerLogs, public EngineTest {
protected:
    // One frame of exactly one fixed step, on whichever engine is current.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) Engine::Current().Tick(Time::fixedDeltaTime());
    }

    // A trigger box of size 2 at the origin, without a body.
    BoxCollider& Zone(const char* name = "zone", Vector3 position = {0, 0, 0}) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(position);
        auto& box = go.AddComponent<BoxCollider>();
        box.SetSize({2, 2, 2});
        box.SetIsTrigger(true);
        go.AddComponent<Recorder>(zoneLog);
        return box;
    }
    // A kinematic ball well away from the zone.
    Rigidbody& Player() {
        GameObject& go = GameObject::Create("player");
        go.transform().SetPosition({-10, 0, 0});
        go.AddComponent<SphereCollider>();
        go.AddComponent<Recorder>(playerLog);
        auto& body = go.AddComponent<Rigidbody>();
        body.isKinematic = true;
        return body;
    }
};

TEST_F(PhysicsTriggerTest, EnterThenStayEachStepThenExitOnTheStepAfterLeaving) {
    Zone();
    Rigidbody& player = Player();
    Step(2);
    player.MovePosition({0, 0, 0});  // seen at step 3
    Step(3);
    player.MovePosition({10, 0, 0});  // gone at step 6
    Step(2);
    const std::vector<Contact> expected = {{"enter player", 3}, {"stay player", 4}, {"stay player", 5},
                                           {"exit player", 6}};
    EXPECT_EQ(zoneLog, expected);
    const std::vector<Contact> mirrored = {{"enter zone", 3}, {"stay zone", 4}, {"stay zone", 5}, {"exit zone", 6}};
    EXPECT_EQ(playerLog, mirrored);
}

TEST_F(PhysicsTriggerTest, MovingTheTransformIsSeenAtTheNextStep) {
    Zone();
    Rigidbody& player = Player();
    Step();
    player.transform().SetPosition({0.9f, 0.9f, 0.9f});  // the ball's edge just inside the box's corner
    EXPECT_TRUE(zoneLog.empty());
    Step();
    EXPECT_EQ(zoneLog, (std::vector<Contact>{{"enter player", 2}}));
}

enum class Ending { Deactivate, DisableCollider, Destroy, DestroyImmediate };

TEST_F(PhysicsTriggerTest, TheSideThatStaysHearsTheExitWhenTheZoneGoes) {
    struct Case {
        const char* name;
        Ending ending;
        std::vector<Contact> player;  // the player is inside from step 1; the zone goes after step 2
    };
    const Case cases[] = {
        {"deactivated", Ending::Deactivate, {{"enter zone", 1}, {"stay zone", 2}, {"exit zone", 3}}},
        {"collider disabled", Ending::DisableCollider, {{"enter zone", 1}, {"stay zone", 2}, {"exit zone", 3}}},
        // Destruction ends the contact at once, while the collider is still
        // there to pass: at the end of the frame that runs step 3 ...
        {"destroyed", Ending::Destroy, {{"enter zone", 1}, {"stay zone", 2}, {"stay zone", 3}, {"exit zone", 3}}},
        // ... or before the next step.
        {"destroyed at once", Ending::DestroyImmediate, {{"enter zone", 1}, {"stay zone", 2}, {"exit zone", 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine fresh;
        zoneLog.clear();
        playerLog.clear();
        BoxCollider& zone = Zone();
        Rigidbody& player = Player();
        player.transform().SetPosition({0, 0, 0});
        Step(2);
        switch (c.ending) {
        case Ending::Deactivate: zone.gameObject().SetActive(false); break;
        case Ending::DisableCollider: zone.SetEnabled(false); break;
        case Ending::Destroy: Destroy(zone.gameObject()); break;
        case Ending::DestroyImmediate: DestroyImmediate(zone.gameObject()); break;
        }
        Step(3);
        EXPECT_EQ(playerLog, c.player);
        if (c.ending == Ending::DisableCollider) {
            // Its object is still active, so its own behaviours hear it too.
            EXPECT_EQ(zoneLog.back(), (Contact{"exit player", 3}));
        } else {
            // The zone's own behaviours went with it and hear no exit.
            EXPECT_EQ(zoneLog.size(), c.player.size() - 1);
        }
    }
}

TEST_F(PhysicsTriggerTest, ContactsNeedABodyAndCollidingLayers) {
    Zone();
    GameObject& still = GameObject::Create("still");
    still.AddComponent<SphereCollider>();
    still.AddComponent<Recorder>(playerLog);
    Step(2);
    EXPECT_TRUE(zoneLog.empty());
    EXPECT_TRUE(playerLog.empty());

    still.SetLayer(8);
    Physics::IgnoreLayerCollision(0, 8);
    auto& body = still.AddComponent<Rigidbody>();
    body.isKinematic = true;
    Step();
    EXPECT_TRUE(zoneLog.empty());
    Physics::IgnoreLayerCollision(0, 8, false);
    Step();
    EXPECT_EQ(zoneLog, (std::vector<Contact>{{"enter still", 4}}));
    // Losing the body ends the contact like leaving would.
    DestroyImmediate(body);
    Step();
    EXPECT_EQ(zoneLog.back(), (Contact{"exit still", 5}));
}

TEST_F(PhysicsTriggerTest, AColliderOnAChildAlsoTellsItsBodysObject) {
    Zone();
    GameObject& player = GameObject::Create("player");
    player.AddComponent<Rigidbody>().isKinematic = true;
    player.AddComponent<Recorder>(playerLog);
    GameObject& feet = GameObject::Create("feet", &player.transform());
    feet.AddComponent<SphereCollider>();
    feet.AddComponent<Recorder>(feetLog);
    Step();
    EXPECT_EQ(feetLog, (std::vector<Contact>{{"enter zone", 1}}));
    EXPECT_EQ(playerLog, (std::vector<Contact>{{"enter zone", 1}}));
    EXPECT_EQ(zoneLog, (std::vector<Contact>{{"enter feet", 1}}));
}

TEST_F(PhysicsTriggerTest, ContactsGoOutInCreationOrder) {
    Zone("b", {0.5f, 0, 0});
    Zone("a", {-0.5f, 0, 0});
    Player().transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(playerLog, (std::vector<Contact>{{"enter b", 1}, {"enter a", 1}}));
}

// A coin that the player collects: it destroys itself on contact.
struct Coin : Behaviour {
    bool immediate = false;
    void OnTriggerEnter(Collider&) override {
        if (immediate) DestroyImmediate(gameObject());
        else Destroy(gameObject());
    }
};

TEST_F(PhysicsTriggerTest, ACallbackMayDestroyEitherSide) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "at once" : "at the end of the frame");
        Engine fresh;
        playerLog.clear();
        GameObject& coin = GameObject::Create("coin");
        auto& box = coin.AddComponent<BoxCollider>();
        box.SetIsTrigger(true);
        coin.AddComponent<Coin>().immediate = immediate;
        Ref<GameObject> coinRef(coin);
        Player().transform().SetPosition({0, 0, 0});
        Step(2);
        EXPECT_FALSE(coinRef);
        // Told of the coin only if it was still there when its turn came; told
        // it left whenever it was told it entered.
        if (immediate) {
            EXPECT_TRUE(playerLog.empty());
        } else {
            EXPECT_EQ(playerLog, (std::vector<Contact>{{"enter coin", 1}, {"exit coin", 1}}));
        }
    }
}

struct Deactivator : Behaviour {
    void OnTriggerEnter(Collider& other) override { other.gameObject().SetActive(false); }
};

TEST_F(PhysicsTriggerTest, ACallbackMayDeactivateTheOtherSide) {
    BoxCollider& zone = Zone();
    zone.gameObject().AddComponent<Deactivator>();
    Rigidbody& player = Player();
    player.transform().SetPosition({0, 0, 0});
    Step(2);
    // The player was switched off before its turn: it hears nothing; the zone
    // sees the contact end at the next step.
    EXPECT_TRUE(playerLog.empty());
    EXPECT_EQ(zoneLog, (std::vector<Contact>{{"enter player", 1}, {"exit player", 2}}));
}

// Who hears a contact is found once and kept until the hierarchy changes;
// each change below, made while the player stays in the zone, must show at
// the next step.
TEST_F(PhysicsTriggerTest, ListenersFollowChangesOfComponentsAndParentsMidContact) {
    struct Case {
        const char* name;
        std::function<void(GameObject& zone, GameObject& feet, GameObject& other)> change;
        std::vector<Contact> zoneLater;   // the zone's second recorder
        std::vector<Contact> otherLater;  // the second body's object
        std::vector<Contact> playerLater;
    };
    std::vector<Contact> second;
    const Case kCases[] = {
        {"a listener added to the zone",
         [&](GameObject& zone, GameObject&, GameObject&) { zone.AddComponent<Recorder>(second); },
         {{"stay feet", 3}}, {}, {{"stay zone", 3}}},
        {"the feet moved under another body",
         [](GameObject&, GameObject& feet, GameObject& other) { feet.transform().SetParent(&other.transform()); },
         {}, {{"stay zone", 3}}, {}},
        {"the player's listener destroyed",
         [](GameObject&, GameObject& feet, GameObject&) {
             DestroyImmediate(*feet.transform().parent()->gameObject().GetComponent<Recorder>());
         },
         {}, {}, {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<Contact> otherLog;  // outlives the engine, which tells it of the last exit
        Engine fresh;
        zoneLog.clear();
        playerLog.clear();
        feetLog.clear();
        second.clear();
        GameObject& zone = Zone().gameObject();
        GameObject& player = GameObject::Create("player");
        player.AddComponent<Rigidbody>().isKinematic = true;
        player.AddComponent<Recorder>(playerLog);
        GameObject& other = GameObject::Create("other");
        other.AddComponent<Rigidbody>().isKinematic = true;
        other.AddComponent<Recorder>(otherLog);
        GameObject& feet = GameObject::Create("feet", &player.transform());
        feet.AddComponent<SphereCollider>();
        Step(2);
        playerLog.clear();
        c.change(zone, feet, other);
        Step();
        EXPECT_EQ(second, c.zoneLater);
        EXPECT_EQ(otherLog, c.otherLater);
        EXPECT_EQ(playerLog, c.playerLater);
    }
}

// A behaviour that listens to one callback only still hears it, however
// often the others went unheard.
struct ExitOnly : Behaviour {
    explicit ExitOnly(std::vector<Contact>& log) : log(log) {}
    void OnTriggerExit(Collider& other) override { log.push_back({"exit " + other.GetName(), CurrentStep()}); }
    std::vector<Contact>& log;
};

TEST_F(PhysicsTriggerTest, ABehaviourHearsTheCallbacksItOverridesAfterManyItDoesNot) {
    BoxCollider& zone = Zone();
    std::vector<Contact> exits;
    zone.gameObject().AddComponent<ExitOnly>(exits);
    Rigidbody& player = Player();
    player.MovePosition({0, 0, 0});
    Step(4);
    player.MovePosition({10, 0, 0});
    Step();
    player.MovePosition({0, 0, 0});
    Step(2);
    player.MovePosition({10, 0, 0});
    Step();
    EXPECT_EQ(exits, (std::vector<Contact>{{"exit player", 5}, {"exit player", 8}}));
    EXPECT_EQ(zoneLog.size(), 8u);  // the recorder beside it heard everything
}

}  // namespace
