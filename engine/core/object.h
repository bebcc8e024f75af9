#pragma once
// The base of everything the engine owns and hands out: scene objects, their
// components and loaded assets. Each object has an instance id and a liveness
// token that outlives it, which is what lets a Ref<T> or an event handler
// notice that its object is gone instead of calling into freed memory.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Shared between an object and every handle to it; flips to dead when the
// object is destroyed (deferred destruction marks it at the end of the frame).
struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int32_t GetInstanceID() const { return instanceId; }
    bool IsAlive() const { return life->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return life; }

    // The name shown in logs; game objects and assets have their own, a
    // component answers with its object's.
    virtual std::string GetName() const { return {}; }

protected:
    // Called by the engine when the object is destroyed; handles read empty from then on.
    void MarkDestroyed() { life->alive = false; }

private:
    int32_t instanceId;
    std::shared_ptr<LifeToken> life;
};

// A weak handle to an engine object. Reads false once the object is destroyed;
// using a dead or empty handle throws MissingReferenceError.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr(object), life(object ? object->Life() : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : ptr(other.TryGet()), life(other.TryGet() ? other.TryGet()->Life() : nullptr) {}

    explicit operator bool() const { return ptr != nullptr && life && life->alive; }

    // The object, or nullptr when it is gone or was never set.
    T* TryGet() const { return *this ? ptr : nullptr; }

    T* Get() const {
        if (!ptr) throw MissingReferenceError("The reference was never assigned.");
        if (!life || !life->alive)
            throw MissingReferenceError("The object of type '" + std::string(TypeName()) +
                                        "' has been destroyed but you are still trying to access it.");
        return ptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // A handle to the same object as another type, empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(TryGet()));
    }

    void Reset() {
        ptr = nullptr;
        life.reset();
    }

    // Two handles are equal when they name the same live object, or are both empty or dead.
    friend bool operator==(const Ref& a, const Ref& b) { return a.TryGet() == b.TryGet(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
    friend bool operator==(const Ref& a, const T* b) { return a.TryGet() == b; }

private:
    static const char* TypeName() { return typeid(T).name(); }

    T* ptr = nullptr;
    std::shared_ptr<LifeToken> life;
};

}  // namespace engine
