/*
 * Exercises the singleton base's lazy lookup, its handling of duplicates, persistence and
 * quitting, and then two scene guards and the destroy helpers. The cases create managers in the
 * fixture's engine, read them through Instance() and let Frame() carry out deferred destruction
 * before looking at what is left. Warnings and notices are checked through the fixture's log. The
 * quitting flag and the id held by ItCanOnlyBeOne outlive a single case, so TearDown puts both
 * back.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/destroy_me_if_exist.h"
#include "core/it_can_only_be_one.h"
#include "core/singleton.h"
#include "core/utils.h"
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "support/engine_fixture.h"

using namespace game;
using testing_support::EngineTest;

namespace {

struct ColorManager : Singleton<ColorManager> {
    // Counts wakings, so a value of 0 shows that a duplicate was removed before OnAwake ran.
    int awakes = 0;
    void OnAwake() override { ++awakes; }
};
struct CameraManager : Singleton<CameraManager> {};

class SingletonTest : public EngineTest {
protected:
    void TearDown() override {
        // The quit case leaves the quitting flag set, and while it is set Instance() gives
        // nothing. The id below stays taken after its object is gone, so a later first copy would
        // be destroyed as a duplicate.
        SingletonBase::ResetQuittingForTests();
        ItCanOnlyBeOne::ResetForTests();
    }

    // A manager whose layout marks it persistent before it wakes.
    ColorManager& MakePersistent(const std::string& name) {
        // Waking is held back until the batch goes out of scope at the return. That leaves room to
        // set _persistent first; without the batch the component would wake inside AddComponent
        // and the flag would come too late.
        engine::WakeBatch batch;
        ColorManager& manager = engine::GameObject::Create(name).AddComponent<ColorManager>();
        manager._persistent = true;
        return manager;
    }
};

TEST_F(SingletonTest, TwoActiveManagersLeaveTheFirstAndOneWarning) {
    ColorManager& first = engine::GameObject::Create("first").AddComponent<ColorManager>();
    engine::GameObject& secondObject = engine::GameObject::Create("second");
    secondObject.AddComponent<ColorManager>();

    EXPECT_EQ(ColorManager::Instance().TryGet(), &first);
    // The second read repeats the answer without a second warning, which the count of 1 below
    // confirms.
    EXPECT_EQ(ColorManager::Instance().TryGet(), &first);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("[Singleton<ColorManager>] There should never be more than one Singleton of type "
                             "ColorManager in the scene, but 2 were found. The first instance found will be used, "
                             "and all others will be destroyed.",
                             engine::LogLevel::Warning));
    // The extra component is checked after a frame, when deferred destruction has been carried
    // out.
    Frame();
    // The extra component went; its object stays.
    EXPECT_TRUE(secondObject.IsAlive());
    EXPECT_EQ(secondObject.GetComponent<ColorManager>(), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<ColorManager>().size(), 1u);
}

TEST_F(SingletonTest, AMissingManagerIsLoggedAndFoundOnceItExists) {
    // A lookup that finds nothing must not be remembered as the answer: the same call succeeds
    // further down, once a manager exists.
    EXPECT_FALSE(ColorManager::Instance());
    EXPECT_TRUE(log.Contains("[Singleton<ColorManager>] An instance is needed in the scene and no existing instances "
                             "were found, returning null",
                             engine::LogLevel::Info));
    // A manager on an inactive object is not looked at.
    engine::GameObject& hidden = engine::GameObject::Create("hidden");
    // The object is switched off before the component is added, so the manager is inactive from
    // its first moment.
    hidden.SetActive(false);
    hidden.AddComponent<ColorManager>();
    EXPECT_FALSE(ColorManager::Instance());

    ColorManager& later = engine::GameObject::Create("later").AddComponent<ColorManager>();
    EXPECT_EQ(ColorManager::Instance().TryGet(), &later);
    EXPECT_FALSE(CameraManager::Instance());  // each type keeps its own instance
}

TEST_F(SingletonTest, ADestroyedInstanceIsLookedUpAgain) {
    ColorManager& first = engine::GameObject::Create("first").AddComponent<ColorManager>();
    ASSERT_EQ(ColorManager::Instance().TryGet(), &first);
    // Destroys at once, with no frame needed, so the instance found above is already dead when the
    // next lookup runs.
    engine::DestroyImmediate(first.gameObject());
    ColorManager& next = engine::GameObject::Create("next").AddComponent<ColorManager>();
    EXPECT_EQ(ColorManager::Instance().TryGet(), &next);
}

TEST_F(SingletonTest, APersistentCopyBroughtLaterGoesAtOnceWithoutWaking) {
    ColorManager& first = MakePersistent("colors");
    EXPECT_EQ(first.awakes, 1);
    // The move to the persistent scene is part of waking, so it has happened by the time
    // MakePersistent returns.
    EXPECT_EQ(&first.gameObject().scene(), &engine.scenes().persistentScene());

    ColorManager& copy = MakePersistent("colors");
    // A Ref turns false once its object is destroyed, which the plain reference could not show
    // after the frame. The checks on the copy itself must come before Frame(), while it still
    // exists.
    engine::Ref<engine::GameObject> copyObject(copy.gameObject());
    EXPECT_EQ(copy.awakes, 0);
    EXPECT_FALSE(copyObject->activeSelf());  // out of play before anything of it runs
    EXPECT_EQ(ColorManager::Instance().TryGet(), &first);
    Frame();
    EXPECT_FALSE(copyObject);
    EXPECT_EQ(ColorManager::Instance().TryGet(), &first);
    // No warning is due here, unlike with two active managers, because the copy is out of play
    // before a lookup can count two.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(SingletonTest, APersistentManagerReadBeforeItWokeKeepsItsObject) {
    ColorManager* manager = nullptr;
    {
        engine::WakeBatch batch;
        manager = &engine::GameObject::Create("colors").AddComponent<ColorManager>();
        manager->_persistent = true;
        // This read takes place while the manager is still waiting to wake. When the batch ends,
        // the waking manager finds itself already stored as the instance and must not treat itself
        // as a duplicate.
        EXPECT_EQ(ColorManager::Instance().TryGet(), manager);
    }
    engine::Ref<ColorManager> ref(manager);
    Frame();
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->awakes, 1);
    EXPECT_EQ(&ref->gameObject().scene(), &engine.scenes().persistentScene());
}

TEST_F(SingletonTest, AfterTheQuitNoInstanceIsGiven) {
    engine::GameObject::Create("colors").AddComponent<ColorManager>();
    // Shows that a live instance was available, so the empty answer after Quit() comes from
    // quitting and not from a missing manager.
    ASSERT_TRUE(ColorManager::Instance());
    engine::Application::Quit();
    EXPECT_FALSE(ColorManager::Instance());
    EXPECT_FALSE(CameraManager::Instance());
    EXPECT_TRUE(log.Contains("[Singleton<ColorManager>] Instance will not be returned because the application is "
                             "quitting.",
                             engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("[Singleton<CameraManager>] Instance will not be returned", engine::LogLevel::Warning));
}

// ---- the scene guards and destroy helpers ----

TEST_F(SingletonTest, DestroyMeIfExistKeepsTheFirstLiveCopy) {
    engine::Ref<engine::GameObject> first(engine::GameObject::Create("guard"));
    first->AddComponent<DestroyMeIfExist>();
    engine::Ref<engine::GameObject> second(engine::GameObject::Create("guard"));
    second->AddComponent<DestroyMeIfExist>();
    Frame();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);

    // Once the first is gone, the next copy takes its place.
    engine::DestroyImmediate(*first);
    // The guard compares against a live instance, so a destroyed holder no longer blocks a
    // newcomer.
    engine::Ref<engine::GameObject> third(engine::GameObject::Create("guard"));
    third->AddComponent<DestroyMeIfExist>();
    Frame();
    EXPECT_TRUE(third);
    EXPECT_EQ(DestroyMeIfExist::instance.TryGet(), third->GetComponent<DestroyMeIfExist>());
}

TEST_F(SingletonTest, ItCanOnlyBeOneNeverLetsASecondCopyStay) {
    engine::Ref<engine::GameObject> first(engine::GameObject::Create("one"));
    first->AddComponent<ItCanOnlyBeOne>();
    // Checked without a frame in between: the guard moves its object and records the id while it
    // is being added.
    EXPECT_EQ(&first->scene(), &engine.scenes().persistentScene());
    EXPECT_EQ(ItCanOnlyBeOne::id, first->GetInstanceID());

    engine::Ref<engine::GameObject> second(engine::GameObject::Create("one"));
    second->AddComponent<ItCanOnlyBeOne>();
    Frame();
    EXPECT_FALSE(second);
    // Even with the first gone, the id stays taken.
    engine::DestroyImmediate(*first);
    // This is where the two guards differ: DestroyMeIfExist would let this third copy live, while
    // here the recorded id alone is enough to refuse it.
    engine::Ref<engine::GameObject> third(engine::GameObject::Create("one"));
    third->AddComponent<ItCanOnlyBeOne>();
    Frame();
    EXPECT_FALSE(third);
}

TEST_F(SingletonTest, SafeDestroyAnswersNoneAndDestroysAtTheEndOfTheFrame) {
    engine::GameObject& holder = engine::GameObject::Create("holder");
    CameraManager* component = &holder.AddComponent<CameraManager>();
    engine::Ref<CameraManager> componentRef(component);
    // The null answer lets a caller clear its pointer in the same statement that requests the
    // destruction.
    EXPECT_EQ(Utils::SafeDestroy(component), nullptr);
    EXPECT_TRUE(componentRef);
    Frame();
    EXPECT_FALSE(componentRef);
    EXPECT_TRUE(holder.IsAlive());

    engine::Ref<engine::GameObject> holderRef(holder);
    ColorManager* other = &holder.AddComponent<ColorManager>();
    // Given a component, this variant takes the whole object with it, whereas SafeDestroy above
    // left the holder alive.
    EXPECT_EQ(Utils::SafeDestroySceneObject(other), nullptr);
    // A null pointer is accepted and answered with null. The type has to be spelled out because
    // nullptr gives the template nothing to deduce from.
    EXPECT_EQ(Utils::SafeDestroySceneObject<ColorManager>(nullptr), nullptr);
    Frame();
    EXPECT_FALSE(holderRef);
}

}  // namespace
