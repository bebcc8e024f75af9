#pragma once
// A handle to a running tween: cheap to copy, shared with the tween system.
// An empty handle is valid and every call on it does nothing, so a field
// that holds "the tween that runs now, if any" needs no checks. Options chain
// and return the handle:
//
//   tween::Move(transform, goal, 0.5f).SetEase(Ease::InOutQuad).OnComplete(done);
//
// A tween is created playing and starts in the next tween phase; Pause()
// right after creating it keeps it waiting until Play().

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_core.h"

namespace engine {

class Sequence;

// What every handle holds; sequences take any handle as a step.
class TweenHandleBase {
public:
    explicit operator bool() const { return core != nullptr; }
    const std::shared_ptr<detail::TweenCore>& Core() const { return core; }

    friend bool operator==(const TweenHandleBase& a, const TweenHandleBase& b) { return a.core == b.core; }

protected:
    TweenHandleBase() = default;
    explicit TweenHandleBase(std::shared_ptr<detail::TweenCore> state) : core(std::move(state)) {}

    std::shared_ptr<detail::TweenCore> core;
};

template <class Self>
class TweenHandle : public TweenHandleBase {
public:
    // --- Options ----------------------------------------------------------
    // Unset means the default ease.
    Self& SetEase(Ease ease);
    // With the Back curves' overshoot or the Elastic curves' magnitude.
    Self& SetEase(Ease ease, float overshootOrAmplitude);
    // A curve of our own: progress in [0, 1] to eased progress.
    Self& SetEase(std::function<float(float)> curve);
    // Seconds before the start value is captured and the tween begins.
    Self& SetDelay(float seconds);
    // `loops` passes (-1: forever; 0 is one pass).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& SetId(std::string id);
    // The object that Tweens::Kill(target) finds this tween by; the tween
    // dies quietly when the object is destroyed.
    Self& SetTarget(const Object& target);
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true);
    // A finished tween is removed unless this is off (it can then Restart).
    Self& SetAutoKill(bool autoKill = true);
    // true: advance by unscaled time, unaffected by Time::timeScale.
    Self& SetUpdate(bool ignoreTimeScale);
    // Sets the value to the end value now and tweens from there back to the
    // value it had (relative: the end value is an offset from it).
    Self& From(bool isRelative = false);

    // --- Callbacks (one of each kind; a new one replaces the last) --------
    Self& OnStart(std::function<void()> callback);
    Self& OnUpdate(std::function<void()> callback);
    Self& OnStepComplete(std::function<void()> callback);
    Self& OnComplete(std::function<void()> callback);
    Self& OnKill(std::function<void()> callback);

    // --- Control ----------------------------------------------------------
    Self& Play();
    Self& Pause();
    // Back to the start value and from the top, delay included.
    Self& Restart();
    // Stops the tween. Without `complete` no completion callback runs; with
    // it the tween first jumps to its end and fires OnComplete. OnKill runs
    // either way.
    void Kill(bool complete = false);
    // Jumps to the end value and fires OnComplete (a forever loop cannot complete).
    void Complete();

    // --- Queries ----------------------------------------------------------
    bool IsActive() const;  // not killed
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds run since the delay ended.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop or of all of them (infinity for a forever loop).
    float Duration(bool includeLoops = true) const;
    const std::string& Id() const;

protected:
    using TweenHandleBase::TweenHandleBase;
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> state) : TweenHandle(std::move(state)) {}
};

extern template class TweenHandle<Tween>;

}  // namespace engine
