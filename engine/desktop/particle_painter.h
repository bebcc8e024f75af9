#pragma once
// Draws the live particles of every playing particle system into the frame
// as round dots, the size of their world size at their depth, fading out over
// the last part of their life; the scene's solids in front of them hide them.

namespace engine {
class Camera;
}

namespace engine::desktop {

struct Frame;

void PaintParticles(const Camera& camera, Frame& frame);

}  // namespace engine::desktop
