/*
 * Builds primitive and model meshes and answers for their bounds, material slots and blend shapes.
 * Shared primitives are made on first request and kept in an engine system, while new models are
 * handed to AdoptRenderAsset. Bounds are worked out from the kind or the parts at each call, so
 * nothing cached has to be kept in step.
 */
#include "engine/render/mesh.h"

#include <array>
#include <memory>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/render/render_assets.h"

namespace engine {

namespace {

// Indexed by the MeshKind value, so the order must follow the enumerators from Box (0) to Plane
// (5); Model has no entry.
constexpr std::array<const char*, 6> kPrimitiveNames = {"Cube", "Sphere", "Cylinder", "Capsule", "Quad", "Plane"};

// One mesh per primitive for the engine, as every box in the scene shares one.
struct PrimitiveMeshes : FrameSystem {
    std::array<std::unique_ptr<Mesh>, 6> meshes;
};

}  // namespace

Bounds PrimitiveBounds(MeshKind kind) {
    switch (kind) {
        case MeshKind::Box:
        case MeshKind::Sphere: return Bounds(Vector3Zero(), Vector3One());
        case MeshKind::Cylinder:
        case MeshKind::Capsule: return Bounds(Vector3Zero(), {1.0f, 2.0f, 1.0f});
        case MeshKind::Quad: return Bounds(Vector3Zero(), {1.0f, 1.0f, 0.0f});
        case MeshKind::Plane: return Bounds(Vector3Zero(), {10.0f, 0.0f, 10.0f});
        case MeshKind::Model: break;
    }
    throw std::invalid_argument("A model has no primitive bounds.");
}

Mesh::Mesh(std::string name, MeshKind kind) : meshKind(kind) {
    if (kind == MeshKind::Model) throw std::invalid_argument("Mesh '" + name + "': a model is made from its parts.");
    SetName(std::move(name));
}

Mesh::Mesh(std::string name, std::vector<MeshPart> parts) : meshKind(MeshKind::Model), modelParts(std::move(parts)) {
    // The check runs before the name is moved away, because its message still needs it.
    for (const MeshPart& part : modelParts)
        if (part.primitive == MeshKind::Model)
            throw std::invalid_argument("Mesh '" + name + "': a model's parts must be primitives.");
    SetName(std::move(name));
}

Ref<Mesh> Mesh::Primitive(MeshKind kind) {
    if (kind == MeshKind::Model) throw std::invalid_argument("Mesh::Primitive needs a primitive kind.");
    auto index = static_cast<size_t>(kind);
    // Taken by reference so that the mesh made below stays in the system's slot for the next call.
    auto& slot = Engine::Current().System<PrimitiveMeshes>().meshes[index];
    if (!slot) slot = std::make_unique<Mesh>(kPrimitiveNames[index], kind);
    return Ref<Mesh>(slot.get());
}

Ref<Mesh> Mesh::CreateModel(std::string name, std::vector<MeshPart> parts) {
    return AdoptRenderAsset(std::make_unique<Mesh>(std::move(name), std::move(parts)));
}

Bounds Mesh::bounds() const {
    if (meshKind != MeshKind::Model) return PrimitiveBounds(meshKind);
    if (modelParts.empty()) return {};
    // The first part's box replaces the default one instead of growing it. Unit boxes at x = 2 and
    // x = -1 give -1.5 to 2.5 along x.
    Bounds all;
    bool first = true;
    for (const MeshPart& part : modelParts) {
        Bounds b = TransformBounds(PrimitiveBounds(part.primitive), Mat4TRS(part.position, part.rotation, part.scale));
        if (first)
            all = b;
        else
            all.Encapsulate(b);
        first = false;
    }
    return all;
}

int32_t Mesh::subMeshCount() const {
    return meshKind == MeshKind::Model && !modelParts.empty() ? static_cast<int32_t>(modelParts.size()) : 1;
}

// The index returned is the shape's position in the list; shapes are only appended, so earlier
// indexes stay valid.
int32_t Mesh::AddBlendShape(std::string name) {
    if (GetBlendShapeIndex(name) >= 0)
        throw std::invalid_argument("Mesh '" + this->name() + "' already has a blend shape named '" + name + "'.");
    blendShapes.push_back(std::move(name));
    return static_cast<int32_t>(blendShapes.size()) - 1;
}

// The reference points into the list, so a later AddBlendShape may invalidate it.
const std::string& Mesh::GetBlendShapeName(int32_t index) const {
    if (index < 0 || index >= blendShapeCount())
        throw std::out_of_range("Mesh '" + name() + "' has no blend shape " + std::to_string(index) + ".");
    return blendShapes[static_cast<size_t>(index)];
}

int32_t Mesh::GetBlendShapeIndex(std::string_view shapeName) const {
    for (size_t i = 0; i < blendShapes.size(); ++i)
        if (blendShapes[i] == shapeName) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace engine
