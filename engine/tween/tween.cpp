/*
 * Implements the chainable handle that Tween and Sequence share. Setters write straight into the
 * core the handle points to and return the handle, so copies of a handle all see the change; on an
 * empty handle they store nothing. Steps of a sequence are special: whether they play is decided
 * by the outermost sequence, found by following `parent`.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/tween/sequence.h"

namespace engine {

namespace {

void CheckSeconds(float seconds, const char* what) {
    if (!std::isfinite(seconds) || seconds < 0.0f)
        throw std::invalid_argument(std::string(what) + " must be a finite number of seconds, not below 0.");
}

// Ends because Sequence::Adopt refuses a step that is the sequence itself or one of its ancestors,
// so the parent chain has no loop.
const detail::TweenCore& Root(const detail::TweenCore& tween) {
    const detail::TweenCore* t = &tween;
    while (t->parent) t = t->parent;
    return *t;
}

}  // namespace

// Clears the magnitude and the custom curve as well, so nothing from an earlier SetEase call
// lingers and the last call wins.
template <class Self>
Self& TweenHandle<Self>::SetEase(Ease ease) {
    if (core) {
        core->ease = ease;
        core->easeMagnitude.reset();
        core->customEase = nullptr;
    }
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetEase(Ease ease, float overshootOrAmplitude) {
    if (core) {
        core->ease = ease;
        core->easeMagnitude = overshootOrAmplitude;
        core->customEase = nullptr;
    }
    return self();
}

// Leaves `ease` and its magnitude as they were; the other two overloads remove the curve again.
template <class Self>
Self& TweenHandle<Self>::SetEase(std::function<float(float)> curve) {
    if (core) core->customEase = std::move(curve);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetDelay(float seconds) {
    // Checked before the core, so a bad delay throws even on an empty handle; SetLoops does the
    // same with its count.
    CheckSeconds(seconds, "A tween's delay");
    if (core) core->delay = seconds;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetLoops(int loops, LoopType type) {
    if (loops < -1) throw std::invalid_argument("Loops must be -1 (forever) or at least 0.");
    if (core) {
        core->loops = loops;
        core->loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetId(std::string id) {
    if (core) core->id = std::move(id);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetTarget(const Object& target) {
    if (core) {
        // The raw pointer does not keep the target alive. It is stored together with the Life() of
        // the same object, and the two must change together.
        core->target = &target;
        core->targetLife = target.Life();
    }
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetRelative(bool relative) {
    if (core) core->relative = relative;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetAutoKill(bool autoKill) {
    if (core) core->autoKill = autoKill;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetUpdate(bool ignoreTimeScale) {
    if (core) core->ignoreTimeScale = ignoreTimeScale;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::From(bool isRelative) {
    if (core && !core->killed) core->MakeFrom(isRelative);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnStart(std::function<void()> callback) {
    // A killed core takes no new callback, so whatever the closure captured is not kept by a dead
    // tween. The other callback setters follow the same rule.
    if (core && !core->killed) core->onStart = std::move(callback);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnUpdate(std::function<void()> callback) {
    if (core && !core->killed) core->onUpdate = std::move(callback);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnStepComplete(std::function<void()> callback) {
    if (core && !core->killed) core->onStepComplete = std::move(callback);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnComplete(std::function<void()> callback) {
    if (core && !core->killed) core->onComplete = std::move(callback);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnKill(std::function<void()> callback) {
    if (core && !core->killed) core->onKill = std::move(callback);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::Play() {
    // Ignored for a step of a sequence, as is Pause: IsPlaying reads the root's flag, not the
    // step's.
    if (core && !core->killed && !core->parent) core->playing = true;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::Pause() {
    if (core && !core->killed && !core->parent) core->playing = false;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::Restart() {
    if (core) core->Restart();
    return self();
}

template <class Self>
void TweenHandle<Self>::Kill(bool complete) {
    if (core) core->Kill(complete);
}

template <class Self>
void TweenHandle<Self>::Complete() {
    if (core) core->Complete();
}

template <class Self>
bool TweenHandle<Self>::IsActive() const {
    // A completed tween that has not been killed still counts as active.
    return core && !core->killed;
}

template <class Self>
bool TweenHandle<Self>::IsPlaying() const {
    // The step's own state can only rule playing out. A step whose own `playing` is false still
    // reports true while its root plays.
    if (!core || core->killed || core->complete) return false;
    const detail::TweenCore& root = Root(*core);
    return !root.killed && !root.complete && root.playing;
}

template <class Self>
bool TweenHandle<Self>::IsComplete() const {
    return core && core->complete;
}

template <class Self>
float TweenHandle<Self>::Elapsed(bool includeLoops) const {
    if (!core) return 0.0f;
    double duration = core->LoopDuration();
    if (core->complete) {
        // An endless tween has no finite total, so once complete it counts as one loop.
        int total = core->RunsForever() ? 1 : core->LoopsTotal();
        return static_cast<float>(includeLoops ? total * duration : duration);
    }
    // loopIndex counts the loops already done: with 2 s loops, index 2 and position 0.5 give 4.5
    // s, or 0.5 without loops.
    return static_cast<float>(includeLoops ? core->loopIndex * duration + core->position : core->position);
}

template <class Self>
float TweenHandle<Self>::Duration(bool includeLoops) const {
    if (!core) return 0.0f;
    double duration = core->LoopDuration();
    if (!includeLoops) return static_cast<float>(duration);
    // Tested before multiplying, since an endless tween has no loop count to multiply by.
    if (core->RunsForever()) return std::numeric_limits<float>::infinity();
    return static_cast<float>(core->LoopsTotal() * duration);
}

template <class Self>
const std::string& TweenHandle<Self>::Id() const {
    // The result is a reference, so an empty handle needs a string that outlives the call.
    // Otherwise it refers into the core: copy it if the core may go away or SetId may be called.
    static const std::string kNone;
    return core ? core->id : kNone;
}

// The member bodies live in this source file, so each handle type needs its instantiation here; a
// new one must be added to link.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

}  // namespace engine
