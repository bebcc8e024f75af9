#pragma once
// A bound call that can be compared: a target and a member function, a free
// function, or a callable with an identity. Comparing by value is what lets a
// component write `event -= Delegate(this, &Foo::OnUpdate)` in OnDisable with a
// freshly made delegate. When the target is an engine Object the delegate keeps
// its liveness token, so an event can skip a handler whose object is gone
// instead of calling into freed memory.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace engine {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using Function = R (*)(Args...);

    Delegate() = default;

    // A free or static function; it has no target and never dies.
    Delegate(Function function) {
        if (!function) return;
        ops = &kFreeOps;
        StoreFunction(function);
    }

    // A member function of `target`. The method may belong to a base of the
    // target's type; an engine Object target is watched for destruction, any
    // other target is a plain pointer that the caller keeps valid.
    template <class T, class C>
        requires std::is_base_of_v<C, T>
    Delegate(T* target, R (C::*method)(Args...)) {
        BindMember<C, decltype(method)>(target, static_cast<C*>(target), method);
    }

    template <class T, class C>
        requires std::is_base_of_v<C, T>
    Delegate(const T* target, R (C::*method)(Args...) const) {
        BindMember<C, decltype(method)>(target, const_cast<C*>(static_cast<const C*>(target)), method);
    }

    // A callable whose identity is this delegate and its copies only: remove it
    // with the delegate you added (or the id a UI event hands back).
    template <class F>
        requires std::is_invocable_r_v<R, F&, Args...>
    static Delegate FromLambda(F&& callable) {
        return MakeLambda(static_cast<const void*>(nullptr), std::string(), false, std::forward<F>(callable));
    }

    // As above, and it dies with `owner` when the owner is an engine Object
    // (a lambda that captures `this` must not outlive the component).
    template <class Owner, class F>
        requires std::is_invocable_r_v<R, F&, Args...>
    static Delegate FromLambda(Owner* owner, F&& callable) {
        return MakeLambda(owner, std::string(), false, std::forward<F>(callable));
    }

    // A callable named by its owner and a key: any two made with the same owner
    // and key compare equal whatever their bodies, so it can be removed by
    // building it again.
    template <class Owner, class F>
        requires std::is_invocable_r_v<R, F&, Args...>
    static Delegate FromLambda(Owner* owner, std::string key, F&& callable) {
        return MakeLambda(owner, std::move(key), true, std::forward<F>(callable));
    }

    explicit operator bool() const { return ops != nullptr; }
    bool IsBound() const { return ops != nullptr; }

    // False once an engine Object target (or lambda owner) has been destroyed;
    // an unbound delegate or one without a watched target is always alive.
    bool IsAlive() const { return !life || life->alive; }

    // The bound object (or lambda owner), nullptr for a free function.
    const void* Target() const { return target; }

    // What an event's raise reads of a handler: the function to call with
    // the target straight (null when the call must go through Invoke), and
    // the liveness token (null when the target is no engine Object).
    using Direct = R (*)(void*, Args...);
    Direct DirectCall() const { return direct; }
    void* DirectTarget() const { return target; }
    const LifeToken* Life() const { return life.get(); }

    // Calls the delegate; an unbound one throws std::bad_function_call and one
    // whose target is gone throws MissingReferenceError.
    R Invoke(Args... args) const {
        if (!ops) throw std::bad_function_call();
        if (!IsAlive())
            throw MissingReferenceError("The target of the delegate has been destroyed but it was still called.");
        return ops->call(*this, std::forward<Args>(args)...);
    }
    R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }

    // For event lists, which have checked IsAlive() already and call many
    // handlers per frame.
    R InvokeUnchecked(Args... args) const {
        if (direct) return direct(target, std::forward<Args>(args)...);
        return ops->call(*this, std::forward<Args>(args)...);
    }

    // Equal when the kind, the target (the same object, not merely the same
    // address: a new object built where a destroyed one was is another target)
    // and the function are equal. Two unbound delegates are equal.
    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.ops != b.ops) return false;
        if (!a.ops) return true;
        if (a.target != b.target || a.life != b.life) return false;
        return a.ops->sameFunction(a, b);
    }

