/*
 * Manages a renderer's material slots, copying shared materials on demand, and works out bounds
 * and blend shape weights. `slots` holds the current materials, `own` those handed back as they
 * are, and `made` the copies to destroy later. material() and materials() go through Instance,
 * which may put a copy in a slot; the shared setters touch only `slots`. Bounds come from
 * drawnMesh(), which each kind of renderer answers in its own way.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_assets.h"

namespace engine {

Renderer::~Renderer() { ReleaseInstances(); }

void Renderer::ReleaseInstances() {
    // Only copies made here are destroyed; a material given through SetMaterial is in `own` but
    // not in `made`, so it survives. TryGet skips copies that are already gone.
    for (const Ref<Material>& copy : made)
        if (Material* m = copy.TryGet()) DestroyAsset(*m);
    made.clear();
    own.clear();
}

Ref<Material> Renderer::sharedMaterial() const { return slots.empty() ? Ref<Material>() : slots.front(); }

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (slots.empty())
        slots.push_back(std::move(material));
    else
        slots.front() = std::move(material);
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) { slots = std::move(materials); }

// `slot` must be below slots.size(); nothing checks it here, so material() adds an empty slot
// first.
Ref<Material> Renderer::Instance(size_t slot) {
    Ref<Material>& current = slots[slot];
    // With slots {A, A} and A not in `own`, each slot gets a separate copy, because the copy is
    // recorded and not A.
    if (current && std::find(own.begin(), own.end(), current) != own.end()) return current;
    Ref<Material> copy;
    if (current) {
        copy = current->Clone();
        copy->SetName(current->name() + " (Instance)");
    } else {
        copy = Material::Create();
        copy->SetName("Default-Material (Instance)");
    }
    made.push_back(copy);
    own.push_back(copy);
    // `current` refers into `slots`, so this replaces the shared material, and the next call finds
    // the copy in `own`.
    current = copy;
    return copy;
}

Ref<Material> Renderer::material() {
    if (slots.empty()) slots.emplace_back();
    return Instance(0);
}

// An empty Ref empties slot 0 and is not recorded, so the next material() makes a default one.
void Renderer::SetMaterial(Ref<Material> material) {
    SetSharedMaterial(material);
    // An assigned material counts as this renderer's own: material() hands it back instead of copying it.
    if (material && std::find(own.begin(), own.end(), material) == own.end())
        own.push_back(std::move(material));
}

std::vector<Ref<Material>> Renderer::materials() {
    for (size_t i = 0; i < slots.size(); ++i) Instance(i);
    return slots;
}

void Renderer::SetMaterials(std::vector<Ref<Material>> materials) {
    slots = std::move(materials);
    for (const Ref<Material>& m : slots)
        if (m && std::find(own.begin(), own.end(), m) == own.end()) own.push_back(m);
}

Bounds Renderer::localBounds() const {
    Ref<Mesh> mesh = drawnMesh();
    return mesh ? mesh->bounds() : Bounds();
}

Bounds Renderer::bounds() const {
    Ref<Mesh> mesh = drawnMesh();
    if (!mesh) return Bounds(transform().position(), Vector3Zero());
    return TransformBounds(mesh->bounds(), transform().localToWorldMatrix());
}

Ref<Mesh> MeshRenderer::drawnMesh() const {
    MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : Ref<Mesh>();
}

// Weights {10, 20, 30} become {10, 20} on a mesh with two shapes, and going back to three gives
// {10, 20, 0}.
void SkinnedMeshRenderer::SetSharedMesh(Ref<Mesh> mesh) {
    meshRef = std::move(mesh);
    weights.resize(meshRef ? static_cast<size_t>(meshRef->blendShapeCount()) : 0, 0.0f);
}

void SkinnedMeshRenderer::CheckBlendShape(int32_t index) const {
    // Asks the mesh and not `weights`, which can be shorter; without a mesh the count is 0 and
    // every index throws.
    int32_t count = meshRef ? meshRef->blendShapeCount() : 0;
    if (index < 0 || index >= count)
        throw std::out_of_range("Blend shape index " + std::to_string(index) + " is out of range: the mesh has " +
                                std::to_string(count) + ".");
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int32_t index, float weight) {
    CheckBlendShape(index);
    // Blend shapes added to the mesh after it was assigned get their weight on first use.
    if (weights.size() <= static_cast<size_t>(index)) weights.resize(static_cast<size_t>(index) + 1, 0.0f);
    weights[static_cast<size_t>(index)] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int32_t index) const {
    CheckBlendShape(index);
    return static_cast<size_t>(index) < weights.size() ? weights[static_cast<size_t>(index)] : 0.0f;
}

}  // namespace engine
