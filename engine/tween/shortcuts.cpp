/*
 * Builds the tweens that drive a Transform, by two routes. A plain value between two ends goes
 * through Value, which hands a getter and a setter to Tweens::To; Euler turns, look-at, punches
 * and blendable moves go through MakePose, which wraps two closures in a PoseTweener. The startup
 * closure writes its starting data into a heap block that the apply closure shares, so startup
 * must run before the first apply. Closures reach the transform through a Ref, and both routes set
 * it as the tween's target.
 */
#include "engine/tween/shortcuts.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/tween/tweens.h"

namespace engine {
namespace tween {

namespace {

// A tween whose start and progress are closures over the transform, for the
// shortcuts that are more than one value between two ends.
class PoseTweener final : public detail::TweenerCore {
public:
    std::function<void(bool relative)> startup;
    std::function<void(float eased, int increments)> apply;

    // Dropping the closures frees what they captured: the Ref and the shared state. Neither
    // Startup nor ApplyEased may run after this, as calling an empty std::function throws.
    void Release() override {
        TweenerCore::Release();
        startup = nullptr;
        apply = nullptr;
    }

protected:
    // The relative flag is read at startup, not at creation, so a SetRelative chained after the
    // shortcut still counts. RotateEuler is the one startup closure that uses it; the punch,
    // look-at and blendable closures ignore it.
    void Startup() override { startup(relative); }
    void ApplyEased(float eased, int increments) override { apply(eased, increments); }
};

// The duration is checked before anything is allocated or registered, and the closures are in
// place before the manager receives the core. The manager is handed a shared pointer, and the
// returned handle holds the same core.
Tween MakePose(Transform& transform, float duration, std::function<void(bool)> startup,
               std::function<void(float, int)> apply) {
    detail::CheckDuration(duration);
    auto core = std::make_shared<PoseTweener>();
    core->duration = duration;
    core->startup = std::move(startup);
    core->apply = std::move(apply);
    detail::Manager().Add(core);
    return Tween(std::move(core)).SetTarget(transform);
}

template <class Get, class Set, class End>
Tween Value(Transform& transform, Get get, Set set, End end, float duration) {
    return Tweens::To(std::move(get), std::move(set), end, duration).SetTarget(transform);
}

// `axis` indexes the vector: 0 is x, 1 is y, 2 is z. Because the setter reads the position afresh
// at each step, a MoveX and a MoveY can run on one transform together.
Tween MoveAxis(Transform& transform, int axis, float endValue, float duration, bool local) {
    Ref<Transform> ref(transform);
    return Value(
        transform,
        [ref, axis, local] { return (local ? ref->localPosition() : ref->position())[axis]; },
        [ref, axis, local](float v) {
            // Only this axis is the tween's: the others keep whatever they are now.
            Vector3 p = local ? ref->localPosition() : ref->position();
            p[axis] = v;
            local ? ref->SetLocalPosition(p) : ref->SetPosition(p);
        },
        endValue, duration);
}

// Turns by Euler angles. Startup reduces each mode to one `change` vector in degrees, and apply
// scales that vector and builds the rotation from the stored start, not from the current pose, so
// errors do not pile up from step to step.
Tween RotateEuler(Transform& transform, Vector3 endValue, float duration, RotateMode mode, bool local) {
    struct State {
        Quaternion start;
        Vector3 startEuler{0.0f};
        Vector3 change{0.0f};
    };
    auto state = std::make_shared<State>();
    Ref<Transform> ref(transform);
    auto startup = [ref, state, endValue, mode, local](bool relative) {
        state->start = local ? ref->localRotation() : ref->rotation();
        // The start is kept in both forms: the angles to add to, and the quaternion to turn from
        // in the axis modes or to restore unchanged.
        state->startEuler = EulerAngles(state->start);
        switch (mode) {
            case RotateMode::Fast: {
                Vector3 end = relative ? state->startEuler + endValue : endValue;
                // From 350 to 10 the change is +20, not -340. A relative turn is shortened as
                // well: adding 270 turns by -90, so larger turns need FastBeyond360.
                for (int i = 0; i < 3; ++i) state->change[i] = DeltaAngle(state->startEuler[i], end[i]);
                break;
            }
            case RotateMode::FastBeyond360:
                state->change = relative ? endValue : endValue - state->startEuler;
                break;
            case RotateMode::WorldAxisAdd:
            case RotateMode::LocalAxisAdd:
                // These modes add the end value whether or not the tween is relative.
                state->change = endValue;
                break;
        }
    };
    auto apply = [ref, state, mode, local](float eased, int increments) {
        // `increments` adds whole multiples of the change: with a change of 90, eased 0.5 and
        // increments 2, the amount is 225 degrees.
        Vector3 amount = state->change * (eased + static_cast<float>(increments));
        Quaternion q;
        // With nothing to add, the stored quaternion goes back as it was, without a trip through
        // Euler angles that could alter it. Otherwise the side of the product matters: the turn on
        // the left acts about the world axes, on the right about the transform's own.
        if (amount == Vector3Zero())
            q = state->start;
        else if (mode == RotateMode::WorldAxisAdd)
            q = Euler(amount) * state->start;
        else if (mode == RotateMode::LocalAxisAdd)
            q = state->start * Euler(amount);
        else
            q = Euler(state->startEuler + amount);
        local ? ref->SetLocalRotation(q) : ref->SetRotation(q);
    };
    return MakePose(transform, duration, std::move(startup), std::move(apply));
}

Tween RotateTo(Transform& transform, Quaternion endValue, float duration, bool local) {
    Ref<Transform> ref(transform);
    return Value(
        transform, [ref, local] { return local ? ref->localRotation() : ref->rotation(); },
        [ref, local](Quaternion q) { local ? ref->SetLocalRotation(q) : ref->SetRotation(q); }, endValue,
        duration);
}

enum class PunchKind { Position, Scale, Rotation };

// Shared body of the three punches, all in local space. The offset is measured from the pose
// stored at startup, so other code's changes to that same value are overwritten at the next step.
Tween Punch(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity, PunchKind kind) {
    struct State {
        Vector3 start{0.0f};
        Quaternion startRotation;
    };
    auto state = std::make_shared<State>();
    Ref<Transform> ref(transform);
    // Fixed at creation from the duration given here: 0.5 s at vibrato 10 makes 5 swings.
    int swings = PunchSwings(duration, vibrato);
    float bounce = std::clamp(elasticity, 0.0f, 1.0f);
    auto startup = [ref, state, kind](bool) {
        if (kind == PunchKind::Position) state->start = ref->localPosition();
        if (kind == PunchKind::Scale) state->start = ref->localScale();
        if (kind == PunchKind::Rotation) state->startRotation = ref->localRotation();
    };
    // The increments are ignored, so each loop swings about the same start instead of moving on.
    auto apply = [ref, state, kind, punch, swings, bounce](float eased, int) {
        float k = PunchCurve(eased, swings, bounce);
        Vector3 offset = punch * k;
        switch (kind) {
            case PunchKind::Position: ref->SetLocalPosition(state->start + offset); break;
            // The punch is added to the scale, not multiplied: a start of 2 with a punch of 0.5
            // peaks at 2.5.
            case PunchKind::Scale: ref->SetLocalScale(state->start + offset); break;
            case PunchKind::Rotation:
                ref->SetLocalRotation(k == 0.0f ? state->startRotation : state->startRotation * Euler(offset));
                break;
        }
    };
    return MakePose(transform, duration, std::move(startup), std::move(apply));
}

// Keeps the part of the offset it has already added in `applied` and moves the transform by the
// difference. With byValue 10, eased 0.25 and then 0.5 adds 2.5 twice. When progress runs backward
// the difference is negative and the move is taken back.
Tween BlendableMove(Transform& transform, Vector3 byValue, float duration, bool local) {
    auto applied = std::make_shared<Vector3>(0.0f);
    Ref<Transform> ref(transform);
    // Starting anew counts from zero again, so the offset is added to wherever the transform
    // stands then.
    auto startup = [applied](bool) { *applied = Vector3Zero(); };
    auto apply = [ref, applied, byValue, local](float eased, int increments) {
        Vector3 wanted = byValue * (eased + static_cast<float>(increments));
        Vector3 delta = wanted - *applied;
        *applied = wanted;
        if (local)
            ref->SetLocalPosition(ref->localPosition() + delta);
        else
            ref->SetPosition(ref->position() + delta);
    };
    return MakePose(transform, duration, std::move(startup), std::move(apply));
}

}  // namespace

Tween Move(Transform& transform, Vector3 endValue, float duration) {
    Ref<Transform> ref(transform);
    return Value(
        transform, [ref] { return ref->position(); }, [ref](Vector3 v) { ref->SetPosition(v); }, endValue,
        duration);
}
Tween MoveX(Transform& transform, float endValue, float duration) { return MoveAxis(transform, 0, endValue, duration, false); }
Tween MoveY(Transform& transform, float endValue, float duration) { return MoveAxis(transform, 1, endValue, duration, false); }
Tween MoveZ(Transform& transform, float endValue, float duration) { return MoveAxis(transform, 2, endValue, duration, false); }

Tween LocalMove(Transform& transform, Vector3 endValue, float duration) {
    Ref<Transform> ref(transform);
    return Value(
        transform, [ref] { return ref->localPosition(); }, [ref](Vector3 v) { ref->SetLocalPosition(v); },
        endValue, duration);
}
Tween LocalMoveX(Transform& transform, float endValue, float duration) { return MoveAxis(transform, 0, endValue, duration, true); }
Tween LocalMoveY(Transform& transform, float endValue, float duration) { return MoveAxis(transform, 1, endValue, duration, true); }
Tween LocalMoveZ(Transform& transform, float endValue, float duration) { return MoveAxis(transform, 2, endValue, duration, true); }

Tween Rotate(Transform& transform, Vector3 endValue, float duration, RotateMode mode) {
    return RotateEuler(transform, endValue, duration, mode, false);
}
Tween LocalRotate(Transform& transform, Vector3 endValue, float duration, RotateMode mode) {
    return RotateEuler(transform, endValue, duration, mode, true);
}
Tween RotateQuaternion(Transform& transform, Quaternion endValue, float duration) {
    return RotateTo(transform, endValue, duration, false);
}
Tween LocalRotateQuaternion(Transform& transform, Quaternion endValue, float duration) {
    return RotateTo(transform, endValue, duration, true);
}

// The target rotation is worked out once at startup from the position at that moment; moving the
// transform during the tween does not change where it turns.
Tween LookAt(Transform& transform, Vector3 towards, float duration, Vector3 up) {
    struct State {
        Quaternion start;
        Quaternion end;
    };
    auto state = std::make_shared<State>();
    Ref<Transform> ref(transform);
    auto startup = [ref, state, towards, up](bool) {
        state->start = ref->rotation();
        Vector3 direction = towards - ref->position();
        // Standing on the point there is nothing to face: keep the rotation.
        state->end = Magnitude(direction) < kNormalizeEpsilon ? state->start : LookRotation(direction, up);
    };
    auto apply = [ref, state](float eased, int) {
        // Both ends write the stored rotations exactly, free of interpolation rounding. Eased
        // values outside 0 to 1, as Back and Elastic give, carry the turn past its ends because
        // the slerp is unclamped.
        ref->SetRotation(eased == 0.0f ? state->start
                         : eased == 1.0f ? state->end
                                         : SlerpUnclamped(state->start, state->end, eased));
    };
    return MakePose(transform, duration, std::move(startup), std::move(apply));
}

Tween Scale(Transform& transform, Vector3 endValue, float duration) {
    Ref<Transform> ref(transform);
    return Value(
        transform, [ref] { return ref->localScale(); }, [ref](Vector3 v) { ref->SetLocalScale(v); }, endValue,
        duration);
}
Tween Scale(Transform& transform, float endValue, float duration) {
    return Scale(transform, Vector3(endValue), duration);
}

Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(transform, punch, duration, vibrato, elasticity, PunchKind::Position);
}
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(transform, punch, duration, vibrato, elasticity, PunchKind::Scale);
}
Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(transform, punch, duration, vibrato, elasticity, PunchKind::Rotation);
}

