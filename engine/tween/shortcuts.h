#pragma once
// Tweens of a transform's pose: the moves, turns, scales and punches that
// the game's props, items and panels make. Each one targets its transform,
// so Tweens::Kill(transform) stops it, and each dies quietly with it.
// Angles are in degrees, Euler angles in the engine's order (z, then x,
// then y). The start value is read when the tween starts, after its delay.

#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace engine {

// How a rotation tween goes from its start to its end Euler angles.
enum class RotateMode {
    Fast,           // each angle the short way round (at most 180 degrees)
    FastBeyond360,  // each angle by the full difference: 0 → 720 turns twice
    WorldAxisAdd,   // the end value is added about the world axes
    LocalAxisAdd,   // the end value is added about the transform's own axes
};

namespace tween {

Tween Move(Transform& transform, Vector3 endValue, float duration);
Tween MoveX(Transform& transform, float endValue, float duration);
Tween MoveY(Transform& transform, float endValue, float duration);
Tween MoveZ(Transform& transform, float endValue, float duration);
Tween LocalMove(Transform& transform, Vector3 endValue, float duration);
Tween LocalMoveX(Transform& transform, float endValue, float duration);
Tween LocalMoveY(Transform& transform, float endValue, float duration);
Tween LocalMoveZ(Transform& transform, float endValue, float duration);

// World rotation to Euler angles `endValue`.
Tween Rotate(Transform& transform, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
// Spherically, the short way round.
Tween RotateQuaternion(Transform& transform, Quaternion endValue, float duration);
Tween LocalRotateQuaternion(Transform& transform, Quaternion endValue, float duration);
// Turns the transform's forward toward the world point `towards`, read at the start.
Tween LookAt(Transform& transform, Vector3 towards, float duration, Vector3 up = Vector3Up());

Tween Scale(Transform& transform, Vector3 endValue, float duration);
Tween Scale(Transform& transform, float endValue, float duration);

// Punches: the value swings out by `punch` from where it is, back past its
// start by `elasticity` (0..1) of that, and so on with a shrinking swing,
// ending exactly on the start. `vibrato` is how often per second the value
// turns round (at least twice: one swing out and one back).
Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
// `punch` in Euler degrees, about the transform's own axes.
Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// Relative moves that add up: each adds only the change of its own progress
// since its last step, so several at once on one transform sum their offsets
// (and leave room for other code that moves the transform meanwhile).
Tween BlendableMoveBy(Transform& transform, Vector3 byValue, float duration);
Tween BlendableLocalMoveBy(Transform& transform, Vector3 byValue, float duration);

// The offset of a punch at progress t in [0, 1], as a fraction of the punch
// (1 is the full punch, negative past the start); 0 at both ends exactly.
float PunchCurve(float t, int swings, float elasticity);
// The number of swings (turns of direction) of a punch of `duration` seconds.
int PunchSwings(float duration, int vibrato);

}  // namespace tween
}  // namespace engine
