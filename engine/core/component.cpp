#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

Transform& Component::transform() const { return owner->transform(); }
std::string Component::GetName() const { return owner ? owner->name() : std::string(); }
const std::string& Component::tag() const { return owner->tag(); }
bool Component::CompareTag(std::string_view value) const { return owner->CompareTag(value); }

Behaviour::~Behaviour() {
    if (enabledNow && Engine::HasCurrent()) Engine::Current().UnregisterTicking(*this);
}

void Behaviour::SetEnabled(bool value) {
    if (enabledSelf == value) return;
    enabledSelf = value;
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

}  // namespace engine
