#pragma once
// The animation state machine of a character or a station. Code drives it
// through named parameters (bool, int, float, trigger) and direct Play calls;
// each frame, after Update, every enabled animator advances its layers'
// current states over game time and follows the first transition whose
// conditions hold. It poses nothing headless: the back end reads the current
// state and layer weights to choose what to draw.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/event/event.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    int32_t shortNameHash = 0;
    float normalizedTime = 0.0f;  // whole loops plus the fraction of the current one
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view name) const;
};

class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    // A stable 32-bit hash of a parameter or state name; the same on every run.
    static int32_t StringToHash(std::string_view name);

    // Sets what this animator offers and puts every parameter at its default
    // and every layer in its default state. Throws std::invalid_argument when
    // the controller does not validate.
    void SetController(AnimatorController controller);
    const AnimatorController* controller() const { return description.get(); }

    // An undeclared parameter (or one of another type) logs a warning naming
    // it and changes nothing; reads then give the type's zero.
    void SetBool(std::string_view name, bool value);
    void SetBool(int32_t id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int32_t id) const;
    void SetInteger(std::string_view name, int32_t value);
    void SetInteger(int32_t id, int32_t value);
    int32_t GetInteger(std::string_view name) const;
    int32_t GetInteger(int32_t id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int32_t id) const;
    // A trigger stays set until a transition that tests it fires, or until reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int32_t id);
    bool HasParameter(std::string_view name) const;
    int32_t parameterCount() const { return static_cast<int32_t>(values.size()); }

    // Jumps to a state at once. Layer -1 is the first layer that has the
    // state; an unknown state logs a warning and changes nothing.
    void Play(std::string_view stateName, int32_t layer = -1, float normalizedTime = 0.0f);
    void Play(int32_t stateHash, int32_t layer = -1, float normalizedTime = 0.0f);
    // Empty when the layer has no state (no controller).
    std::string GetCurrentStateName(int32_t layer = 0) const;
    bool IsInState(std::string_view stateName, int32_t layer = 0) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer) const;

    int32_t layerCount() const { return static_cast<int32_t>(layers.size()); }
    // -1 when there is no layer of that name.
    int32_t GetLayerIndex(std::string_view name) const;
    const std::string& GetLayerName(int32_t index) const;
    // Clamped to [0, 1]; an index outside the layers throws std::out_of_range.
    void SetLayerWeight(int32_t index, float weight);
    float GetLayerWeight(int32_t index) const;

    // Advances every layer by `deltaSeconds` of animation time (before
    // `speed`); the engine calls it once per frame after Update.
    void Advance(float deltaSeconds);

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool applyRootMotion = false;

    // Raised with the layer index and the state's name whenever a state is
    // entered by a transition or by Play.
    Event<int32_t, std::string> onStateEntered;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        int32_t hash;
        AnimatorControllerParameterType type;
        float number;  // float, and int as its exact value
        int32_t integer;
        bool flag;  // bool and trigger
    };
    struct LayerRuntime {
        float weight = 0.0f;
        int32_t state = -1;
        float normalizedTime = 0.0f;
    };

    Value* FindValue(int32_t hash, std::string_view shownName, AnimatorControllerParameterType wanted,
                     bool triggerAsBool = false) const;
    const Value* FindByName(std::string_view name) const;
    bool Holds(const AnimatorCondition& condition) const;
    void Enter(int32_t layer, int32_t state, float normalizedTime);
    void CheckLayer(int32_t index) const;

    std::shared_ptr<const AnimatorController> description;
    mutable std::vector<Value> values;
    std::vector<LayerRuntime> layers;
};

}  // namespace engine
