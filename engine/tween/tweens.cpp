/*
 * Supplies the integer and quaternion arithmetic that value tweens use, and the calls that create
 * sequences or control tweens in bulk by id or target. The bulk calls walk a snapshot of the
 * manager's live top-level tweens, so callbacks may change the list meanwhile. Steps inside a
 * sequence are not in that snapshot and follow their sequence.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Works in double, so b - a cannot overflow. The clamp matters for curves that overshoot: a t of
// 1.1 towards the largest int would otherwise make the cast undefined.
int32_t TweenValueTraits<int32_t>::Lerp(int32_t a, int32_t b, float t) {
    double value = a + (static_cast<double>(b) - a) * t;
    value = std::clamp(value, static_cast<double>(std::numeric_limits<int32_t>::min()),
                       static_cast<double>(std::numeric_limits<int32_t>::max()));
    return static_cast<int32_t>(RoundToEven(value));
}

// Stops at the limits instead of wrapping: 2147483000 plus 1000 gives 2147483647.
int32_t TweenValueTraits<int32_t>::Add(int32_t a, int32_t offset) {
    int64_t sum = static_cast<int64_t>(a) + offset;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Moves an eased value on by the span of each finished pass: from 10 to 15, a value of 12 after 2
// loops becomes 22.
int32_t TweenValueTraits<int32_t>::Advance(int32_t value, int32_t a, int32_t b, int loops) {
    int64_t moved = value + (static_cast<int64_t>(b) - a) * loops;
    return static_cast<int32_t>(std::clamp<int64_t>(moved, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

Quaternion TweenValueTraits<Quaternion>::Advance(const Quaternion& value, const Quaternion& a,
                                                 const Quaternion& b, int loops) {
    // Each finished pass has turned the start by a⁻¹·b once more.
    Quaternion step = Inverse(a) * b;
    Quaternion turned = value;
    for (int i = 0; i < loops; ++i) turned = turned * step;
    // Repeated products drift away from unit length, so the result is normalized once at the end.
    return Normalize(turned);
}

namespace detail {

TweenManager& Manager() { return Engine::Current().System<TweenManager>(); }

void CheckDuration(float seconds) {
    // The finite test also catches NaN, which the comparison with 0 would let through. Zero is
    // allowed.
    if (!std::isfinite(seconds) || seconds < 0.0f)
        throw std::invalid_argument("A tween's duration must be a finite number of seconds, not below 0.");
}

}  // namespace detail

engine::Sequence Tweens::Sequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    detail::Manager().Add(core);
    // Qualified because inside Tweens the bare name means this function.
    return engine::Sequence(std::move(core));
}

namespace {

template <class Match>
int KillMatching(Match&& match, bool complete) {
    int count = 0;
    for (auto& tween : detail::Manager().Snapshot()) {
        // An OnKill earlier in the walk may have killed this one already; it is then not counted.
        if (tween->killed || !match(*tween)) continue;
        tween->Kill(complete);
        ++count;
    }
    return count;
}

// Paused tweens and those still in their delay count; completed ones kept by autoKill off do not.
template <class Match>
int CountMatching(Match&& match) {
    int count = 0;
    for (auto& tween : detail::Manager().Snapshot())
        if (!tween->killed && !tween->complete && match(*tween)) ++count;
    return count;
}

// The life token tells the object apart from a later one that was created at the same address.
bool Targets(const detail::TweenCore& tween, const Object& target) {
    return tween.target == &target && tween.targetLife == target.Life();
}

}  // namespace

int Tweens::Kill(const std::string& id, bool complete) {
    return KillMatching([&](const detail::TweenCore& t) { return t.id == id; }, complete);
}

int Tweens::Kill(const Object& target, bool complete) {
    return KillMatching([&](const detail::TweenCore& t) { return Targets(t, target); }, complete);
}

// Tweens that callbacks create during the walk are not in the snapshot and survive.
int Tweens::KillAll(bool complete) {
    return KillMatching([](const detail::TweenCore&) { return true; }, complete);
}

int Tweens::Complete(const std::string& id) {
    int count = 0;
    for (auto& tween : detail::Manager().Snapshot())
        if (!tween->killed && !tween->complete && tween->id == id) {
            tween->Complete();
            ++count;
        }
    return count;
}

int Tweens::Pause(const std::string& id) {
    int count = 0;
    for (auto& tween : detail::Manager().Snapshot())
        if (tween->id == id && tween->playing) {
            // This halts the delay as well, since Update returns before counting it.
            tween->playing = false;
            ++count;
        }
    return count;
}

int Tweens::Play(const std::string& id) {
    int count = 0;
    for (auto& tween : detail::Manager().Snapshot())
        if (tween->id == id && !tween->playing) {
            // A completed tween stays at its end even so; it takes a Restart to run it again.
            tween->playing = true;
            ++count;
        }
    return count;
}

bool Tweens::IsTweening(const std::string& id) {
    return CountMatching([&](const detail::TweenCore& t) { return t.id == id; }) > 0;
}

bool Tweens::IsTweening(const Object& target) {
    return CountMatching([&](const detail::TweenCore& t) { return Targets(t, target); }) > 0;
}

// A sequence counts as one, however many steps it holds.
int Tweens::TotalPlaying() {
    return CountMatching([](const detail::TweenCore& t) { return t.playing; });
}

}  // namespace engine
