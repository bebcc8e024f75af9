#pragma once
// What draws a mesh: a MeshFilter holds the mesh, a MeshRenderer draws it
// with materials, a SkinnedMeshRenderer holds its own mesh and the weights of
// its blend shapes. `material()` gives this renderer its own copy of a shared
// material on first use, so a tint on one station never tints the others;
// `sharedMaterial` is the asset itself.

#include <cstdint>
#include <vector>

#include "engine/bounds.h"
#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh.h"

namespace engine {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    // Slot 0; empty when the renderer has no material.
    Ref<Material> sharedMaterial() const;
    void SetSharedMaterial(Ref<Material> material);
    std::vector<Ref<Material>> sharedMaterials() const { return slots; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials);

    // This renderer's own copy of slot 0, made on first use (named
    // "<name> (Instance)"); a renderer without a material gets a new one.
    Ref<Material> material();
    // Puts `material` in slot 0 as this renderer's own.
    void SetMaterial(Ref<Material> material);
    // Own copies of every slot.
    std::vector<Ref<Material>> materials();
    void SetMaterials(std::vector<Ref<Material>> materials);

    // The world-space box around what is drawn (a point at the object's
    // position when there is no mesh).
    Bounds bounds() const;
    Bounds localBounds() const;

    // Per-renderer overrides of material values, shared materials untouched.
    // Kept and read back here; the desktop drawing does not apply them yet.
    void SetPropertyBlock(const MaterialPropertyBlock& properties) { block = properties; }
    void GetPropertyBlock(MaterialPropertyBlock& properties) const { properties = block; }

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int32_t sortingOrder = 0;

protected:
    // The mesh drawn; empty when there is none.
    virtual Ref<Mesh> drawnMesh() const = 0;

private:
    Ref<Material> Instance(size_t slot);
    void ReleaseInstances();

    MaterialPropertyBlock block;
    std::vector<Ref<Material>> slots;
    std::vector<Ref<Material>> own;   // slots material() hands back as they are
    std::vector<Ref<Material>> made;  // the copies this renderer made, freed with it
};

class MeshFilter : public Component {
public:
    Ref<Mesh> sharedMesh() const { return meshRef; }
    void SetSharedMesh(Ref<Mesh> mesh) { meshRef = std::move(mesh); }
    Ref<Mesh> mesh() const { return meshRef; }
    void SetMesh(Ref<Mesh> mesh) { meshRef = std::move(mesh); }

private:
    Ref<Mesh> meshRef;
};

// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer : public Renderer {
protected:
    Ref<Mesh> drawnMesh() const override;
};

class SkinnedMeshRenderer : public Renderer {
public:
    Ref<Mesh> sharedMesh() const { return meshRef; }
    // Weights of blend shapes the new mesh shares by index are kept.
    void SetSharedMesh(Ref<Mesh> mesh);

    // Weights are percentages, normally [0, 100]; an index outside the
    // mesh's blend shapes throws std::out_of_range.
    void SetBlendShapeWeight(int32_t index, float weight);
    float GetBlendShapeWeight(int32_t index) const;

protected:
    Ref<Mesh> drawnMesh() const override { return meshRef; }

private:
    void CheckBlendShape(int32_t index) const;

    Ref<Mesh> meshRef;
    std::vector<float> weights;
};

}  // namespace engine
