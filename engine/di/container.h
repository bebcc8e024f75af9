#pragma once
// The dependency-injection container: the game's services are bound to the
// interfaces they implement, each as one shared instance, and found again by
// interface. Instances are made, then injected (Injectable::Inject), then
// woken, in three passes, so that bindings may resolve each other in Inject.
//
//     container.Bind<IQuillFactory>().To<FactoryDi>().AsSingle().NonLazy();
//     container.Bind<IAdsManager>().FromComponentInNewTemplate("Ads/AdsManager").AsSingle().NonLazy();
//     IAdsManager& ads = container.Resolve<IAdsManager>();

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <initializer_list>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/di/injectable.h"
#include "engine/di/type_name.h"

namespace engine::di {

class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Container;

namespace detail {

// One shared instance and the interfaces it is bound to.
struct Slot {
    enum class Stage { Unmade, Making, Made };

    std::string names;   // the bound interfaces, for errors
    std::string source;  // what the binding makes, for errors
    std::function<void(Container&, Slot&)> make;
    bool nonLazy = false;

    Stage stage = Stage::Unmade;
    bool injected = false;
    std::shared_ptr<void> owned;                   // an instance the container keeps alive
    std::map<std::type_index, void*> interfaces;   // each bound interface's pointer to the instance
    Injectable* injectable = nullptr;              // the instance itself, when it takes injection
    Ref<GameObject> tree;                          // the template instance it lives in
    std::shared_ptr<LifeToken> life;               // set when the instance is a component

    template <class I>
    bool Add(I* instance) {
        if (!instance) return false;
        interfaces.emplace(std::type_index(typeid(I)), static_cast<void*>(instance));
        return true;
    }

    template <class Impl, class... Interfaces>
    void Fill(Impl* instance) {
        (interfaces.emplace(std::type_index(typeid(Interfaces)),
                            static_cast<void*>(static_cast<Interfaces*>(instance))),
         ...);
        if constexpr (std::is_base_of_v<Injectable, Impl>)
            injectable = static_cast<Injectable*>(instance);
        else if constexpr (std::is_polymorphic_v<Impl>)
            injectable = dynamic_cast<Injectable*>(instance);
    }
};

// Instantiates a template kept across loads; the slot's maker for a
// component binding (defined with the container, which it injects).
GameObject& MakeTemplateInstance(const std::string& path);
[[noreturn]] void ThrowNoComponent(const std::string& path, const std::string& interfaceNames, GameObject& root);

}  // namespace detail

template <class T>
struct IsSharedPointer : std::false_type {};
template <class T>
struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};

// The fluent half of Bind; every binding is a single shared instance.
template <class... Interfaces>
class BindingBuilder {
public:
    BindingBuilder(std::shared_ptr<detail::Slot> slot) : slot(std::move(slot)) {}

    // A new Impl, made with its default constructor.
    template <class Impl>
    BindingBuilder& To() {
        static_assert((std::is_base_of_v<Interfaces, Impl> && ...), "the type must implement every bound interface");
        static_assert(std::is_default_constructible_v<Impl>, "the container makes the type with its default constructor");
        slot->source = "a new " + TypeName<Impl>();
        slot->make = [](Container&, detail::Slot& s) {
            auto made = std::make_shared<Impl>();
            s.Fill<Impl, Interfaces...>(made.get());
            s.owned = std::move(made);
        };
        return *this;
    }

    // An instance made elsewhere; the shared form keeps it alive, the
    // reference form must outlive the container.
    template <class T>
    BindingBuilder& FromInstance(std::shared_ptr<T> instance) {
        static_assert((std::is_convertible_v<T*, Interfaces*> && ...), "the instance must implement every bound interface");
        if (!instance) throw std::invalid_argument("FromInstance needs an instance for " + Names() + ".");
        slot->source = "an instance of " + TypeName<T>();
        slot->nonLazy = true;  // it exists already; the build injects it
        slot->make = [instance](Container&, detail::Slot& s) {
            s.Fill<T, Interfaces...>(instance.get());
            s.owned = instance;
        };
        return *this;
    }
    template <class T>
        requires(!std::is_pointer_v<T> && !IsSharedPointer<T>::value)
    BindingBuilder& FromInstance(T& instance) {
        static_assert((std::is_convertible_v<T*, Interfaces*> && ...), "the instance must implement every bound interface");
        slot->source = "an instance of " + TypeName<T>();
        slot->nonLazy = true;
        T* pointer = &instance;
        slot->make = [pointer](Container&, detail::Slot& s) {
            s.Fill<T, Interfaces...>(pointer);
            if constexpr (std::is_base_of_v<Object, T>) s.life = pointer->Life();
        };
        return *this;
    }

