#pragma once
// What an animator offers: its parameters with their types and defaults, and
// per layer its states and the transitions between them. A template builds
// one in code and hands it to its Animator; the game then drives it only
// through parameter names, so a missing one is a template mistake that the
// animator reports by name.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    bool defaultBool = false;
};

// If/IfNot test a bool or a trigger; the others compare a float or an int with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // With an exit time the transition waits until the state's normalised
    // time reaches it; without conditions that makes "always, after its length".
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool loop = true;
    float speed = 1.0f;
    // A float parameter that multiplies the speed (a station's "Speed"); empty for none.
    std::string speedParameter;
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 0.0f;  // the first layer always starts at 1
    std::string defaultState;    // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    AnimatorLayer& AddState(std::string stateName, float length = 1.0f, bool loop = true);
    AnimatorLayer& AddTransition(std::string fromState, std::string toState, std::vector<AnimatorCondition> when = {},
                                 bool hasExitTime = false, float exitTime = 1.0f);
    // -1 when the layer has no such state.
    int32_t FindState(std::string_view stateName) const;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorLayer> layers;

    AnimatorController& AddBool(std::string parameter, bool defaultValue = false);
    AnimatorController& AddInt(std::string parameter, int32_t defaultValue = 0);
    AnimatorController& AddFloat(std::string parameter, float defaultValue = 0.0f);
    AnimatorController& AddTrigger(std::string parameter);
    // The new layer, to add states and transitions to.
    AnimatorLayer& AddLayer(std::string layerName, float defaultWeight = 0.0f);

    // Throws std::invalid_argument naming the first duplicate parameter or
    // state, or a transition or condition that names something undeclared.
    void Validate() const;
};

}  // namespace engine
