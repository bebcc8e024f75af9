/*
 * Projects each particle into the frame and fills a disc of pixels around it, testing each pixel
 * against the nearness already stored there but storing none itself. The solids therefore have to
 * be in the frame before this runs. Particles are blended in the order they are found, so where
 * two overlap the later one is mixed on top.
 */
#include "engine/desktop/particle_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/particle_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/desktop/scene_painter.h"
#include "engine/render/camera.h"

namespace engine::desktop {

namespace {

// A dot never shrinks below this many pixels across, so a far burst still shows.
constexpr float kMinimumRadius = 1.5f;
// The share of its life over which a particle fades out.
constexpr float kFadeShare = 0.4f;

// The result is opaque whatever the alpha: a channel of 0 under a value of 1 at alpha 0.5 mixes to
// 0.5 and is stored as 128.
uint32_t Blend(uint32_t under, Color over, float alpha) {
    auto channel = [&](int shift, float value) {
        const float below = static_cast<float>((under >> shift) & 0xFFu) / 255.0f;
        const float mixed = below + (std::clamp(value, 0.0f, 1.0f) - below) * alpha;
        return static_cast<uint32_t>(std::lround(mixed * 255.0f)) << shift;
    };
    return 0xFF000000u | channel(16, over.r) | channel(8, over.g) | channel(0, over.b);
}

}  // namespace

void PaintParticles(const Camera& camera, Frame& frame) {
    const Vector3 eye = camera.transform().position();
    const Vector3 forward = camera.transform().forward();
    const Vector3 right = camera.transform().right();
    for (const ParticleSystem* system : FindObjectsOfType<ParticleSystem>(false)) {
        if (!system->isActiveAndEnabled()) continue;
        if ((camera.cullingMask & (1 << (system->gameObject().layer() & 31))) == 0) continue;
        for (const Particle& particle : system->particles()) {
            // Depth is measured along the view direction, not as distance to the eye, to match the
            // z that the solids' nearness comes from.
            const float depth = glm::dot(particle.position - eye, forward);
            if (depth <= camera.nearClipPlane) continue;
            Vector2 centre, edge;
            // The second point lies half the particle's size to the camera's right, so the gap
            // between the two projections is the radius in pixels.
            if (!ProjectToFrame(camera, particle.position, frame.width, frame.height, centre) ||
                !ProjectToFrame(camera, particle.position + right * (particle.size * 0.5f), frame.width, frame.height,
                                edge))
                continue;
            const float radius = std::max(kMinimumRadius, glm::length(edge - centre));
            // With a lifetime of 2 and an age of 1.6 the share left is 0.2, half of kFadeShare, so
            // the dot gets half its alpha. A lifetime of zero counts as unfaded.
            const float left = particle.lifetime > 0.0f ? 1.0f - particle.age / particle.lifetime : 1.0f;
            const float alpha = std::clamp(particle.color.a * std::min(1.0f, left / kFadeShare), 0.0f, 1.0f);
            if (alpha <= 0.0f) continue;
            const float nearness = camera.orthographic ? -depth : 1.0f / depth;
            const int x0 = std::max(0, static_cast<int>(std::floor(centre.x - radius)));
            const int x1 = std::min(frame.width - 1, static_cast<int>(std::ceil(centre.x + radius)));
            const int y0 = std::max(0, static_cast<int>(std::floor(centre.y - radius)));
            const int y1 = std::min(frame.height - 1, static_cast<int>(std::ceil(centre.y + radius)));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const float dx = static_cast<float>(x) + 0.5f - centre.x, dy = static_cast<float>(y) + 0.5f - centre.y;
                    if (dx * dx + dy * dy > radius * radius) continue;
                    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(frame.width) + static_cast<size_t>(x);
                    if (nearness <= frame.nearness[at]) continue;  // behind a solid
                    frame.pixels[at] = Blend(frame.pixels[at], particle.color, alpha);
                }
        }
    }
}

}  // namespace engine::desktop