Tween BlendableMoveBy(Transform& transform, Vector3 byValue, float duration) {
    return BlendableMove(transform, byValue, duration, false);
}
Tween BlendableLocalMoveBy(Transform& transform, Vector3 byValue, float duration) {
    return BlendableMove(transform, byValue, duration, true);
}

// Negative inputs count as zero, and the product is taken in double so the int cannot overflow.
// For 0.05 s at vibrato 10 it is 0.5, which rounds to 1 and is raised to 2.
int PunchSwings(float duration, int vibrato) {
    double turns = std::max(0, vibrato) * static_cast<double>(std::max(0.0f, duration));
    return static_cast<int>(std::clamp(std::lround(turns), 2L, 10000L));
}

// Finds the segment that t falls in and blends between its two keys. With 5 swings and elasticity
// 1, t = 0.3 scales to 1.5: segment 1, halfway from 1 to -0.75, which gives 0.125.
float PunchCurve(float t, int swings, float elasticity) {
    // Written as a negation so that NaN also gives 0, as does an ease that overshoots the range.
    if (!(t > 0.0f && t < 1.0f)) return 0.0f;
    // At least two swings keep the divisor in `key`, swings - 1, above zero.
    swings = std::max(2, swings);
    // Keyframes: 0 at the start, then the turning points (out to the full
    // punch, back past the start by the elasticity, out again, ...) with a
    // linearly shrinking swing, and 0 at the end.
    auto key = [swings, elasticity](int k) {
        if (k <= 0 || k >= swings) return 0.0f;
        float amplitude = 1.0f - static_cast<float>(k - 1) / static_cast<float>(swings - 1);
        // Odd keys swing out, even keys swing back. With 5 swings and elasticity 0.5 the keys are
        // 0, 1, -0.375, 0.5, -0.125, 0.
        return k % 2 == 1 ? amplitude : -amplitude * elasticity;
    };
    float scaled = t * static_cast<float>(swings);
    // For t just under 1 the product can round up to `swings`; the cap keeps it in the last
    // segment, with u at 1.
    int segment = std::min(swings - 1, static_cast<int>(scaled));
    float u = scaled - static_cast<float>(segment);
    // Cosine blend: the value slows into each turning point instead of bouncing off it.
    float blend = (1.0f - std::cos(u * kPi)) / 2.0f;
    float from = key(segment);
    float to = key(segment + 1);
    return from + (to - from) * blend;
}

}  // namespace tween
}  // namespace engine