    // The first component implementing the interface in a new instance of
    // the template, kept across scene loads. The whole tree is injected.
    BindingBuilder& FromComponentInNewTemplate(std::string path) {
        slot->source = "a component in a new '" + path + "'";
        slot->make = [path](Container&, detail::Slot& s) {
            GameObject& root = detail::MakeTemplateInstance(path);
            s.tree = Ref<GameObject>(root);
            using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;
            First* found = nullptr;
            for (Component* c : root.GetComponentsInChildren<Component>(true))
                if ((found = dynamic_cast<First*>(c))) break;
            if (!found) detail::ThrowNoComponent(path, "'" + TypeName<First>() + "'", root);
            auto* component = dynamic_cast<Component*>(found);
            s.life = component->Life();
            // With several interfaces the one component must implement them all.
            if (!(s.Add<Interfaces>(dynamic_cast<Interfaces*>(component)) && ...))
                detail::ThrowNoComponent(path, Names(), root);
        };
        return *this;
    }

    // Binding an interface to itself: `Bind<Settings>().AsSingle()`.
    BindingBuilder& AsSingle() {
        if (!slot->make) {
            using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;
            if constexpr (sizeof...(Interfaces) == 1 && std::is_default_constructible_v<First> &&
                          !std::is_abstract_v<First>)
                To<First>();
            else
                throw std::invalid_argument("The binding of " + Names() + " needs To, FromInstance or a template.");
        }
        return *this;
    }

    // Made when the container is built instead of at the first resolve.
    BindingBuilder& NonLazy() {
        slot->nonLazy = true;
        return *this;
    }

private:
    static std::string Names() {
        std::string names;
        ((names += (names.empty() ? "'" : ", '") + TypeName<Interfaces>() + "'"), ...);
        return names;
    }

    std::shared_ptr<detail::Slot> slot;
};

class Container {
public:
    Container();
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // Binds one or more interfaces to one shared instance. An interface can
    // be bound once.
    template <class I, class... More>
    BindingBuilder<I, More...> Bind() {
        auto slot = std::make_shared<detail::Slot>();
        Claim({&typeid(I), &typeid(More)...}, slot);
        return BindingBuilder<I, More...>(slot);
    }

    // The one instance bound to I, made and injected on first use; throws
    // ResolveError naming I when nothing is bound to it.
    template <class I>
    I& Resolve() {
        return *static_cast<I*>(Find(typeid(I), true));
    }
    // The same, or nullptr when nothing is bound to I.
    template <class I>
    I* TryResolve() {
        return static_cast<I*>(Find(typeid(I), false));
    }
    template <class I>
    bool HasBinding() const {
        return bindings.count(std::type_index(typeid(I))) > 0;
    }

    // Makes every non-lazy instance, then injects every instance made so
    // far, then lets the template instances wake.
    void Build();
    bool isBuilt() const { return built; }

    // The template factory: builds the template under `parent`, injects every
    // component of the new tree that takes injection, then wakes the tree.
    GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    // Injects every component of a tree that takes injection and has not
    // been injected yet, parent to child.
    void Inject(GameObject& root);
    // Injects one instance, once.
    void Inject(Injectable& target);

private:
    void Claim(std::initializer_list<const std::type_info*> types, const std::shared_ptr<detail::Slot>& slot);
    void* Find(const std::type_info& type, bool required);
    void Make(detail::Slot& slot);
    void InjectSlot(detail::Slot& slot);

    std::map<std::type_index, std::shared_ptr<detail::Slot>> bindings;
    std::vector<std::shared_ptr<detail::Slot>> slots;  // in binding order
    bool built = false;
};

}  // namespace engine::di
