#pragma once
// Meshes as descriptions, not vertex data: a mesh is one primitive shape or a
// model put together from primitives (each part with its own pose and
// colour), plus the names of its blend shapes. The desktop back end
// tessellates the primitives; headless, the mesh gives bounds and names.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/bounds.h"
#include "engine/color.h"
#include "engine/math.h"

namespace engine {

// The unit shapes, centred on the origin: a box of side 1, a sphere of
// diameter 1, a cylinder and a capsule of diameter 1 and height 2 along y,
// a quad of side 1 facing -z, a plane of 10 × 10 facing +y.
enum class MeshKind { Box, Sphere, Cylinder, Capsule, Quad, Plane, Model };

struct MeshPart {
    MeshKind primitive = MeshKind::Box;  // never Model
    Vector3 position{0.0f};
    Quaternion rotation = QuaternionIdentity();
    Vector3 scale{1.0f};
    Color color = Color::White();
};

class Mesh : public Asset {
public:
    Mesh(std::string name, MeshKind kind);
    // A model; its parts must be primitives (std::invalid_argument otherwise).
    Mesh(std::string name, std::vector<MeshPart> parts);

    // The engine's shared mesh of a primitive ("Cube", "Sphere"...); every call gives the same one.
    static Ref<Mesh> Primitive(MeshKind kind);
    static Ref<Mesh> CreateModel(std::string name, std::vector<MeshPart> parts);

    MeshKind kind() const { return meshKind; }
    const std::vector<MeshPart>& parts() const { return modelParts; }
    // The box around the shape in the mesh's own space.
    Bounds bounds() const;
    // A model has a material slot per part, a primitive one.
    int32_t subMeshCount() const;

    int32_t AddBlendShape(std::string name);
    int32_t blendShapeCount() const { return static_cast<int32_t>(blendShapes.size()); }
    // std::out_of_range for an index outside [0, blendShapeCount).
    const std::string& GetBlendShapeName(int32_t index) const;
    // -1 when the mesh has no blend shape of that name.
    int32_t GetBlendShapeIndex(std::string_view name) const;

private:
    MeshKind meshKind;
    std::vector<MeshPart> modelParts;
    std::vector<std::string> blendShapes;
};

// The local bounds of one primitive part as the model places it.
Bounds PrimitiveBounds(MeshKind kind);

}  // namespace engine
