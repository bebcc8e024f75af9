/*
 * Runs layered state machines over a shared set of parameter values. SetController installs an
 * immutable description and rebuilds the values and the per-layer runtime from it; the setters
 * then only store values, and nothing reacts to them until Advance tests the transitions. Enabled
 * animators register with a per-engine system whose frame hook calls Advance. Play and a fired
 * transition both end in Enter, which raises onStateEntered, so handlers run in the middle of a
 * step and may play states, swap the controller or disable animators; several steps below are
 * ordered to allow for that.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math.h"

namespace engine {

namespace {

const char* TypeText(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float: return "a float";
        case AnimatorControllerParameterType::Int: return "an int";
        case AnimatorControllerParameterType::Bool: return "a bool";
        case AnimatorControllerParameterType::Trigger: return "a trigger";
    }
    // Reached only by a value outside the enum, since the switch returns for each declared type.
    return "a parameter";
}

// The enabled animators of the engine, advanced once a frame after Update.
class AnimatorSystem : public FrameSystem {
public:
    AnimatorSystem() {
        Engine::Current().Hook(FramePhase::AfterUpdate, [this] { Tick(); });
    }
    void Add(Animator* animator) {
        // A second entry for the same animator would advance it twice per frame.
        if (std::find(animators.begin(), animators.end(), animator) == animators.end()) animators.push_back(animator);
    }
    // The slot is emptied rather than erased, because Tick may be walking the list: an erase would
    // shift the later animators down and the loop would skip one. Removing an animator that is not
    // listed changes nothing.
    void Remove(Animator* animator) { std::replace(animators.begin(), animators.end(), animator, static_cast<Animator*>(nullptr)); }

private:
    void Tick() {
        // By index: a state-entered handler may enable or disable animators.
        for (size_t i = 0; i < animators.size(); ++i) {
            Animator* a = animators[i];
            if (!a) continue;
            float dt = a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
            Engine::Guarded("Animator", [&] { a->Advance(dt); });
        }
        // Emptied slots are dropped only here, once no index into the list is in use.
        animators.erase(std::remove(animators.begin(), animators.end(), nullptr), animators.end());
    }

    std::vector<Animator*> animators;
};

// Stands in for the name in warnings when the caller passed only a hash.
std::string Shown(int32_t hash) { return "hash " + std::to_string(hash); }

}  // namespace

// Compares hashes, not text, so two names with the same hash would both match.
bool AnimatorStateInfo::IsName(std::string_view name) const { return Animator::StringToHash(name) == shortNameHash; }

Animator::Animator() = default;

Animator::~Animator() {
    // Both the engine and the system may be absent when an animator is destroyed, hence the two
    // checks. The removal keeps the list from holding a dangling pointer, and does no harm after
    // OnDisable has already done it.
    if (Engine* engine = Engine::TryCurrent())
        if (auto* system = engine->FindSystem<AnimatorSystem>()) system->Remove(this);
}

void Animator::OnEnable() { Engine::Current().System<AnimatorSystem>().Add(this); }

void Animator::OnDisable() {
    if (auto* system = Engine::Current().FindSystem<AnimatorSystem>()) system->Remove(this);
}

int32_t Animator::StringToHash(std::string_view name) {
    // FNV-1a: cheap, and the same value in every build and run.
    uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast to an unsigned byte matters for characters above 127: where char is signed they
        // would be sign-extended, flip the upper bits as well and give another hash on another
        // platform.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    // The same 32 bits read as signed, so ids are often negative: "a" hashes to 0xE40C292C, which
    // is returned as -468965076.
    return static_cast<int32_t>(hash);
}

void Animator::SetController(AnimatorController controller) {
    // Validation comes before any member is touched, so a rejected controller leaves the previous
    // one running. The default states are then set directly, without Enter, so installing a
    // controller raises no onStateEntered.
    controller.Validate();
    description = std::make_shared<const AnimatorController>(std::move(controller));
    values.clear();
    // Only a Bool takes its flag from the default; a trigger starts unset whatever its defaultBool
    // says.
    for (const auto& p : description->parameters)
        values.push_back({StringToHash(p.name), p.type,
                          p.type == AnimatorControllerParameterType::Int ? static_cast<float>(p.defaultInt) : p.defaultFloat,
                          p.defaultInt, p.type == AnimatorControllerParameterType::Bool && p.defaultBool});
    layers.clear();
    for (size_t i = 0; i < description->layers.size(); ++i) {
        const AnimatorLayer& layer = description->layers[i];
        LayerRuntime runtime;
        // The first layer starts at full weight and its declared default is ignored;
        // SetLayerWeight can still change it later.
        runtime.weight = i == 0 ? 1.0f : Clamp01(layer.defaultWeight);
        // A layer without states gets -1, which Advance skips and the queries answer with empty
        // results. If no default is named, the first declared state is used.
        runtime.state = layer.states.empty() ? -1 : (layer.defaultState.empty() ? 0 : layer.FindState(layer.defaultState));
        layers.push_back(runtime);
    }
}

// --- Parameters -----------------------------------------------------------

Animator::Value* Animator::FindValue(int32_t hash, std::string_view shownName, AnimatorControllerParameterType wanted,
                                     bool triggerAsBool) const {
    // The first value with the hash decides: if its type does not fit, the search ends with a
    // warning. The result is writable even from this const method because the values are mutable,
    // which lets getters and setters share the lookup.
    for (Value& v : values) {
        if (v.hash != hash) continue;
        if (v.type == wanted || (triggerAsBool && wanted == AnimatorControllerParameterType::Bool &&
                                 v.type == AnimatorControllerParameterType::Trigger))
            return &v;
        Log::Warning("Parameter '" + std::string(shownName) + "' is not " + TypeText(wanted) + ".");
        return nullptr;
    }
    Log::Warning("Parameter '" + std::string(shownName) + "' does not exist.");
    return nullptr;
}

// The silent lookup, for HasParameter and for Advance, with neither a warning nor a type check.
const Animator::Value* Animator::FindByName(std::string_view name) const {
    int32_t hash = StringToHash(name);
    for (const Value& v : values)
        if (v.hash == hash) return &v;
    return nullptr;
}

bool Animator::HasParameter(std::string_view name) const { return FindByName(name) != nullptr; }

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = FindValue(StringToHash(name), name, AnimatorControllerParameterType::Bool)) v->flag = value;
}
void Animator::SetBool(int32_t id, bool value) {
    if (Value* v = FindValue(id, Shown(id), AnimatorControllerParameterType::Bool)) v->flag = value;
}
bool Animator::GetBool(std::string_view name) const {
    // Reading accepts a trigger too and tells whether it is still pending; SetBool does not pass
    // this flag, so it refuses triggers with a warning.
    const Value* v = FindValue(StringToHash(name), name, AnimatorControllerParameterType::Bool, true);
    return v && v->flag;
}
bool Animator::GetBool(int32_t id) const {
    const Value* v = FindValue(id, Shown(id), AnimatorControllerParameterType::Bool, true);
    return v && v->flag;
}

void Animator::SetInteger(std::string_view name, int32_t value) {
    if (Value* v = FindValue(StringToHash(name), name, AnimatorControllerParameterType::Int)) v->integer = value;
}
void Animator::SetInteger(int32_t id, int32_t value) {
    if (Value* v = FindValue(id, Shown(id), AnimatorControllerParameterType::Int)) v->integer = value;
}
int32_t Animator::GetInteger(std::string_view name) const {
    const Value* v = FindValue(StringToHash(name), name, AnimatorControllerParameterType::Int);
    return v ? v->integer : 0;
}
int32_t Animator::GetInteger(int32_t id) const {
    const Value* v = FindValue(id, Shown(id), AnimatorControllerParameterType::Int);
    return v ? v->integer : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = FindValue(StringToHash(name), name, AnimatorControllerParameterType::Float)) v->number = value;
}
void Animator::SetFloat(int32_t id, float value) {
    if (Value* v = FindValue(id, Shown(id), AnimatorControllerParameterType::Float)) v->number = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Value* v = FindValue(StringToHash(name), name, AnimatorControllerParameterType::Float);
    return v ? v->number : 0.0f;
}
float Animator::GetFloat(int32_t id) const {
    const Value* v = FindValue(id, Shown(id), AnimatorControllerParameterType::Float);
    return v ? v->number : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    // The trigger is a flag, not a count: set twice before a transition takes it, it still fires
    // only one.
    if (Value* v = FindValue(StringToHash(name), name, AnimatorControllerParameterType::Trigger)) v->flag = true;
}
void Animator::SetTrigger(int32_t id) {
    if (Value* v = FindValue(id, Shown(id), AnimatorControllerParameterType::Trigger)) v->flag = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = FindValue(StringToHash(name), name, AnimatorControllerParameterType::Trigger)) v->flag = false;
}
void Animator::ResetTrigger(int32_t id) {
    if (Value* v = FindValue(id, Shown(id), AnimatorControllerParameterType::Trigger)) v->flag = false;
}

// --- States and layers ----------------------------------------------------

void Animator::Play(std::string_view stateName, int32_t layer, float normalizedTime) {
    if (!description) {
        Log::Warning("Animator.Play('" + std::string(stateName) + "'): the animator has no controller.");
        return;
    }
    if (layer >= layerCount()) {
        Log::Warning("Animator.Play('" + std::string(stateName) + "'): there is no layer " + std::to_string(layer) + ".");
        return;
    }
    // A negative layer widens the search to all of them, and the first layer that has the state
    // wins. With three layers, -1 tries 0 to 2, while 1 tries only layer 1.
    int32_t first = layer < 0 ? 0 : layer;
    int32_t last = layer < 0 ? layerCount() - 1 : layer;
    for (int32_t l = first; l <= last; ++l) {
        int32_t state = description->layers[static_cast<size_t>(l)].FindState(stateName);
        if (state >= 0) {
            Enter(l, state, normalizedTime);
            return;
        }
    }
    Log::Warning("Animator.Play: the state '" + std::string(stateName) + "' could not be found.");
}

void Animator::Play(int32_t stateHash, int32_t layer, float normalizedTime) {
    // A missing controller, a layer that is too high and an unknown hash all fall through to the
    // one warning at the end.
    if (description && layer < layerCount()) {
        int32_t first = layer < 0 ? 0 : layer;
        int32_t last = layer < 0 ? layerCount() - 1 : layer;
        for (int32_t l = first; l <= last; ++l) {
            const auto& states = description->layers[static_cast<size_t>(l)].states;
            for (size_t s = 0; s < states.size(); ++s)
                if (StringToHash(states[s].name) == stateHash) {
                    Enter(l, static_cast<int32_t>(s), normalizedTime);
                    return;
                }
        }
    }
    Log::Warning("Animator.Play: the state with " + Shown(stateHash) + " could not be found.");
}

// Callers must pass a valid layer and state, as neither is checked here. Entering the state that
// is already current restarts it and raises the event again.
void Animator::Enter(int32_t layer, int32_t state, float normalizedTime) {
    LayerRuntime& runtime = layers[static_cast<size_t>(layer)];
    runtime.state = state;
    runtime.normalizedTime = normalizedTime;
    // Raised last: handlers that query the animator see the new state, and `runtime` is not used
    // afterwards, when a handler may have rebuilt the layers.
    onStateEntered.Raise(layer, description->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)].name);
}

std::string Animator::GetCurrentStateName(int32_t layer) const {
    CheckLayer(layer);
    const LayerRuntime& runtime = layers[static_cast<size_t>(layer)];
    if (runtime.state < 0) return {};
    return description->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(runtime.state)].name;
}

bool Animator::IsInState(std::string_view stateName, int32_t layer) const {
    // The range is tested first, so a layer that does not exist answers false instead of throwing.
    return layer >= 0 && layer < layerCount() && GetCurrentStateName(layer) == stateName;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layer) const {
    CheckLayer(layer);
    const LayerRuntime& runtime = layers[static_cast<size_t>(layer)];
    AnimatorStateInfo info;
    // A layer without a state gives the struct's defaults.
    if (runtime.state < 0) return info;
    const AnimatorState& s = description->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(runtime.state)];
    info.shortNameHash = StringToHash(s.name);
    info.normalizedTime = runtime.normalizedTime;
    info.length = s.length;
    // The state's own speed, without the animator's `speed` or the speed parameter.
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

void Animator::CheckLayer(int32_t index) const {
    // Without a controller there are no layers, so even index 0 throws. This check is also what
    // makes it valid for callers to dereference `description`.
    if (index < 0 || index >= layerCount())
        throw std::out_of_range("Animator layer index " + std::to_string(index) + " is out of range: the animator has " +
                                std::to_string(layerCount()) + " layers.");
}

int32_t Animator::GetLayerIndex(std::string_view name) const {
    for (int32_t i = 0; i < layerCount(); ++i)
        if (description->layers[static_cast<size_t>(i)].name == name) return i;
    return -1;
}

const std::string& Animator::GetLayerName(int32_t index) const {
    CheckLayer(index);
    // The reference points into the current controller description, so do not hold it across
    // SetController.
    return description->layers[static_cast<size_t>(index)].name;
}

void Animator::SetLayerWeight(int32_t index, float weight) {
    CheckLayer(index);
    // The weight has no part in Advance: a layer at 0 still moves through its states and raises
    // its events.
    layers[static_cast<size_t>(index)].weight = Clamp01(weight);
}

float Animator::GetLayerWeight(int32_t index) const {
    CheckLayer(index);
    return layers[static_cast<size_t>(index)].weight;
}

// --- Advancing ------------------------------------------------------------

bool Animator::Holds(const AnimatorCondition& condition) const {
    const Value* v = FindByName(condition.parameter);
    if (!v) return false;  // Validate keeps this from happening
    // An Int is compared through its integer field, converted to float to match the threshold; If
    // and IfNot read only the flag.
    float number = v->type == AnimatorControllerParameterType::Int ? static_cast<float>(v->integer) : v->number;
    switch (condition.mode) {
        case AnimatorConditionMode::If: return v->flag;
        case AnimatorConditionMode::IfNot: return !v->flag;
        case AnimatorConditionMode::Greater: return number > condition.threshold;
        case AnimatorConditionMode::Less: return number < condition.threshold;
        case AnimatorConditionMode::Equals: return number == condition.threshold;
        case AnimatorConditionMode::NotEqual: return number != condition.threshold;
    }
    return false;
}

void Animator::Advance(float deltaSeconds) {
    if (!description) return;
    // Kept for the whole step: a state-entered handler may swap the controller.
    std::shared_ptr<const AnimatorController> keep = description;
    for (int32_t l = 0; l < layerCount(); ++l) {
        // A handler run by the previous layer's Enter may have installed another controller, which
        // rebuilds `layers`; the rest of this step would mix old and new. Because `keep` holds the
        // old description alive, its address cannot be reused and comparing pointers is enough.
        if (description != keep) return;
        const AnimatorLayer& layer = description->layers[static_cast<size_t>(l)];
        LayerRuntime& runtime = layers[static_cast<size_t>(l)];
        if (runtime.state < 0) continue;
        const AnimatorState& state = layer.states[static_cast<size_t>(runtime.state)];
        // Rates multiply. With animator speed 2, state speed 0.5, no speed parameter and a length
        // of 4 seconds, a 0.2 second step adds 0.2 * 1 / 4 = 0.05 to the normalized time. It is
        // not wrapped at 1, so it keeps counting past the first loop.
        float rate = speed * state.speed;
        if (!state.speedParameter.empty())
            if (const Value* v = FindByName(state.speedParameter)) rate *= v->number;
        // A state without length is over as soon as it is entered.
        runtime.normalizedTime =
            state.length > 0.0f ? runtime.normalizedTime + deltaSeconds * rate / state.length : std::max(runtime.normalizedTime, 1.0f);

        // Transitions from any state are tested first, then the current
        // state's own, each in declared order; at most one fires per frame.
        const AnimatorTransition* chosen = nullptr;
        for (int pass = 0; pass < 2 && !chosen; ++pass)
            for (const AnimatorTransition& t : layer.transitions) {
                bool fromAny = t.from.empty();
                if (pass == 0 ? !fromAny : (fromAny || t.from != state.name)) continue;
                // Without this, an any-state transition whose conditions stay true would re-enter
                // its own target every frame and hold it at time 0.
                if (fromAny && t.to == state.name) continue;
                // Exit time is in normalized units: 0.75 waits for three quarters of the state,
                // and 2 for two full loops.
                if (t.hasExitTime && runtime.normalizedTime < t.exitTime) continue;
                // An empty condition list counts as satisfied, so such a transition fires as soon
                // as its exit time, if it has one, is reached.
                if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const auto& c) { return Holds(c); }))
                    continue;
                chosen = &t;
                break;
            }
        if (!chosen) continue;
        // Only the chosen transition's triggers are used up; those of transitions that did not
        // fire stay set. Values are shared by all layers, so a trigger taken here is already gone
        // for the later layers in this step. Clearing comes before Enter so that a trigger set
        // again by a handler survives.
        for (const AnimatorCondition& c : chosen->conditions) {
            const Value* v = FindByName(c.parameter);
            if (v && v->type == AnimatorControllerParameterType::Trigger) const_cast<Value*>(v)->flag = false;
        }
        // The new state starts at 0, and time left over past the end of the old one is not carried
        // into it.
        Enter(l, layer.FindState(chosen->to), 0.0f);
    }
}

}  // namespace engine
