#pragma once
// The props of the crowd mode that react to a bump: they shake, play their
// effects, float away and come back, or fly off from an explosion; the
// slicer cuts an object into two halves that fly apart and go. Nothing in
// play knocks a prop or slices an object yet: what runs is each prop's
// wake-up, its first frame and the random material of a list.

#include <optional>
#include <string>
#include <vector>

#include "engine/async/routine.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
class Renderer;
class Rigidbody;
class SphereCollider;
class Transform;
}  // namespace engine

namespace game {

class PlayerManager;

class OfficeProp : public engine::Behaviour {
public:
    OfficeProp();

    engine::Ref<engine::ParticleSystem> particleSystem;
    engine::Ref<engine::Animator> animator;
    std::string animationName;
    // A float of the renderer's material, set through `block`.
    std::string shaderVariable;
    float shaderInitial = 0.0f;
    float shaderFinal = 0.0f;
    engine::MaterialPropertyBlock block;
    engine::Ref<engine::Renderer> rend;
    engine::Ref<engine::Transform> objectToFloat;
    engine::Ref<engine::Rigidbody> rigidbody;
    float force = 0.0f;
    float radius = 0.0f;
    engine::Ref<engine::Material> mat;
    engine::Ref<engine::SphereCollider> sphereCollider;
    std::optional<engine::Vector3> originalPosition;
    std::optional<engine::Quaternion> originalRotation;
    bool currentlyMoving = false;

    void Awake() override;
    void Start() override;

    // The bump: each part whose field is set reacts; a floating object that
    // is away neither floats again nor gives a second haptic cue.
    void Activate(PlayerManager& playerManager);
    // The floating object is back in place.
    void Reactivate();
    // Back to how the prop stood when it woke.
    void Setup();

private:
    void SetShaderFloat(float value);
    engine::Routine Restore();
};

// The looks of a prop on their own: its effects and its material float.
class PropVisuals : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> particleSystem;
    engine::Ref<engine::Animator> animator;
    std::string animationName;
    engine::Ref<engine::Renderer> rend;
    std::string shaderVariable;
    float shaderInitialValue = 0.0f;
    float shaderFinalValue = 0.0f;

    void Awake() override;
    void Setup();

private:
    void SetShaderFloat(float value);
    engine::MaterialPropertyBlock _block;
};

// Gives its renderer one of `materials` at random each time it is enabled.
class RandomMaterialFromList : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Material>> materials;

    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Renderer> _renderer;
};

// Removes its object a while after Setup.
class SelfDestructTimer : public engine::Behaviour {
public:
    SelfDestructTimer();
    void Setup(float time);
    void Destroy();
};

// Cuts an object in two pieces that fly apart and remove themselves.
class SliceManager {
public:
    SliceManager() = delete;

    // Nothing when the collider's object has no renderer or its mesh cannot be cut.
    static void SliceObjects(engine::Collider& objectToSlice, engine::Vector3 position, engine::Vector3 cutNormal,
                             engine::Ref<engine::Material> crossSection = {});
    static engine::Rigidbody& AddRigidbodyAndCollider(engine::GameObject& piece);
    static void SeparateMeshes(engine::Rigidbody& positive, engine::Rigidbody& negative,
                               engine::Vector3 localPlaneNormal, engine::Vector3 explosionPoint);
};

}  // namespace game
