/*
 * Makes props react to a bump and return to rest, and cuts objects into two flying halves.
 * OfficeProp records its starting pose in Awake; Activate sets off whichever parts are assigned,
 * and Setup later restores that pose through a routine. Delayed steps run through Invoke under
 * names registered in the constructors. SliceManager turns each half into a physics body with a
 * SelfDestructTimer, then pushes the halves apart.
 */
#include "floor/crowd/office_prop.h"

#include "core/collection_extensions.h"
#include "core/haptics_helper.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/async/waits.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_slicer.h"
#include "engine/render/renderer.h"
#include "engine/tween/ease.h"
#include "engine/tween/shortcuts.h"
#include "floor/economy/tuning_holder.h"
#include "floor/player/player_manager.h"

namespace game {

namespace {

// Together with the return delay this sets how long a floating prop is away: 3 seconds rising plus
// 5 hidden, so 8 seconds before it can float or give a haptic cue again.
constexpr float kFloatSeconds = 3.0f;
constexpr float kFloatHeight = 10.0f;
constexpr float kReturnSeconds = 5.0f;
constexpr float kSliceExplosionRadius = 20.0f;

void SetRendererFloat(engine::Renderer& renderer, engine::MaterialPropertyBlock& block, const std::string& name,
                      float value) {
    // The current block is read first so that other values already set on the renderer survive.
    // Writing through a block leaves the material itself unchanged for other renderers that share
    // it.
    renderer.GetPropertyBlock(block);
    block.SetFloat(name, value);
    renderer.SetPropertyBlock(block);
}

}  // namespace

// --- OfficeProp ------------------------------------------------------------------------

OfficeProp::OfficeProp() {
    // Activate's tween invokes this by name, so both strings must match.
    RegisterInvokable("Reactivate", [this] { Reactivate(); });
}

void OfficeProp::Awake() {
    // Replaces whatever the field held with the collider on this object, or with nothing if there
    // is none.
    sphereCollider = GetComponent<engine::SphereCollider>();
    if (sphereCollider) sphereCollider->SetIsTrigger(true);
    if (rend && !shaderVariable.empty()) SetShaderFloat(shaderInitial);
    // World-space values. Filling these optionals also tells Restore that the prop has woken.
    originalPosition = transform().position();
    originalRotation = transform().rotation();
    currentlyMoving = false;
}

void OfficeProp::Start() { gameObject().SetTag("Interactable"); }

void OfficeProp::SetShaderFloat(float value) {
    if (rend && !shaderVariable.empty()) SetRendererFloat(*rend, block, shaderVariable, value);
}

void OfficeProp::Activate(PlayerManager& playerManager) {
    // Only floating sets currentlyMoving, so a prop without objectToFloat gives a cue on every
    // bump.
    if (!currentlyMoving) HapticsHelper::SoftImpact();
    if (particleSystem) particleSystem->Play(true);
    if (animator && !animationName.empty()) animator->Play(animationName);
    SetShaderFloat(shaderFinal);
    if (objectToFloat && !currentlyMoving) {
        // Set before the tween starts, so a second bump can't start a rival tween on the same
        // object.
        currentlyMoving = true;
        engine::Ref<OfficeProp> self(this);
        // The height is measured from the prop, not from the floating object: a prop at y = 1
        // sends it to y = 11.
        engine::tween::Move(*objectToFloat, transform().position() + engine::Vector3(0.0f, kFloatHeight, 0.0f),
                            kFloatSeconds)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([self] {
                if (!self) return;
                if (self->objectToFloat) self->objectToFloat->gameObject().SetActive(false);
                self->Invoke("Reactivate", kReturnSeconds);
            });
    }
    if (rigidbody) {
        // A kinematic body ignores forces, so this has to come before the explosion. The explosion
        // is centred on the player, which throws the prop away from them.
        rigidbody->isKinematic = false;
        rigidbody->AddExplosionForce(force, playerManager.transform().position(), radius);
    }
}

void OfficeProp::Reactivate() {
    // Cleared before the early return, so the prop gives haptic cues again even if its floating
    // object is gone.
    currentlyMoving = false;
    if (!objectToFloat) return;
    // The object returns to its parent's origin, not to a recorded spot, so it must be placed at
    // local zero in the first place.
    objectToFloat->SetLocalPosition(engine::Vector3(0.0f));
    objectToFloat->gameObject().SetActive(true);
}

void OfficeProp::Setup() { StartRoutine(Restore()); }

engine::Routine OfficeProp::Restore() {
    // Setup may be called before Awake has run; waiting here keeps the optionals below from being
    // read while empty.
    co_await engine::WaitUntil([this] { return originalPosition.has_value() && originalRotation.has_value(); });
    if (rigidbody) {
        // Without this a prop still flying would drift off again from its restored place.
        rigidbody->velocity = engine::Vector3(0.0f);
        rigidbody->angularVelocity = engine::Vector3(0.0f);
    }
    if (particleSystem) particleSystem->Stop();
    SetShaderFloat(shaderInitial);
    transform().SetPosition(*originalPosition);
    transform().SetRotation(*originalRotation);
}

// --- PropVisuals -----------------------------------------------------------------------

void PropVisuals::Awake() {
    if (rend && !shaderVariable.empty()) SetShaderFloat(shaderInitialValue);
}

void PropVisuals::SetShaderFloat(float value) {
    if (rend && !shaderVariable.empty()) SetRendererFloat(*rend, _block, shaderVariable, value);
}

void PropVisuals::Setup() {
    // Only the effects and the material float are reset; the transform is left to others.
    if (particleSystem) particleSystem->Stop();
    SetShaderFloat(shaderInitialValue);
}

// --- RandomMaterialFromList ------------------------------------------------------------

void RandomMaterialFromList::Awake() { _renderer = GetComponent<engine::Renderer>(); }

void RandomMaterialFromList::OnEnable() {
    // An empty list leaves the renderer's material as it is and keeps PickRandom from choosing
    // among nothing.
    if (!_renderer || materials.empty()) return;
    _renderer->SetSharedMaterial(CollectionExtensions::PickRandom(materials));
}

// --- SelfDestructTimer -----------------------------------------------------------------

SelfDestructTimer::SelfDestructTimer() {
    // The name must match the one Setup invokes.
    RegisterInvokable("Destroy", [this] { Destroy(); });
}

void SelfDestructTimer::Setup(float time) { Invoke("Destroy", time); }

// Takes the whole object with it, not just this component.
void SelfDestructTimer::Destroy() { engine::Destroy(gameObject()); }

// --- SliceManager ----------------------------------------------------------------------

void SliceManager::SliceObjects(engine::Collider& objectToSlice, engine::Vector3 position, engine::Vector3 cutNormal,
                                engine::Ref<engine::Material> crossSection) {
    engine::GameObject& object = objectToSlice.gameObject();
    auto* renderer = object.GetComponent<engine::Renderer>();
    if (!renderer) return;
    if (crossSection) renderer->SetSharedMaterial(crossSection);
    std::optional<engine::SlicedHull> hull = engine::SliceMesh(object, position, cutNormal, crossSection);
    // Unless both halves exist nothing is spawned, and the original stays visible.
    if (!hull || !hull->upperHull || !hull->lowerHull) return;
    const float lifetime = TuningHolder::Parameters().sliceLifetime;
    engine::Rigidbody& lower = AddRigidbodyAndCollider(*hull->lowerHull);
    engine::Rigidbody& upper = AddRigidbodyAndCollider(*hull->upperHull);
    hull->lowerHull->AddComponent<SelfDestructTimer>().Setup(lifetime);
    hull->upperHull->AddComponent<SelfDestructTimer>().Setup(lifetime);
    // The upper half is passed as the positive side, the one moved along the cut normal. The blast
    // sits one unit above the cut point.
    SeparateMeshes(upper, lower, cutNormal, position + engine::Vector3(0.0f, 1.0f, 0.0f));
    // Done last, so the original vanishes only when its halves are in place. Only its renderer is
    // switched off; the object remains.
    renderer->SetEnabled(false);
}

engine::Rigidbody& SliceManager::AddRigidbodyAndCollider(engine::GameObject& piece) {
    auto& body = piece.AddComponent<engine::Rigidbody>();
    // Leaves a piece free to move in the y-z plane and to tumble about x only.
    body.constraints = engine::RigidbodyConstraints::FreezePositionX | engine::RigidbodyConstraints::FreezeRotationY |
                       engine::RigidbodyConstraints::FreezeRotationZ;
    // The piece's box stands in for a convex collider of its mesh.
    auto& collider = piece.AddComponent<engine::BoxCollider>();
    if (auto* renderer = piece.GetComponent<engine::Renderer>()) {
        const engine::Bounds local = renderer->localBounds();
        collider.SetCenter(local.center);
        // Extents are half sizes, so they are doubled: (1, 2, 0.5) gives a box of (2, 4, 1).
        collider.SetSize(local.extents * 2.0f);
    }
    // A negative index means the project has no such layer; the piece then keeps the one it has.
    if (const int layer = engine::LayerMask::NameToLayer("BrokenFloor"); layer >= 0) piece.SetLayer(layer);
    return body;
}

void SliceManager::SeparateMeshes(engine::Rigidbody& positive, engine::Rigidbody& negative,
                                  engine::Vector3 localPlaneNormal, engine::Vector3 explosionPoint) {
    engine::Vector3 normal = positive.transform().TransformDirection(localPlaneNormal);
    const float length = engine::Magnitude(normal);
    // A normal too short to scale becomes zero instead of being divided by almost nothing; the
    // halves then stay put but still receive the forces below.
    normal = length > 1e-5f ? normal / length : engine::Vector3(0.0f);
    const GameParameters& p = TuningHolder::Parameters();
    // Each half moves the full distance, so the gap is twice the setting: 0.1 puts them 0.2 apart.
    // This happens before the forces, so they start out clear of each other.
    positive.transform().SetPosition(positive.transform().position() + normal * p.sliceSeparation);
    negative.transform().SetPosition(negative.transform().position() - normal * p.sliceSeparation);
    for (engine::Rigidbody* body : {&positive, &negative}) {
        body->AddForce(engine::Vector3(0.0f, p.upwardsCompensationForce, 0.0f));
        body->AddExplosionForce(p.explosionForce, explosionPoint, kSliceExplosionRadius);
    }
}

}  // namespace game
