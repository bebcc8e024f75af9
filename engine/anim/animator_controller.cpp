/*
 * Builds an animator's description in code and checks it for consistency. The Add calls append to
 * vectors and look nothing up, so a transition may name a state or parameter that is declared
 * later. Validate then resolves the names against the finished vectors and throws at the first
 * mismatch, so it belongs after the last Add call. The parts refer to each other by name, and
 * FindState turns a state's name into its index.
 */
#include "engine/anim/animator_controller.h"

#include <set>
#include <stdexcept>

namespace engine {

// Returns the layer so that calls can be chained. The speed and speedParameter of the new state
// keep their defaults and have to be set on the stored state.
AnimatorLayer& AnimatorLayer::AddState(std::string stateName, float length, bool loop) {
    AnimatorState state;
    state.name = std::move(stateName);
    state.length = length;
    state.loop = loop;
    states.push_back(std::move(state));
    return *this;
}

AnimatorLayer& AnimatorLayer::AddTransition(std::string fromState, std::string toState,
                                            std::vector<AnimatorCondition> when, bool hasExitTime, float exitTime) {
    // The values are matched to the fields by position, so reordering the members of
    // AnimatorTransition affects this line.
    transitions.push_back({std::move(fromState), std::move(toState), std::move(when), hasExitTime, exitTime});
    return *this;
}

// With duplicate names the lowest index wins, though Validate refuses such a layer.
int32_t AnimatorLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int32_t>(i);
    return -1;
}

namespace {

// Returns the controller, not the parameter: the callers reach the new entry through
// parameters.back() and set the one default that fits its type.
AnimatorController& Add(AnimatorController& c, std::string name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = std::move(name);
    p.type = type;
    c.parameters.push_back(std::move(p));
    return c;
}

}  // namespace

AnimatorController& AnimatorController::AddBool(std::string parameter, bool defaultValue) {
    Add(*this, std::move(parameter), AnimatorControllerParameterType::Bool).parameters.back().defaultBool = defaultValue;
    return *this;
}

AnimatorController& AnimatorController::AddInt(std::string parameter, int32_t defaultValue) {
    Add(*this, std::move(parameter), AnimatorControllerParameterType::Int).parameters.back().defaultInt = defaultValue;
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string parameter, float defaultValue) {
    Add(*this, std::move(parameter), AnimatorControllerParameterType::Float).parameters.back().defaultFloat =
        defaultValue;
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string parameter) {
    return Add(*this, std::move(parameter), AnimatorControllerParameterType::Trigger);
}

// The reference points into the layers vector, so a further AddLayer may reallocate it and leave
// this one dangling. Finish a layer before adding the next.
AnimatorLayer& AnimatorController::AddLayer(std::string layerName, float defaultWeight) {
    AnimatorLayer layer;
    layer.name = std::move(layerName);
    layer.defaultWeight = defaultWeight;
    layers.push_back(std::move(layer));
    return layers.back();
}

void AnimatorController::Validate() const {
    const std::string who = "Animator controller '" + name + "': ";
    std::set<std::string, std::less<>> names;
    for (const auto& p : parameters) {
        if (p.name.empty()) throw std::invalid_argument(who + "a parameter has no name.");
        if (!names.insert(p.name).second) throw std::invalid_argument(who + "parameter '" + p.name + "' is declared twice.");
    }
    // Null for an undeclared name; otherwise a pointer into parameters, which this const method
    // leaves unchanged.
    auto typeOf = [&](std::string_view parameter) -> const AnimatorControllerParameter* {
        for (const auto& p : parameters)
            if (p.name == parameter) return &p;
        return nullptr;
    };
    std::set<std::string, std::less<>> layerNames;
    for (const auto& layer : layers) {
        const std::string where = who + "layer '" + layer.name + "': ";
        if (!layerNames.insert(layer.name).second) throw std::invalid_argument(who + "layer '" + layer.name + "' is declared twice.");
        // Kept per layer, so two layers may share a state name. It is filled before the
        // transitions are checked, which lets a transition lead to a state declared further down.
        std::set<std::string, std::less<>> states;
        for (const auto& s : layer.states) {
            if (!states.insert(s.name).second) throw std::invalid_argument(where + "state '" + s.name + "' is declared twice.");
            // The negated comparison also refuses NaN, which a plain "< 0" would let through. A
            // length of 0 passes.
            if (!(s.length >= 0.0f)) throw std::invalid_argument(where + "state '" + s.name + "' has a negative length.");
            if (!s.speedParameter.empty()) {
                const auto* p = typeOf(s.speedParameter);
                if (!p || p->type != AnimatorControllerParameterType::Float)
                    throw std::invalid_argument(where + "state '" + s.name + "' takes its speed from '" +
                                                s.speedParameter + "', which is not a float parameter.");
            }
        }
        if (!layer.defaultState.empty() && !states.contains(layer.defaultState))
            throw std::invalid_argument(where + "the default state '" + layer.defaultState + "' does not exist.");
        for (const auto& t : layer.transitions) {
            if (!t.from.empty() && !states.contains(t.from))
                throw std::invalid_argument(where + "a transition starts at the unknown state '" + t.from + "'.");
            if (!states.contains(t.to))
                throw std::invalid_argument(where + "a transition leads to the unknown state '" + t.to + "'.");
            // Without either of them nothing would say when the transition is due.
            if (t.conditions.empty() && !t.hasExitTime)
                throw std::invalid_argument(where + "the transition to '" + t.to +
                                            "' needs a condition or an exit time.");
            for (const auto& c : t.conditions) {
                const auto* p = typeOf(c.parameter);
                if (!p) throw std::invalid_argument(where + "a transition tests the undeclared parameter '" + c.parameter + "'.");
                bool flag = p->type == AnimatorControllerParameterType::Bool ||
                            p->type == AnimatorControllerParameterType::Trigger;
                bool flagMode = c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot;
                // Both flags must agree. A trigger tested with Greater gives true and false, a
                // float tested with If gives false and true, and both are refused; an int tested
                // with Equals gives false twice and passes.
                if (flag != flagMode)
                    throw std::invalid_argument(where + "a transition compares '" + c.parameter +
                                                "' in a way its type does not allow.");
            }
        }
    }
}

}  // namespace engine
