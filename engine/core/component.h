#pragma once
// Components live on game objects. A Component knows its object and its
// transform; a Behaviour adds the enabled flag and the lifecycle callbacks
// that the engine calls: Awake once when its object is first active, OnEnable
// and OnDisable as it becomes active and enabled or stops being so, Start
// before its first frame, OnDestroy when it goes, and the trigger callbacks.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Component;
class Routine;
class RoutineHandle;
void DestroyNow(GameObject& object);
void DestroyNow(Component& component);

class Component : public Object {
public:
    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    std::string GetName() const override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    Component() = default;

    // The engine's lifecycle entry points; plain components ignore them.
    virtual void EngineAwake() {}
    virtual void EngineEnable() {}
    virtual void EngineDisable() {}
    virtual void EngineDestroy() {}
    virtual bool IsEnabledForLifecycle() const { return true; }

private:
    friend class GameObject;
    friend class Scene;
    friend void DestroyNow(GameObject& object);
    friend void DestroyNow(Component& component);

    void MarkDestroyedByOwner() { MarkDestroyed(); }

    friend class SceneManager;
    friend class Engine;
    friend class Behaviour;

    GameObject* owner = nullptr;
    bool awoken = false;
    bool destroyed = false;  // destruction already ran its callbacks
    bool pendingDestroy = false;
};

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabledSelf; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    // Direct engine ticks, for the few components that do not go through the
    // game's event hub (the tick relay, billboards). The defaults do nothing
    // but note that this behaviour does not tick there, so the frame stops
    // calling it there, and a behaviour that ticks nowhere leaves the
    // frame's list; an override need not (and should not) call them.
    virtual void Update() { idleTicks |= kUpdateTick; }
    virtual void FixedUpdate() { idleTicks |= kFixedUpdateTick; }
    virtual void LateUpdate() { idleTicks |= kLateUpdateTick; }
    static constexpr uint8_t kUpdateTick = 1;
    static constexpr uint8_t kFixedUpdateTick = 2;
    static constexpr uint8_t kLateUpdateTick = 4;
    static constexpr uint8_t kEveryTick = kUpdateTick | kFixedUpdateTick | kLateUpdateTick;
    // False once the default of that tick (one of k*Tick) ran.
    bool Ticks(uint8_t tick) const { return (idleTicks & tick) == 0; }

    // The defaults do nothing but note that this behaviour does not listen,
    // so the trigger pass stops calling it there; an override need not (and
    // should not) call them.
    virtual void OnTriggerEnter(Collider&) { deafToTriggers |= kTriggerEnter; }
    virtual void OnTriggerStay(Collider&) { deafToTriggers |= kTriggerStay; }
    virtual void OnTriggerExit(Collider&) { deafToTriggers |= kTriggerExit; }
    static constexpr uint8_t kTriggerEnter = 1;
    static constexpr uint8_t kTriggerStay = 2;
    static constexpr uint8_t kTriggerExit = 4;
    // False once the default of that trigger callback (one of kTrigger*) ran.
    bool HearsTrigger(uint8_t callback) const { return (deafToTriggers & callback) == 0; }

    // Routines (engine/async/routine.h): the first step runs at once; they
    // end with this behaviour's object deactivated or destroyed. The callable
    // form keeps the callable (a lambda's captures) alive while it runs.
    RoutineHandle StartRoutine(Routine routine);
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Routine> && std::is_invocable_v<F&>)
    RoutineHandle StartRoutine(F&& makeRoutine);  // defined in engine/async/routine.h
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Timed calls of methods registered by name; they run in game time,
    // active or not, and die with this behaviour.
    void RegisterInvokable(std::string name, std::function<void()> method);
    void Invoke(const std::string& name, float delay);
    void InvokeRepeating(const std::string& name, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& name) const;

private:
    RoutineHandle StartRoutineKeeping(Routine routine, std::shared_ptr<void> keepAlive);

    friend class Engine;
    friend class GameObject;

    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDestroy() override;
    bool IsEnabledForLifecycle() const override { return enabledSelf; }

    bool enabledSelf = true;
    bool enabledNow = false;  // OnEnable ran and OnDisable has not
    bool started = false;
    bool startQueued = false;
    uint8_t deafToTriggers = 0;
    uint8_t idleTicks = 0;
    size_t tickIndex = static_cast<size_t>(-1);
};

}  // namespace engine
