/*
 * Checks the life of objects, behaviours and scenes: the order of callbacks, when destruction
 * takes effect, what scene loads keep, and how frame time is cut into steps. Most tests attach
 * Recorder behaviours, which append their id and callback name to one shared list, then run frames
 * and compare that list with the exact sequence expected. The fixture empties the list before each
 * test. Ref handles tell whether an object is still alive, since a plain reference can't be used
 * for that after destruction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Lives at file level so that behaviours can write to it without knowing the test they run in. It
// outlives a single test, so SetUp has to clear it.
std::vector<std::string> calls;

// Logs each callback as id.Name, so one list shows the order both within a behaviour and between
// several.
struct Recorder : Behaviour {
    explicit Recorder(std::string id) : id(std::move(id)) {}
    std::string id;
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

Recorder& AddRecorder(GameObject& go, std::string id) {
    return go.AddComponent<Recorder>(std::move(id));
}

// Counts before throwing, so the count shows that the behaviour is still called in the frames
// after its first exception.
struct Thrower : Behaviour {
    int updates = 0;
    void Update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
};

// Tests can clear the list again halfway to look at one phase by itself.
class ObjectTest : public EngineTest {
protected:
    void SetUp() override { calls.clear(); }
};

}  // namespace

TEST_F(ObjectTest, RefReadsEmptyAfterEndOfFrameDestructionAndThrowsOnUse) {
    GameObject& go = GameObject::Create("box");
    Ref<GameObject> ref(go);
    // A handle to a component empties along with its object, although just the object is passed to
    // Destroy.
    Ref<Recorder> comp(AddRecorder(go, "a"));
    Destroy(go);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_THROW(ref->name(), MissingReferenceError);
    EXPECT_THROW(comp->enabled(), MissingReferenceError);
    EXPECT_EQ(calls.back(), "a.OnDestroy");
}

TEST_F(ObjectTest, DelayedDestroyWaitsForGameTime) {
    GameObject& go = GameObject::Create("later");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5f);
    // Two steps on either side of the 0.5 s delay: 0.45 s is too early, 0.55 s in total is past
    // it.
    Advance(0.45f);
    EXPECT_TRUE(ref);
    Advance(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectTest, LifecycleRunsInOrderAndStartPrecedesFirstUpdate) {
    GameObject& go = GameObject::Create("go");
    AddRecorder(go, "a");
    // Awake and OnEnable run inside AddComponent when the object is active; Start waits for the
    // first frame and comes just before Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
    calls.clear();
    go.SetActive(false);
    // A frame passes while the object is inactive. The list below has no Update from it, and
    // waking again repeats neither Awake nor Start.
    Frame();
    go.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(ObjectTest, ActivationRunsParentBeforeChildAndAwakeOnlyOnce) {
    GameObject& parent = GameObject::Create("parent");
    // Deactivated before the child exists, so nothing can wake until the whole branch is switched
    // on, and then the parent's callbacks all come before the child's.
    parent.SetActive(false);
    GameObject& child = GameObject::Create("child", &parent.transform());
    AddRecorder(parent, "p");
    AddRecorder(child, "c");
    EXPECT_TRUE(calls.empty()) << "nothing wakes under an inactive parent";
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "c.Awake"), 1);
    // The child was created after the first deactivation, so just the second one counts for it.
    EXPECT_EQ(child.deactivationCount(), 1u);
}

TEST_F(ObjectTest, DisabledBehaviourAwakesButIsNotEnabledOrUpdated) {
    GameObject& go = GameObject::Create("go");
    go.SetActive(false);
    auto& r = AddRecorder(go, "a");
    // Disabled before its first activation: the object becoming active still brings Awake, while
    // OnEnable, Start and Update wait until the behaviour itself is enabled.
    r.SetEnabled(false);
    go.SetActive(true);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake"}));
    r.SetEnabled(true);
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(ObjectTest, AnExceptionInOneCallbackIsLoggedAndTheFrameGoesOn) {
    GameObject& go = GameObject::Create("go");
    auto& t = go.AddComponent<Thrower>();
    // Added after the thrower, so its updates show that an exception doesn't cut off the
    // behaviours that come later in the frame.
    AddRecorder(go, "after");
    Frame(2);
    EXPECT_EQ(t.updates, 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "after.Update"), 2);
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
}

TEST_F(ObjectTest, ChildrenGoWithTheirParentAndImmediateDestroyIsAtOnce) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    Ref<GameObject> childRef(child);
    DestroyImmediate(parent);
    // No frame runs in between: DestroyImmediate has taken the child with the parent by the time
    // it returns.
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(engine.scenes().GetActiveScene().GetRootGameObjects().empty());
}

TEST_F(ObjectTest, TransformKeepsWorldPoseWhenReparented) {
    GameObject& a = GameObject::Create("a");
    a.transform().SetPosition({1, 2, 3});
    a.transform().SetEulerAngles({0, 90, 0});
    GameObject& b = GameObject::Create("b");
    b.transform().SetPosition({1, 2, 4});
    // The second argument keeps the world pose, so the local position has to change: b stays at z
    // = 4 in the world and gets a local x of -1 under the turned parent.
    b.transform().SetParent(&a.transform(), true);
    EXPECT_NEAR(b.transform().position().z, 4.0f, 1e-5f);
    EXPECT_NEAR(b.transform().localPosition().x, -1.0f, 1e-5f) << "a faces +x, so b one step along +z lies to its left";
    EXPECT_NEAR(a.transform().forward().x, 1.0f, 1e-5f);
    EXPECT_EQ(a.transform().Find("b"), &b.transform());
    // b is already a child of a, so this would close a loop in the hierarchy and is refused.
    EXPECT_THROW(a.transform().SetParent(&b.transform()), std::invalid_argument);
}

TEST_F(ObjectTest, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
    GameObject& a = GameObject::Create("a");
    AddRecorder(a, "a");
    GameObject& b = GameObject::Create("b");
    AddRecorder(b, "b");
    b.SetActive(false);
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
    // Passing true includes objects that are inactive, such as b.
    auto all = FindObjectsOfType<Recorder>(true);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->id, "a") << "creation order";
}

TEST_F(ObjectTest, WakeBatchWakesAWholeTreeAfterItIsWired) {
    struct Reader : Behaviour {
        Ref<Recorder> sibling;
        bool sawSibling = false;
        void Awake() override { sawSibling = GetComponent<Recorder>() != nullptr; }
    };
    Reader* reader = nullptr;
    {
        // While the batch is in scope, added components don't wake; leaving the scope wakes them.
        // Without it, the reader's Awake would run inside its own AddComponent, before the sibling
        // exists, and find nothing.
        WakeBatch batch;
        GameObject& go = GameObject::Create("tree");
        reader = &go.AddComponent<Reader>();
        AddRecorder(go, "late");
        EXPECT_TRUE(calls.empty());
    }
    EXPECT_TRUE(reader->sawSibling);
    EXPECT_EQ(calls.front(), "late.Awake");
}

TEST_F(ObjectTest, AdditiveLoadHoldsAtNinetyPercentUntilActivationIsReleased) {
    engine.scenes().Register("level", [](Scene& scene) { AddRecorder(scene.CreateGameObject("root"), "lvl"); });
    auto op = engine.scenes().LoadSceneAsync("level", LoadSceneMode::Additive);
    // Has to be set before the first frame, or the load could activate the scene straight away.
    op->allowSceneActivation = false;
    Frame(10);
    // Progress stops at 0.9 for as long as activation is held back, however many frames pass. A
    // caller that waits for 1.0 before releasing it would wait forever.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(calls.empty()) << "held back: nothing in the scene has woken";
    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(calls.front(), "lvl.Awake");
    ASSERT_NE(engine.scenes().GetSceneByName("level"), nullptr);

    auto unload = engine.scenes().UnloadSceneAsync("level");
    Frame();
    // Unloading finishes within one frame, and the behaviours in the scene get their OnDestroy on
    // the way.
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(engine.scenes().GetSceneByName("level"), nullptr);
    EXPECT_EQ(calls.back(), "lvl.OnDestroy");
}

TEST_F(ObjectTest, PersistentObjectsSurviveASingleLoad) {
    engine.scenes().Register("next", [](Scene& scene) { scene.CreateGameObject("fresh"); });
    GameObject& kept = GameObject::Create("kept");
    GameObject& dropped = GameObject::Create("dropped");
    Ref<GameObject> keptRef(kept), droppedRef(dropped);
    DontDestroyOnLoad(kept);
    engine.scenes().LoadScene("next");
    // The single load replaces the active scene before it returns, so the handles can be read
    // without running a frame.
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(droppedRef);
    EXPECT_EQ(engine.scenes().GetActiveScene().name(), "next");
}

TEST_F(ObjectTest, QuitReachesEveryAwakeBehaviour) {
    struct Quitter : Behaviour {
        bool quit = false;
        // Records the flag as seen from inside the callback, which shows that isQuitting is
        // already set when behaviours are told.
        void OnApplicationQuit() override { quit = Application::isQuitting(); }
    };
    auto& q = GameObject::Create("q").AddComponent<Quitter>();
    Application::Quit();
    EXPECT_TRUE(q.quit);
    EXPECT_TRUE(Application::quitRequested());
}

// Uses TEST rather than the fixture because it makes its own engines and sets the exact length of
// each tick.
TEST(FrameTime, DeltaIsClampedScaledAndFixedStepsFollowTheAccumulator) {
    Engine engine;
    engine.Tick(1.0f);
    // A tick of a whole second is cut to a third of one. Scaling then works on the tick's length:
    // 0.1 s at a scale of 0.5 gives 0.05 s.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    Time::SetTimeScale(0.5f);
    engine.Tick(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_EQ(Time::frameCount(), 2);

    // Made while the first engine is still alive. The static calls below reach this one, and it
    // starts with a time scale of its own: at 0.5 the count would be about half.
    Engine fresh;
    struct Counter : Behaviour {
        int steps = 0;
        float seen = 0;
        void FixedUpdate() override {
            ++steps;
            // Inside FixedUpdate, deltaTime reads the fixed step of 0.02 s, not the frame's 1/60
            // s. One second divided by 0.02 gives the 50 steps expected below.
            seen = Time::deltaTime();
        }
    };
    auto& c = GameObject::Create("c").AddComponent<Counter>();
    fresh.RunFrames(60);  // one second of 1/60 s frames
    EXPECT_EQ(c.steps, 50);
    EXPECT_FLOAT_EQ(c.seen, 0.02f);
}

TEST_F(ObjectTest, ASceneWakesInHierarchyOrderWithItsBuildersObjects) {
    // The builder creates a, c, b and adds recorders in the order c, a, b, so neither order could
    // pass for the hierarchy order a, b, c that is expected. Nothing wakes until the builder is
    // done.
    engine.scenes().Register("game", [](Scene& scene) {
        GameObject& a = scene.CreateGameObject("a");
        GameObject& c = GameObject::Create("c");  // no parent: lands in the scene being built
        AddRecorder(c, "c");
        AddRecorder(a, "a");
        AddRecorder(GameObject::Create("b", &a.transform()), "b");
    });
    Scene& scene = engine.scenes().LoadScene("game");
    std::vector<std::string> awakes;
    for (const auto& call : calls)
        if (call.ends_with(".Awake")) awakes.push_back(call);
    EXPECT_EQ(awakes, (std::vector<std::string>{"a.Awake", "b.Awake", "c.Awake"}));
    // b hangs under a, so just a and c are roots.
    EXPECT_EQ(scene.GetRootGameObjects().size(), 2u);
    EXPECT_EQ(engine.scenes().GetSceneByName("Untitled"), nullptr) << "a single load replaces the other scenes";
}

TEST_F(ObjectTest, LoadingAnUnknownSceneFailsClearly) {
    auto op = engine.scenes().LoadSceneAsync("nowhere");
    // The asynchronous load reports failure through its operation, which is done at once, so code
    // waiting for isDone won't hang. The direct call has no operation to return and throws.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_TRUE(log.Contains("nowhere", LogLevel::Error));
    EXPECT_THROW(engine.scenes().LoadScene("nowhere"), std::invalid_argument);
}

TEST_F(ObjectTest, DestroyingFromCallbacksIsSafe) {
    // Destroys its own object while its Update is still running.
    struct SelfDestruct : Behaviour {
        void Update() override { DestroyImmediate(gameObject()); }
    };
    // Destroys another object from OnDestroy, and does nothing if that object is already gone.
    struct Chain : Behaviour {
        Ref<GameObject> other;
        void OnDestroy() override {
            if (other) DestroyImmediate(*other);
        }
    };
    GameObject& a = GameObject::Create("a");
    a.AddComponent<SelfDestruct>();
    GameObject& b = GameObject::Create("b");
    GameObject& c = GameObject::Create("c", &b.transform());
    GameObject& d = GameObject::Create("d");
    b.AddComponent<Chain>().other = &d;
    c.AddComponent<Chain>().other = &b;  // a child asking for its own parent while the parent goes
    Ref<GameObject> ra(a), rb(b), rc(c), rd(d);
    Frame();
    EXPECT_FALSE(ra);
    // Destroying b sets off the chain: its own OnDestroy takes d along, while its child c asks
    // again for b, which is already being destroyed. That second request must neither recurse nor
    // stop the rest.
    Destroy(b);
    Frame();
    EXPECT_FALSE(rb);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rd);
}

namespace {

// Overrides one tick each; the frame notes the others as idle.
struct UpdateOnly : Behaviour {
    // These behaviours log bare names without an id, as the test below uses one of each.
    void Update() override { calls.push_back("Update"); }
};
struct FixedOnly : Behaviour {
    void FixedUpdate() override { calls.push_back("FixedUpdate"); }
};
struct LateOnly : Behaviour {
    void LateUpdate() override { calls.push_back("LateUpdate"); }
};
// Overrides callbacks but no tick, so after its Start no frame has anything to call on it.
struct TicksNowhere : Behaviour {
    void Start() override { calls.push_back("Start"); }
    void OnEnable() override { calls.push_back("OnEnable"); }
};

}  // namespace

// Behaviours that tick nowhere leave the frame's list, those that tick
// somewhere keep ticking there in order, through disabling and enabling.
TEST_F(ObjectTest, TicksReachOnlyWhatOverridesThemAndKeepTheirOrder) {
    GameObject& go = GameObject::Create("go");
    auto& nowhere = go.AddComponent<TicksNowhere>();
    // Added in the reverse of the order in which a frame runs them, so the expected FixedUpdate,
    // Update, LateUpdate must come from the frame's phases.
    auto& late = go.AddComponent<LateOnly>();
    auto& update = go.AddComponent<UpdateOnly>();
    auto& fixed = go.AddComponent<FixedOnly>();
    const auto step = [this] {
        // Clearing first drops the OnEnable logged by adding or reactivating, so the list holds
        // just what the tick itself calls.
        calls.clear();
        engine.Tick(engine.time().fixedDeltaTime);  // one fixed step a frame
    };
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"Start", "FixedUpdate", "Update", "LateUpdate"}));
    for (int round = 0; round < 3; ++round) {
        // Switching the object off and on takes its behaviours out of the tick lists and puts them
        // back. Three rounds would show a duplicate or a lost entry building up; Start doesn't
        // come again.
        go.SetActive(false);
        go.SetActive(true);
        step();
        EXPECT_EQ(calls, (std::vector<std::string>{"FixedUpdate", "Update", "LateUpdate"})) << round;
    }
    // Asked after frames have run, since it is the frame that notes which ticks a behaviour
    // doesn't override.
    EXPECT_FALSE(nowhere.Ticks(Behaviour::kUpdateTick));
    EXPECT_FALSE(nowhere.Ticks(Behaviour::kFixedUpdateTick));
    EXPECT_FALSE(nowhere.Ticks(Behaviour::kLateUpdateTick));
    EXPECT_TRUE(update.Ticks(Behaviour::kUpdateTick));
    EXPECT_FALSE(update.Ticks(Behaviour::kLateUpdateTick));
    EXPECT_TRUE(late.Ticks(Behaviour::kLateUpdateTick));
    EXPECT_TRUE(fixed.Ticks(Behaviour::kFixedUpdateTick));

    // Destroying one that ticks mid-list leaves the others' order whole.
    DestroyNow(update);
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"FixedUpdate", "LateUpdate"}));
}
