/*
 * Connects a component to its owning object, and turns a behaviour's own flag and the object's
 * activation into paired OnEnable and OnDisable calls. The game object code calls the
 * Engine-prefixed methods; they keep enabledNow in step with the engine's tick list, so a repeated
 * enable or disable does nothing. Routines and timed calls go to the current scheduler, with this
 * behaviour passed along as their owner.
 */
#include "engine/core/component.h"

#include <stdexcept>

#include "engine/async/routine.h"
#include "engine/async/scheduler.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

Transform& Component::transform() const { return owner->transform(); }
// The owner is null until the component is attached, so a name can be asked for earlier, but not a
// tag or transform.
std::string Component::GetName() const { return owner ? owner->name() : std::string(); }
const std::string& Component::tag() const { return owner->tag(); }
bool Component::CompareTag(std::string_view value) const { return owner->CompareTag(value); }

Behaviour::~Behaviour() {
    // The tick list holds plain pointers, so one destroyed while enabled must clear its slot.
    // Current() throws without an engine, hence the check first.
    if (enabledNow && Engine::HasCurrent()) Engine::Current().UnregisterTicking(*this);
}

void Behaviour::SetEnabled(bool value) {
    if (enabledSelf == value) return;
    enabledSelf = value;
    GameObject::StateChanged();
    GameObject& object = gameObject();
    if (!awoken) return;  // the object has not woken yet: its activation will see the flag
    if (value) {
        if (object.activeInHierarchy()) EngineEnable();
    } else {
        EngineDisable();
    }
}

bool Behaviour::isActiveAndEnabled() const { return enabledNow; }

void Behaviour::EngineAwake() {
    Engine::Guarded("Awake", [this] { Awake(); });
}

void Behaviour::EngineEnable() {
    if (!enabledSelf || enabledNow) return;
    // Set before OnEnable runs, so that SetEnabled(false) inside OnEnable gets past the check in
    // EngineDisable.
    enabledNow = true;
    Engine& engine = Engine::Current();
    engine.RegisterTicking(*this);
    if (!started) engine.QueueStart(*this);
    Engine::Guarded("OnEnable", [this] { OnEnable(); });
}

void Behaviour::EngineDisable() {
    if (!enabledNow) return;
    enabledNow = false;
    Engine::Current().UnregisterTicking(*this);
    Engine::Guarded("OnDisable", [this] { OnDisable(); });
}

void Behaviour::EngineDestroy() {
    Engine::Guarded("OnDestroy", [this] { OnDestroy(); });
}

RoutineHandle Behaviour::StartRoutine(Routine routine) { return StartRoutineKeeping(std::move(routine), nullptr); }
RoutineHandle Behaviour::StartRoutineKeeping(Routine routine, std::shared_ptr<void> keepAlive) {
    return Scheduler::Current().StartRoutine(*this, std::move(routine), std::move(keepAlive));
}
void Behaviour::StopRoutine(const RoutineHandle& handle) { Scheduler::Current().StopRoutine(handle); }
void Behaviour::StopAllRoutines() { Scheduler::Current().StopAllRoutines(*this); }

void Behaviour::RegisterInvokable(std::string name, std::function<void()> method) {
    Scheduler::Current().RegisterInvokable(*this, std::move(name), std::move(method));
}
void Behaviour::Invoke(const std::string& name, float delay) { Scheduler::Current().Invoke(*this, name, delay, 0.0f); }
void Behaviour::InvokeRepeating(const std::string& name, float delay, float rate) {
    // Written as a negation so that NaN is refused too. Zero is what Invoke passes for a single
    // call.
    if (!(rate > 0.0f)) throw std::invalid_argument("InvokeRepeating needs a rate above zero, not " + std::to_string(rate));
    Scheduler::Current().Invoke(*this, name, delay, rate);
}
void Behaviour::CancelInvoke() { Scheduler::Current().CancelInvoke(*this, nullptr); }
void Behaviour::CancelInvoke(const std::string& name) { Scheduler::Current().CancelInvoke(*this, &name); }
bool Behaviour::IsInvoking() const { return Scheduler::Current().IsInvoking(*this, nullptr); }
bool Behaviour::IsInvoking(const std::string& name) const { return Scheduler::Current().IsInvoking(*this, &name); }

}  // namespace engine