private:
    struct Ops {
        R (*call)(const Delegate&, Args&&...);
        bool (*sameFunction)(const Delegate&, const Delegate&);
    };

    // What a lambda delegate shares between its copies.
    struct LambdaBox {
        std::function<R(Args...)> callable;
        std::string key;
        bool keyed;
    };

    template <class C, class M>
    struct MemberOps {
        static R Call(const Delegate& d, Args&&... args) {
            M method;
            std::memcpy(&method, d.function, sizeof(M));
            return (static_cast<C*>(d.target)->*method)(std::forward<Args>(args)...);
        }
        static bool Same(const Delegate& a, const Delegate& b) {
            M ma;
            M mb;
            std::memcpy(&ma, a.function, sizeof(M));
            std::memcpy(&mb, b.function, sizeof(M));
            return ma == mb;
        }
        static constexpr Ops kOps{&Call, &Same};
    };

    static R CallFree(const Delegate& d, Args&&... args) {
        Function function;
        std::memcpy(&function, d.function, sizeof(Function));
        return function(std::forward<Args>(args)...);
    }
    static bool SameFree(const Delegate& a, const Delegate& b) {
        return std::memcmp(a.function, b.function, sizeof(Function)) == 0;
    }

    static R CallLambda(const Delegate& d, Args&&... args) {
        return d.lambda->callable(std::forward<Args>(args)...);
    }
    static bool SameLambda(const Delegate& a, const Delegate& b) {
        if (a.lambda->keyed && b.lambda->keyed) return a.lambda->key == b.lambda->key;
        return a.lambda == b.lambda;
    }

    // One table per kind of binding; the tables' addresses tell the kinds apart.
    static constexpr Ops kFreeOps{&CallFree, &SameFree};
    static constexpr Ops kLambdaOps{&CallLambda, &SameLambda};

    template <class Watched>
    void Watch(const Watched* object) {
        if constexpr (std::is_base_of_v<Object, Watched>) {
            if (object) life = object->Life();
        }
    }

    template <class C, class M, class T>
    void BindMember(const T* original, C* adjusted, M method) {
        static_assert(sizeof(M) <= sizeof(function), "member function pointer larger than expected");
        if (!original || !method) return;
        ops = &MemberOps<C, M>::kOps;
        target = adjusted;
        std::memcpy(function, &method, sizeof(M));
        Watch(original);
        ResolveDirect(method);
    }

    // A raise calls every handler, so a handler costs one call, not two: a
    // non-virtual member function that needs no adjustment of `this` is
    // called straight through its address. The member pointer's layout is
    // the Itanium C++ ABI's on x86-64 (the address, odd for a virtual one,
    // and the adjustment); other targets go through `ops`.
    template <class M>
    void ResolveDirect(M method) {
#if defined(__x86_64__) && defined(__GXX_ABI_VERSION)
        if constexpr (std::is_void_v<R> && sizeof(M) == 2 * sizeof(void*)) {
            struct Layout {
                uintptr_t address;
                ptrdiff_t adjustment;
            };
            Layout layout;
            std::memcpy(&layout, &method, sizeof(layout));
            if ((layout.address & 1u) == 0 && layout.adjustment == 0)
                direct = reinterpret_cast<Direct>(layout.address);
        }
#else
        (void)method;
#endif
    }

    void StoreFunction(Function f) {
        static_assert(sizeof(Function) <= sizeof(function), "function pointer larger than expected");
        std::memcpy(function, &f, sizeof(Function));
    }

    template <class Owner, class F>
    static Delegate MakeLambda(Owner* owner, std::string key, bool keyed, F&& callable) {
        Delegate d;
        d.ops = &kLambdaOps;
        d.target = const_cast<void*>(static_cast<const void*>(owner));
        d.lambda = std::make_shared<const LambdaBox>(
            LambdaBox{std::function<R(Args...)>(std::forward<F>(callable)), std::move(key), keyed});
        if constexpr (!std::is_void_v<Owner>) d.Watch(owner);
        return d;
    }

    const Ops* ops = nullptr;
    Direct direct = nullptr;  // set for a member function that can be called straight
    void* target = nullptr;
    // The member or free function pointer's bytes; zero for lambdas.
    alignas(void*) unsigned char function[2 * sizeof(void*)] = {};
    std::shared_ptr<LifeToken> life;
    std::shared_ptr<const LambdaBox> lambda;
};

}  // namespace engine
