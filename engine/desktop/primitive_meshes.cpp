#include "engine/desktop/primitive_meshes.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine::desktop {

namespace {

constexpr int kSegments = 16;  // around a round shape
constexpr int kRings = 8;      // from pole to pole of a sphere

// Every closed primitive contains its own origin, so a face winds outward
// exactly when its normal points away from the origin.
void AddOutward(PrimitiveMesh& mesh, Vector3 a, Vector3 b, Vector3 c) {
    Vector3 normal = glm::cross(b - a, c - a);
    if (glm::dot(normal, normal) < 1e-12f) return;
    if (glm::dot(normal, (a + b + c) / 3.0f) < 0.0f) std::swap(b, c);
    mesh.triangles.push_back({a, b, c});
}

void AddQuad(PrimitiveMesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    AddOutward(mesh, a, b, c);
    AddOutward(mesh, a, c, d);
}

PrimitiveMesh Box() {
    PrimitiveMesh mesh;
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-h, h}) {
            Vector3 corner[4];
            for (int i = 0; i < 4; ++i) {
                const float u = (i == 1 || i == 2) ? h : -h;
                const float v = (i >= 2) ? h : -h;
                Vector3 p{0.0f};
                p[axis] = side;
                p[(axis + 1) % 3] = u;
                p[(axis + 2) % 3] = v;
                corner[i] = p;
            }
            AddQuad(mesh, corner[0], corner[1], corner[2], corner[3]);
        }
    return mesh;
}

Vector3 Around(float angle, float radius, float y) { return {std::sin(angle) * radius, y, std::cos(angle) * radius}; }

float SegmentAngle(int i) { return 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments; }

PrimitiveMesh Cylinder() {
    PrimitiveMesh mesh;
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = SegmentAngle(i), a1 = SegmentAngle(i + 1);
        AddQuad(mesh, Around(a0, 0.5f, -1.0f), Around(a1, 0.5f, -1.0f), Around(a1, 0.5f, 1.0f),
                Around(a0, 0.5f, 1.0f));
        AddOutward(mesh, {0.0f, 1.0f, 0.0f}, Around(a0, 0.5f, 1.0f), Around(a1, 0.5f, 1.0f));
        AddOutward(mesh, {0.0f, -1.0f, 0.0f}, Around(a0, 0.5f, -1.0f), Around(a1, 0.5f, -1.0f));
    }
    return mesh;
}

// A sphere of `radius` whose two halves are pulled `stretch` apart along y:
// a plain sphere with no stretch, a capsule with one.
PrimitiveMesh Rounded(float radius, float stretch) {
    PrimitiveMesh mesh;
    // Rings run pole to pole; the equator is made twice, once per half, and
    // a straight band joins the two copies when the halves are apart.
    auto point = [&](int ring, int segment, bool upper) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / kRings;
        Vector3 p = Around(SegmentAngle(segment), std::sin(polar) * radius, std::cos(polar) * radius);
        p.y += upper ? stretch : -stretch;
        return p;
    };
    for (int ring = 0; ring < kRings; ++ring) {
        const bool upper = ring < kRings / 2;
        for (int s = 0; s < kSegments; ++s)
            AddQuad(mesh, point(ring, s, upper), point(ring, s + 1, upper), point(ring + 1, s + 1, upper),
                    point(ring + 1, s, upper));
    }
    if (stretch > 0.0f)
        for (int s = 0; s < kSegments; ++s)
            AddQuad(mesh, point(kRings / 2, s, true), point(kRings / 2, s + 1, true), point(kRings / 2, s + 1, false),
                    point(kRings / 2, s, false));
    return mesh;
}

PrimitiveMesh Sheet(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    PrimitiveMesh mesh;
    mesh.twoSided = true;
    mesh.triangles.push_back({a, b, c});
    mesh.triangles.push_back({a, c, d});
    return mesh;
}

}  // namespace

const PrimitiveMesh& PrimitiveTriangles(MeshKind kind) {
    static const PrimitiveMesh box = Box();
    static const PrimitiveMesh sphere = Rounded(0.5f, 0.0f);
    static const PrimitiveMesh cylinder = Cylinder();
    static const PrimitiveMesh capsule = Rounded(0.5f, 0.5f);
    static const PrimitiveMesh quad =
        Sheet({-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f});
    static const PrimitiveMesh plane =
        Sheet({-5.0f, 0.0f, -5.0f}, {-5.0f, 0.0f, 5.0f}, {5.0f, 0.0f, 5.0f}, {5.0f, 0.0f, -5.0f});
    switch (kind) {
        case MeshKind::Box: return box;
        case MeshKind::Sphere: return sphere;
        case MeshKind::Cylinder: return cylinder;
        case MeshKind::Capsule: return capsule;
        case MeshKind::Quad: return quad;
        case MeshKind::Plane: return plane;
        case MeshKind::Model: break;
    }
    throw std::invalid_argument("a model has no triangles of its own: draw its parts");
}

}  // namespace engine::desktop
