/*
 * Builds a timeline by placing child tweens, gaps and callbacks at times in seconds on a shared
 * SequenceCore. Adding a tween follows one path: an empty step is ignored, Timeline() refuses a
 * locked sequence, Adopt() vets the step and the core's Insert places it. The cursor between calls
 * is lastStart plus the core's loop duration, so the order of calls decides the layout.
 */
#include "engine/tween/sequence.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
void CheckSeconds(float seconds, const char* what) {
    // The finite test comes first because NaN compares false with 0 and would pass the range test
    // alone.
    if (!std::isfinite(seconds) || seconds < 0.0f)
        throw std::invalid_argument(std::string(what) + " must be a finite number of seconds, not below 0.");
}
}  // namespace

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> state) : TweenHandle(std::move(state)) {}

// Gives null for an empty handle, which callers turn into a no-op. The downcast relies on the
// constructor having put a SequenceCore in `core`.
detail::SequenceCore* Sequence::Timeline() const {
    auto* timeline = static_cast<detail::SequenceCore*>(core.get());
    if (timeline && timeline->Locked())
        throw std::logic_error("A sequence takes no new steps once it (or the sequence holding it) has started.");
    return timeline;
}

// Call only after Timeline() has returned non-null, since the timeline is used unchecked here.
// Every test runs before the caller writes anything, so a throw leaves the layout as it was.
std::shared_ptr<detail::TweenCore> Sequence::Adopt(const TweenHandleBase& step) const {
    const auto& child = step.Core();
    if (!child) return nullptr;
    auto* timeline = static_cast<detail::SequenceCore*>(core.get());
    if (timeline->IsSelfOrAncestor(child.get()))
        throw std::invalid_argument("A sequence cannot contain itself.");
    if (child->parent) throw std::invalid_argument("The tween is already a step of a sequence.");
    if (child->killed) throw std::invalid_argument("A killed tween cannot be added to a sequence.");
    if (child->started) throw std::invalid_argument("A tween that has already started cannot be added to a sequence.");
    return child;
}

Sequence& Sequence::Append(const TweenHandleBase& step) {
    if (!step) return *this;
    auto* timeline = Timeline();
    if (!timeline) return *this;
    if (auto child = Adopt(step)) {
        double at = timeline->LoopDuration();
        // Remembered for Join: after appending a 2 s and then a 1 s tween to an empty sequence,
        // lastStart is 2 and a joined step starts there too.
        timeline->lastStart = at;
        timeline->Insert(at, std::move(child));
    }
    return *this;
}

Sequence& Sequence::Join(const TweenHandleBase& step) {
    if (!step) return *this;
    auto* timeline = Timeline();
    if (!timeline) return *this;
    if (auto child = Adopt(step)) timeline->Insert(timeline->lastStart, std::move(child));
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandleBase& step) {
    CheckSeconds(atSeconds, "A sequence's insertion time");
    if (!step) return *this;
    auto* timeline = Timeline();
    if (!timeline) return *this;
    if (auto child = Adopt(step)) {
        timeline->lastStart = atSeconds;
        timeline->Insert(atSeconds, std::move(child));
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    CheckSeconds(seconds, "An interval");
    auto* timeline = Timeline();
    if (!timeline) return *this;
    double at = timeline->LoopDuration();
    // Join after an interval starts with the gap, not after it: with the end at 3, a 2 s interval
    // sets lastStart to 3 and length to 5.
    timeline->lastStart = at;
    timeline->length = at + seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    CheckSeconds(seconds, "An interval");
    if (auto* timeline = Timeline()) timeline->Shift(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    auto* timeline = Timeline();
    // Unlike the other appends, this does not set lastStart here.
    if (timeline && callback) timeline->InsertCallback(timeline->LoopDuration(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    CheckSeconds(atSeconds, "A sequence's callback time");
    auto* timeline = Timeline();
    if (timeline && callback) timeline->InsertCallback(atSeconds, std::move(callback));
    return *this;
}

}  // namespace engine
