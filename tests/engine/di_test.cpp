/*
 * Drives the dependency container through binding, building, resolving and injecting, first with
 * plain objects, then with components made from templates, and last through the project-wide
 * context. The plain types need each other, as do the ads and shop components, so many tests also
 * cover injection in a ring. Constructions are counted in static members and the order of events
 * goes into one shared call log. Both outlive a single test, so the fixture resets them before
 * each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/scene.h"
#include "engine/di/container.h"
#include "engine/di/project_context.h"
#include "support/engine_fixture.h"

using namespace engine;
using engine::di::Container;
using engine::di::Injectable;
using engine::di::ResolveError;
using testing_support::EngineTest;

namespace {

// Inject, Awake and the installers append to this log. It sits at namespace scope so that lambdas
// without captures can write to it.
std::vector<std::string> calls;

struct IAlpha {
    virtual ~IAlpha() = default;
};
struct IBeta {
    virtual ~IBeta() = default;
};
struct IMissing {
    virtual ~IMissing() = default;
};

// The static counter covers all instances and the injection counter just this one, which lets a
// test tell a second object from a second injection of the same object.
struct Alpha : IAlpha, Injectable {
    static inline int made = 0;
    Alpha() { ++made; }
    IBeta* beta = nullptr;
    int injections = 0;
    void Inject(Container& container) override {
        ++injections;
        // This resolve makes Beta, whose own Inject asks for IAlpha in turn. The ring ends only
        // because the container can hand out an instance whose injection is still running.
        beta = &container.Resolve<IBeta>();
    }
};
struct Beta : IBeta, Injectable {
    static inline int made = 0;
    Beta() { ++made; }
    IAlpha* alpha = nullptr;
    int injections = 0;
    void Inject(Container& container) override {
        ++injections;
        alpha = &container.Resolve<IAlpha>();
    }
};

class DiTest : public EngineTest {
protected:
    void SetUp() override {
        calls.clear();
        Alpha::made = 0;
        Beta::made = 0;
        di::ProjectContext::ClearInstallers();
    }
    // Installers are held statically and run again for each new engine, so they must go after the
    // test too, or a later test's context would run them.
    void TearDown() override { di::ProjectContext::ClearInstallers(); }
};

TEST_F(DiTest, TwoBindingsThatInjectEachOtherBothResolve) {
    // The lazy round enters the ring at the first Resolve, the non-lazy round inside Build. Both
    // must end with one instance of each type, injected once.
    for (bool nonLazy : {false, true}) {
        Container container;
        auto a = container.Bind<IAlpha>().To<Alpha>().AsSingle();
        auto b = container.Bind<IBeta>().To<Beta>().AsSingle();
        if (nonLazy) {
            a.NonLazy();
            b.NonLazy();
        }
        container.Build();
        // A cast to a reference throws when the type is wrong, so the checks below can rely on the
        // concrete objects.
        auto& alpha = dynamic_cast<Alpha&>(container.Resolve<IAlpha>());
        auto& beta = dynamic_cast<Beta&>(container.Resolve<IBeta>());
        EXPECT_EQ(alpha.beta, &beta) << nonLazy;
        EXPECT_EQ(beta.alpha, &alpha) << nonLazy;
        EXPECT_EQ(alpha.injections, 1) << nonLazy;
        EXPECT_EQ(beta.injections, 1) << nonLazy;
        EXPECT_EQ(&container.Resolve<IAlpha>(), &alpha) << "one shared instance";
    }
}

TEST_F(DiTest, AMissingBindingThrowsNamingTheInterface) {
    Container container;
    container.Build();
    // The message has to be inspected, so the exception is caught by hand. ADD_FAILURE covers the
    // case where nothing is thrown.
    try {
        container.Resolve<IMissing>();
        ADD_FAILURE() << "resolved";
    } catch (const ResolveError& error) {
        EXPECT_NE(std::string(error.what()).find("IMissing"), std::string::npos) << error.what();
        // Compilers that follow the Itanium C++ ABI put an identifier's length before it in a
        // mangled name, and IMissing has 8 letters. Finding "8IMissing" would mean the raw type
        // name had been printed.
        EXPECT_EQ(std::string(error.what()).find("8IMissing"), std::string::npos) << "demangled: " << error.what();
    }
    EXPECT_EQ(container.TryResolve<IMissing>(), nullptr);

    // A binding whose Inject needs what is not bound fails the same way.
    Container broken;
    broken.Bind<IAlpha>().To<Alpha>().AsSingle();
    EXPECT_THROW(broken.Resolve<IAlpha>(), ResolveError);
}

TEST_F(DiTest, NonLazyInstancesAreMadeAtBuildAndLazyOnesAtFirstResolve) {
    Container container;
    container.Bind<IAlpha>().To<Alpha>().AsSingle().NonLazy();
    container.Bind<IBeta>().To<Beta>().AsSingle();
    EXPECT_EQ(Alpha::made, 0) << "binding makes nothing";
    container.Build();
    EXPECT_EQ(Alpha::made, 1);
    EXPECT_EQ(Beta::made, 1) << "made while Alpha was injected, as Alpha needs it";

    Container lazy;
    lazy.Bind<IBeta>().To<Beta>().AsSingle();
    lazy.Build();
    // The count is still the 1 from the first container: building this one made no second Beta,
    // since its binding is lazy and nothing asked for it.
    EXPECT_EQ(Beta::made, 1);
}

TEST_F(DiTest, BindingsShareAnInstanceAndAnInterfaceIsBoundOnce) {
    struct Both : IAlpha, IBeta {};
    // Both has two polymorphic bases, which lie at different addresses within the object. Each
    // interface must therefore get its own adjusted pointer, and the casts below compute the
    // expected ones.
    auto shared = std::make_shared<Both>();
    Container container;
    container.Bind<IAlpha, IBeta>().FromInstance(shared);
    // Resolve is used here without a Build before it, so a given instance is available as soon as
    // it is bound.
    EXPECT_EQ(&container.Resolve<IAlpha>(), static_cast<IAlpha*>(shared.get()));
    EXPECT_EQ(&container.Resolve<IBeta>(), static_cast<IBeta*>(shared.get()));
    // The two-interface binding above already claimed IBeta. The clash is reported by Bind itself,
    // before a source for the new binding is chosen.
    EXPECT_THROW(container.Bind<IBeta>(), std::invalid_argument);

    struct Settings {
        int volume = 3;
    };
    container.Bind<Settings>().AsSingle();
    EXPECT_EQ(container.Resolve<Settings>().volume, 3) << "a concrete type bound to itself";
}

TEST_F(DiTest, InstancesGivenToTheContainerAreInjectedAtBuild) {
    // The container refers to this very object, as the address check below shows. Declaring it
    // first means it is destroyed after the container.
    Alpha alpha;
    Container container;
    container.Bind<IAlpha>().FromInstance(alpha);
    container.Bind<IBeta>().FromInstance(std::make_shared<Beta>());
    container.Build();
    EXPECT_EQ(&container.Resolve<IAlpha>(), &alpha);
    EXPECT_EQ(alpha.injections, 1);
    EXPECT_EQ(alpha.beta, &container.Resolve<IBeta>());
}

// ---- templates ----

struct IAds {
    virtual ~IAds() = default;
};
struct IShop {
    virtual ~IShop() = default;
};

// An ad service on its template: needs the shop when it wakes.
struct AdsComponent : Behaviour, IAds, Injectable {
    IShop* shop = nullptr;
    // Both flags are taken in Awake. The first tells that this component was injected before it
    // woke, the second that the shop it points to had been injected by then as well.
    bool shopSetAtAwake = false;
    bool shopInjectedAtAwake = false;
    void Inject(Container& container) override {
        calls.push_back("ads.Inject");
        shop = &container.Resolve<IShop>();
    }
    void Awake() override;
};
struct ShopComponent : Behaviour, IShop, Injectable {
    IAds* ads = nullptr;
    void Inject(Container& container) override {
        calls.push_back("shop.Inject");
        ads = &container.Resolve<IAds>();
    }
    void Awake() override { calls.push_back("shop.Awake"); }
};
// Defined after ShopComponent because the cast below needs that type to be complete.
void AdsComponent::Awake() {
    calls.push_back("ads.Awake");
    shopSetAtAwake = shop != nullptr;
    shopInjectedAtAwake = shop && dynamic_cast<ShopComponent*>(shop)->ads != nullptr;
}

// A panel made by the template factory: its child needs the ads service.
struct PanelPart : Behaviour, Injectable {
    explicit PanelPart(std::string id) : id(std::move(id)) {}
    std::string id;
    IAds* ads = nullptr;
    int injections = 0;
    void Inject(Container& container) override {
        ++injections;
        calls.push_back(id + ".Inject");
        ads = &container.Resolve<IAds>();
    }
    // The entry shows whether injection came first: "panel.Awake(ads)" if the service was set by
    // then, "panel.Awake(none)" if not.
    void Awake() override { calls.push_back(id + ".Awake(" + (ads ? "ads" : "none") + ")"); }
};

void RegisterTemplates() {
    Resources::RegisterTemplate("Tests/Di/Ads", [](Transform* parent) -> GameObject& {
        GameObject& root = GameObject::Create("Ads", parent);
        // The component sits on a child and not on the root, so a binding to this template works
        // only if the whole tree is searched.
        GameObject& child = GameObject::Create("Service", &root.transform());
        child.AddComponent<AdsComponent>();
        return root;
    });
    Resources::RegisterTemplate("Tests/Di/Shop", [](Transform* parent) -> GameObject& {
        GameObject& root = GameObject::Create("Shop", parent);
        root.AddComponent<ShopComponent>();
        return root;
    });
    Resources::RegisterTemplate("Tests/Di/Panel", [](Transform* parent) -> GameObject& {
        GameObject& root = GameObject::Create("Panel", parent);
        root.AddComponent<PanelPart>("panel");
        GameObject& button = GameObject::Create("Button", &root.transform());
        button.AddComponent<PanelPart>("button");
        return root;
    });
    // A valid template without any component, for the case where the object can be made but the
    // bound interface is not found on it.
    Resources::RegisterTemplate("Tests/Di/Empty", [](Transform* parent) -> GameObject& {
        return GameObject::Create("Empty", parent);
    });
}

class DiTemplateTest : public DiTest {
protected:
    void SetUp() override {
        // The test framework calls only the most derived SetUp, so the counters, the log and the
        // installers are reset through this call.
        DiTest::SetUp();
        RegisterTemplates();
    }
};

TEST_F(DiTemplateTest, TemplateBindingsAreInjectedBeforeAnyOfThemWakesAndOutliveSceneLoads) {
    Container container;
    container.Bind<IAds>().FromComponentInNewTemplate("Tests/Di/Ads").AsSingle().NonLazy();
    container.Bind<IShop>().FromComponentInNewTemplate("Tests/Di/Shop").AsSingle().NonLazy();
    container.Build();

    auto& ads = dynamic_cast<AdsComponent&>(container.Resolve<IAds>());
    auto& shop = dynamic_cast<ShopComponent&>(container.Resolve<IShop>());
    EXPECT_TRUE(ads.shopSetAtAwake);
    EXPECT_TRUE(ads.shopInjectedAtAwake) << "the shop, bound later, was injected before the ads woke";
    EXPECT_EQ(shop.ads, &ads);
    // Building starts with the ads, whose Inject resolves the shop; the shop's Inject then gets
    // the ads instance that already exists. Waking is held back until this ring is complete and
    // then follows the order of creation. Waking each tree as soon as it was made would put
    // "ads.Awake" before "shop.Inject".
    const std::vector<std::string> expected{"ads.Inject", "shop.Inject", "ads.Awake", "shop.Awake"};
    EXPECT_EQ(calls, expected);

    engine.scenes().Register("Tests/Di/Next", [](Scene&) {});
    engine.scenes().LoadScene("Tests/Di/Next");
    // Objects made for a binding live in the persistent scene, which loading another scene leaves
    // alone, so the container's pointers stay valid.
    EXPECT_EQ(&container.Resolve<IAds>(), &ads);
    EXPECT_EQ(&ads.gameObject().scene(), &engine.scenes().persistentScene());
}

TEST_F(DiTemplateTest, ATemplateWithoutTheComponentFailsAndLeavesNothingBehind) {
    Container container;
    container.Bind<IAds>().FromComponentInNewTemplate("Tests/Di/Empty").AsSingle();
    container.Bind<IShop>().FromComponentInNewTemplate("Tests/Di/NotRegistered").AsSingle();
    // Neither binding is non-lazy, so Build makes nothing and both failures appear at Resolve.
    container.Build();
    try {
        container.Resolve<IAds>();
        ADD_FAILURE() << "resolved";
    } catch (const ResolveError& error) {
        EXPECT_NE(std::string(error.what()).find("Tests/Di/Empty"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("IAds"), std::string::npos) << error.what();
    }
    // The factory has created its object before the component can be found missing, so an empty
    // persistent scene shows that the object was removed again.
    EXPECT_TRUE(engine.scenes().persistentScene().AllObjects().empty());
    EXPECT_THROW(container.Resolve<IShop>(), ResolveError);
}

TEST_F(DiTemplateTest, TheTemplateFactoryInjectsTheWholeTreeBeforeItWakes) {
    Container container;
    container.Bind<IAds>().FromComponentInNewTemplate("Tests/Di/Ads").AsSingle().NonLazy();
    container.Bind<IShop>().FromComponentInNewTemplate("Tests/Di/Shop").AsSingle().NonLazy();
    container.Build();
    // Building has already logged the ads and shop entries; dropping them leaves just those of the
    // panel.
    calls.clear();

    GameObject& canvas = GameObject::Create("Canvas");
    GameObject* panel = container.Instantiate("Tests/Di/Panel", &canvas.transform());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform().parent(), &canvas.transform());
    // The whole tree is injected, parent before child, before any part of it wakes. A part may
    // therefore use its service in Awake.
    const std::vector<std::string> expected{"panel.Inject", "button.Inject", "panel.Awake(ads)", "button.Awake(ads)"};
    EXPECT_EQ(calls, expected);

    // The panel was injected when it was instantiated, so going over the tree again must skip it
    // and leave the count at 1.
    container.Inject(*panel);
    EXPECT_EQ(panel->GetComponent<PanelPart>()->injections, 1) << "each instance is injected once";
    // An unknown name gives null here, whereas a binding to an unregistered template throws when
    // it is resolved.
    EXPECT_EQ(container.Instantiate("Tests/Di/Missing"), nullptr);
}

TEST_F(DiTemplateTest, InjectingATreeByHandReachesInactiveObjects) {
    Container container;
    container.Bind<IAds>().FromComponentInNewTemplate("Tests/Di/Ads").AsSingle();
    container.Bind<IShop>().FromComponentInNewTemplate("Tests/Di/Shop").AsSingle();
    GameObject& root = GameObject::Create("Root");
    GameObject& hidden = GameObject::Create("Hidden", &root.transform());
    // Deactivated before the part is added, so a walk over active objects alone would miss the
    // component.
    hidden.SetActive(false);
    auto& part = hidden.AddComponent<PanelPart>("hidden");
    // Nothing has been made so far: the part's Inject resolves IAds, which creates the ads tree
    // and, through it, the shop.
    container.Inject(root);
    EXPECT_NE(part.ads, nullptr);
}

// ---- the project-wide context ----

TEST_F(DiTest, TheProjectContextRunsItsInstallersOnceInOrderPerEngine) {
    di::ProjectContext::AddInstaller([](Container& c) {
        calls.push_back("first");
        // The non-lazy Alpha needs IBeta, which only the second installer binds. The context must
        // therefore run all installers before it builds.
        c.Bind<IAlpha>().To<Alpha>().AsSingle().NonLazy();
    });
    di::ProjectContext::AddInstaller([](Container& c) {
        calls.push_back("second");
        c.Bind<IBeta>().To<Beta>().AsSingle();
    });
    EXPECT_FALSE(di::ProjectContext::IsBuilt());
    Container& context = di::ProjectContext::Get();
    EXPECT_TRUE(di::ProjectContext::IsBuilt());
    EXPECT_EQ(Alpha::made, 1) << "built, non-lazy bindings made";
    EXPECT_EQ(&di::ProjectContext::Get(), &context);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    {
        Engine other;
        // The installers were added once but run again for this engine. The static counter goes
        // from 1 to 2, and the log ends with 4 entries, two installers for each of two engines.
        di::ProjectContext::Get();
        EXPECT_EQ(Alpha::made, 2) << "a fresh engine builds its own context";
    }
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(DiTest, AProjectContextWhoseBuildFailsIsBuiltAgainNextTime) {
    struct Both {};
    static bool fail = true;
    // The initialiser of a static runs once per process, so this assignment is what makes the test
    // work when it is repeated. The variable is static so that the lambda can read it without a
    // capture.
    fail = true;
    di::ProjectContext::AddInstaller([](Container& c) {
        // Bound before the throw on purpose: if the half-filled container were kept, the second
        // attempt would bind the same type twice and be refused.
        c.Bind<Both>().AsSingle();
        if (fail) throw std::runtime_error("bad installer");
    });
    EXPECT_THROW(di::ProjectContext::Get(), std::runtime_error);
    EXPECT_FALSE(di::ProjectContext::IsBuilt());
    fail = false;
    EXPECT_NO_THROW(di::ProjectContext::Get().Resolve<Both>()) << "not bound twice: the failed container is gone";
}

}  // namespace
