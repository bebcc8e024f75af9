#pragma once
// What the chef's and the visitor's scripted entrances and exits share: the
// figure placed and shown under its start camera, the blend back to the game
// camera, and one sequence at a time.

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "floor/cameras/camera_controller.h"
#include "floor/characters/npc.h"

namespace game::scripted {

// Puts `figure` at the spot's position and rotation (where it stands for
// none), shows it, and cuts the real camera to `camera` when it is set.
void Enter(Npc& figure, const engine::Ref<engine::Transform>& spot, const engine::Ref<CameraController>& camera);
// Appends a callback step that blends the real camera back to the game
// camera over cameraSwitchTransitionDuration.
void AppendBlendToGameCamera(engine::Sequence& sequence);
// Kills `running` while it plays and plays `next` in its place.
void Replace(engine::Sequence& running, engine::Sequence next);

}  // namespace game::scripted
