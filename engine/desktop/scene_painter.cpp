/*
 * Rasterises the scene's renderers into a frame in software. Paint clears the frame, draws solid
 * triangles as it meets them and holds the see-through ones back until the solids have stored
 * their nearness. DrawTriangle culls and shades a triangle in world space, clips it in camera
 * space and projects it; Fill writes the pixels that pass the nearness test. The frame has to be
 * sized with Resize beforehand, since Clear only refills the buffers it finds. ProjectToFrame
 * applies the same mapping to single points, so overlays line up with the triangles.
 */
#include "engine/desktop/scene_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/desktop/primitive_meshes.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine::desktop {

namespace {

// Sunlight from above, a little behind the camera's usual pose and to its
// left, so tops read brightest and the two visible sides differ.
const Vector3 kLightDirection = glm::normalize(Vector3(0.35f, -1.0f, 0.55f));
// The two shares add up to 1: a face turned straight at the light keeps its full colour, and one
// turned away from it drops to 0.55.
constexpr float kAmbient = 0.55f;
constexpr float kDiffuse = 0.45f;
const Color kSky{0.66f, 0.80f, 0.90f, 1.0f};

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A slot past the end reuses the last material. An empty list or an empty entry gives white, which
// leaves a model part's own colour unchanged when the two are multiplied.
Color MaterialColor(const std::vector<Ref<Material>>& materials, size_t slot) {
    if (materials.empty()) return Color::White();
    const Ref<Material>& m = materials[std::min(slot, materials.size() - 1)];
    return m ? m->color() : Color::White();
}

}  // namespace

// Sides below 1 are raised to 1, so the buffers are never empty. The zeros are not a drawable
// state: orthographic nearness is negative in front of the camera and would lose against them, so
// Clear has to follow before anything is drawn.
void Frame::Resize(int32_t w, int32_t h) {
    width = std::max(w, 1);
    height = std::max(h, 1);
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    nearness.assign(pixels.size(), 0.0f);
}

void Frame::Clear(Color background) {
    std::fill(pixels.begin(), pixels.end(), PackArgb(background) | 0xFF000000u);
    // Anything in front of the camera is nearer than this.
    std::fill(nearness.begin(), nearness.end(), -1e30f);
}

