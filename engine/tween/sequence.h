#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween.
// Steps are placed when added: Append puts a step at the current end, Join
// alongside the last appended step, Insert at a given second. A tween added
// here no longer runs by itself: the sequence drives it, whatever its own
// paused state, and a sequence appended into another plays inside it.
// Steps can be added only until the sequence (or one holding it) starts.

#include <functional>

#include "engine/tween/tween.h"

namespace engine {

class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> state);

    // A sequence is a tween: it can be kept and appended as one.
    operator Tween() const { return Tween(core); }  // NOLINT: implicit on purpose

    Sequence& Append(const TweenHandleBase& step);
    Sequence& Join(const TweenHandleBase& step);
    Sequence& Insert(float atSeconds, const TweenHandleBase& step);
    Sequence& AppendInterval(float seconds);
    // Moves every step later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    detail::SequenceCore* Timeline() const;
    // Checks that `step` may join this timeline and takes it over.
    std::shared_ptr<detail::TweenCore> Adopt(const TweenHandleBase& step) const;
};

extern template class TweenHandle<Sequence>;

}  // namespace engine
