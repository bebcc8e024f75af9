#pragma once
// Draws the 3-D scene as the camera sees it into a frame of 32-bit pixels:
// every active mesh renderer's primitives (and models' parts) flat-shaded by
// their material colour and one fixed light. Triangles are filled with a
// depth buffer rather than sorted far to near: the level's floors and walls
// are big slabs, and sorting whole triangles put a slab's near half over the
// items standing on it.

#include <cstdint>
#include <vector>

#include "engine/color.h"
#include "engine/math.h"

namespace engine {
class Camera;
}

namespace engine::desktop {

// Pixels are 0xAARRGGBB, rows from the top.
struct Frame {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
    std::vector<float> nearness;  // 1/z in perspective, -z orthographic: larger is nearer

    void Resize(int32_t w, int32_t h);
    void Clear(Color background);
};

uint32_t PackArgb(Color color);

// The camera's view of one world point in frame pixels from the top-left;
// false when the point is behind the camera.
bool ProjectToFrame(const Camera& camera, Vector3 world, int32_t frameWidth, int32_t frameHeight, Vector2& pixel);

class ScenePainter {
public:
    // What the frame shows where nothing is drawn: the camera's colour when
    // it clears to one, a sky tone otherwise.
    static Color Background(const Camera* camera);

    // Clears `frame` and draws every loaded scene's renderers through `camera`.
    void Paint(const Camera& camera, Frame& frame);

private:
    struct Vertex {
        float x, y, nearness;
    };
    struct Prepared {
        Matrix4x4 view;
        Matrix4x4 projection;
        Vector3 cameraPosition;
        Vector3 cameraForward;
        bool orthographic;
        float nearPlane;
    };

    void DrawTriangle(const Prepared& p, Frame& frame, const Vector3 world[3], bool twoSided, Color color,
                      bool blend);
    void Fill(Frame& frame, const Vertex& a, const Vertex& b, const Vertex& c, uint32_t argb, float alpha);

    std::vector<Vector3> clipped;  // reused between triangles
};

}  // namespace engine::desktop