// Values are clamped and rounded to the nearest step, so 0.5 is stored as 128 and anything above 1
// as 255.
uint32_t PackArgb(Color c) {
    auto channel = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return channel(c.a) << 24 | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// The near plane is not tested, and a point off to the side still succeeds with a pixel outside
// the frame. On false `pixel` is left untouched.
bool ProjectToFrame(const Camera& camera, Vector3 world, int32_t frameWidth, int32_t frameHeight, Vector2& pixel) {
    const Vector4 view = camera.worldToCameraMatrix() * Vector4(world, 1.0f);
    // Camera space has z growing forwards. At or behind the eye the division by w would blow up or
    // mirror the point; an orthographic view has no such division and accepts any depth.
    if (!camera.orthographic && view.z <= 0.0f) return false;
    const Vector4 clip = camera.projectionMatrix() * view;
    const float w = camera.orthographic ? 1.0f : clip.w;
    // Clip coordinates from -1 to 1 spread over the frame, with y turned over because rows run
    // from the top: a clip y of 1 lands on row 0, and -1 on the bottom edge.
    pixel = {(clip.x / w * 0.5f + 0.5f) * static_cast<float>(frameWidth),
             (0.5f - clip.y / w * 0.5f) * static_cast<float>(frameHeight)};
    return true;
}

Color ScenePainter::Background(const Camera* camera) {
    if (camera && camera->clearFlags == CameraClearFlags::SolidColor) {
        Color c = camera->backgroundColor;
        c.a = 1.0f;
        return c;
    }
    return kSky;
}

void ScenePainter::Paint(const Camera& camera, Frame& frame) {
    frame.Clear(Background(&camera));
    Prepared p;
    p.view = camera.worldToCameraMatrix();
    p.projection = camera.projectionMatrix();
    p.cameraPosition = camera.transform().position();
    p.cameraForward = camera.transform().forward();
    p.orthographic = camera.orthographic;
    // A floor above zero keeps 1 / z finite for every corner that survives the clipping.
    p.nearPlane = std::max(camera.nearClipPlane, 1e-3f);

    struct Translucent {
        Vector3 world[3];
        bool twoSided;
        Color color;
    };
    // Triangles wait here in world space with the winding already corrected, so they can go
    // straight to DrawTriangle later.
    std::vector<Translucent> translucent;

    auto drawMesh = [&](const Renderer& renderer, const Mesh& mesh) {
        const Matrix4x4 objectMatrix = renderer.transform().localToWorldMatrix();
        const std::vector<Ref<Material>> materials = renderer.sharedMaterials();
        auto drawPart = [&](MeshKind kind, const Matrix4x4& toWorld, Color color) {
            if (color.a <= 0.01f) return;
            const PrimitiveMesh& shape = PrimitiveTriangles(kind);
            // A mirroring scale turns the winding inside out.
            const bool mirrored = glm::determinant(Matrix4x4(toWorld)) < 0.0f;
            for (const Triangle& t : shape.triangles) {
                Vector3 world[3] = {Vector3(toWorld * Vector4(t.a, 1.0f)), Vector3(toWorld * Vector4(t.b, 1.0f)),
                                    Vector3(toWorld * Vector4(t.c, 1.0f))};
                if (mirrored) std::swap(world[1], world[2]);
                // From 0.99 up a colour counts as solid: it is filled at full strength and stores
                // its nearness.
                if (color.a < 0.99f)
                    translucent.push_back({{world[0], world[1], world[2]}, shape.twoSided, color});
                else
                    DrawTriangle(p, frame, world, shape.twoSided, color, false);
            }
        };
        if (mesh.kind() == MeshKind::Model) {
            const auto& parts = mesh.parts();
            // Part i takes material slot i, multiplied by the part's own colour; its placement is
            // relative to the object, hence the object's matrix on the left.
            for (size_t i = 0; i < parts.size(); ++i)
                drawPart(parts[i].primitive,
                         objectMatrix * Mat4TRS(parts[i].position, parts[i].rotation, parts[i].scale),
                         Multiply(parts[i].color, MaterialColor(materials, i)));
        } else {
            drawPart(mesh.kind(), objectMatrix, MaterialColor(materials, 0));
        }
    };

    auto visible = [&](const Renderer& r) {
        return r.isActiveAndEnabled() && (camera.cullingMask & (1 << (r.gameObject().layer() & 31))) != 0;
    };
    for (MeshRenderer* renderer : FindObjectsOfType<MeshRenderer>(false)) {
        if (!visible(*renderer)) continue;
        const MeshFilter* filter = renderer->gameObject().GetComponent<MeshFilter>();
        if (filter && filter->sharedMesh()) drawMesh(*renderer, *filter->sharedMesh());
    }
    for (SkinnedMeshRenderer* renderer : FindObjectsOfType<SkinnedMeshRenderer>(false))
        if (visible(*renderer) && renderer->sharedMesh()) drawMesh(*renderer, *renderer->sharedMesh());

    // These go last so that the solids can hide them. They are not sorted by depth: where two
    // overlap, the one found later is mixed on top.
    for (const Translucent& t : translucent) DrawTriangle(p, frame, t.world, t.twoSided, t.color, true);
}

// The corners of a closed shape have to wind outward, since the normal from their cross product
// decides which faces are dropped. `blend` chooses between the colour's alpha and a solid fill.
void ScenePainter::DrawTriangle(const Prepared& p, Frame& frame, const Vector3 world[3], bool twoSided, Color color,
                                bool blend) {
    Vector3 normal = glm::cross(world[1] - world[0], world[2] - world[0]);
    const float length = glm::length(normal);
    // A triangle squashed to a line or a point has no normal to divide by.
    if (length < 1e-9f) return;
    normal /= length;
    // Any corner will do for the perspective case, as all points of the face's plane give the same
    // dot product with its normal. Orthographic rays are parallel, so there the view direction
    // serves every face.
    const Vector3 toFace = p.orthographic ? p.cameraForward : world[0] - p.cameraPosition;
    if (glm::dot(normal, toFace) >= 0.0f) {
        if (!twoSided) return;  // the far side of a closed shape
        // A sheet seen from behind is lit by the side that shows.
        normal = -normal;
    }
    const float light = kAmbient + kDiffuse * std::max(0.0f, glm::dot(normal, -kLightDirection));
    const Color shaded{color.r * light, color.g * light, color.b * light, 1.0f};

    // Into camera space, then cut away what lies in front of the near plane
    // (one pass of polygon clipping against a single plane).
    Vector3 view[3];
    for (int i = 0; i < 3; ++i) view[i] = Vector3(p.view * Vector4(world[i], 1.0f));
    clipped.clear();
    // Walks the edges, keeping the corners inside and adding a point where an edge crosses the
    // plane. One corner inside leaves three points, two leave four, none leaves nothing to draw.
    for (int i = 0; i < 3; ++i) {
        const Vector3& a = view[i];
        const Vector3& b = view[(i + 1) % 3];
        const bool aIn = a.z >= p.nearPlane, bIn = b.z >= p.nearPlane;
        if (aIn) clipped.push_back(a);
        // With the plane at 1, an edge from z 0.5 to z 2.5 is cut at a quarter of its length. The
        // two ends lie on different sides, so the divisor can't be zero.
        if (aIn != bIn) clipped.push_back(a + (b - a) * ((p.nearPlane - a.z) / (b.z - a.z)));
    }
    if (clipped.size() < 3) return;

    std::vector<Vertex> screen;
    screen.reserve(clipped.size());
    for (const Vector3& v : clipped) {
        // 1 / z changes linearly across the screen where z itself does not, so Fill can
        // interpolate it with plain screen weights.
        const Vector4 clip = p.projection * Vector4(v, 1.0f);
        const float w = p.orthographic ? 1.0f : clip.w;
        screen.push_back({(clip.x / w * 0.5f + 0.5f) * static_cast<float>(frame.width),
                          (0.5f - clip.y / w * 0.5f) * static_cast<float>(frame.height),
                          p.orthographic ? -v.z : 1.0f / v.z});
    }
    const uint32_t argb = PackArgb(shaded);
    // The clipped outline is convex, so a fan covers it: four points give the triangles 0-1-2 and
    // 0-2-3.
    for (size_t i = 1; i + 1 < screen.size(); ++i)
        Fill(frame, screen[0], screen[i], screen[i + 1], argb, blend ? color.a : 1.0f);
}

void ScenePainter::Fill(Frame& frame, const Vertex& a, const Vertex& b, const Vertex& c, uint32_t argb, float alpha) {
    // Twice the triangle's signed area; its sign depends on the winding on screen.
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::fabs(area) < 1e-6f) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(frame.width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(frame.height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    if (x0 > x1 || y0 > y1) return;
    const float inv = 1.0f / area;
    const uint32_t sr = argb >> 16 & 0xFF, sg = argb >> 8 & 0xFF, sb = argb & 0xFF;
    for (int y = y0; y <= y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            // Barycentric weights; the sign of the area makes either winding fill.
            const float w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) * inv;
            const float w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) * inv;
            const float w2 = 1.0f - w0 - w1;
            if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
            const float n = w0 * a.nearness + w1 * b.nearness + w2 * c.nearness;
            const size_t at = static_cast<size_t>(y) * static_cast<size_t>(frame.width) + static_cast<size_t>(x);
            // On a tie the earlier pixel stays, so of two solid faces in the same plane the first
            // one drawn shows.
            if (n <= frame.nearness[at]) continue;
            if (alpha >= 1.0f) {
                frame.pixels[at] = argb;
                frame.nearness[at] = n;
                continue;
            }
            // See-through: mixed over what is behind, leaving the depth alone.
            const uint32_t d = frame.pixels[at];
            // The cast rounds down: 200 over 100 at alpha 0.25 gives 50 + 75 = 125.
            auto mix = [alpha](uint32_t s, uint32_t t) {
                return static_cast<uint32_t>(static_cast<float>(s) * alpha + static_cast<float>(t) * (1.0f - alpha));
            };
            frame.pixels[at] = 0xFF000000u | mix(sr, d >> 16 & 0xFF) << 16 | mix(sg, d >> 8 & 0xFF) << 8 |
                               mix(sb, d & 0xFF);
        }
    }
}

}  // namespace engine::desktop
