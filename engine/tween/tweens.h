#pragma once
// The entry point of the tween library: value tweens through a getter and a
// setter, sequences, and the kill and query operations over every running
// tween. The transform shortcuts live in engine/tween/shortcuts.h.
//
//   Tweens::To([&] { return weight; }, [&](float w) { weight = w; }, 1.0f, 0.2f)
//       .SetEase(Ease::OutQuint);

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/color.h"
#include "engine/math.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_core.h"

namespace engine {

// How a tweened type moves between two values. Any type with +, - and
// * float tweens linearly; integers round to the nearest (halves to even)
// and rotations turn spherically.
template <class T>
struct TweenValueTraits {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& offset) { return a + offset; }
    // Where `loops` incremental passes of a → b have carried `value`.
    static T Advance(const T& value, const T& a, const T& b, int loops) {
        return value + (b - a) * static_cast<float>(loops);
    }
};

template <>
struct TweenValueTraits<int32_t> {
    static int32_t Lerp(int32_t a, int32_t b, float t);
    static int32_t Add(int32_t a, int32_t offset);
    static int32_t Advance(int32_t value, int32_t a, int32_t b, int loops);
};

template <>
struct TweenValueTraits<Quaternion> {
    // Unclamped: an overshooting ease turns past the end and back.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, t); }
    // A relative rotation turns the start by the end value.
    static Quaternion Add(const Quaternion& a, const Quaternion& offset) { return a * offset; }
    static Quaternion Advance(const Quaternion& value, const Quaternion& a, const Quaternion& b, int loops);
};

namespace detail {

TweenManager& Manager();
void CheckDuration(float seconds);

template <class T>
class ValueTweener final : public TweenerCore {
public:
    using Traits = TweenValueTraits<T>;

    ValueTweener(std::function<T()> get, std::function<void(T)> set, T end, float seconds)
        : getter(std::move(get)), setter(std::move(set)), endSetting(std::move(end)) {
        duration = seconds;
    }

    void MakeFrom(bool isRelative) override {
        if (started) return;
        T current = getter();
        T fromValue = isRelative ? Traits::Add(current, endSetting) : endSetting;
        endSetting = current;
        relative = false;
        setter(fromValue);
    }

    void Release() override {
        TweenerCore::Release();
        getter = nullptr;
        setter = nullptr;
    }

protected:
    void Startup() override {
        start = getter();
        end = relative ? Traits::Add(start, endSetting) : endSetting;
    }

    void ApplyEased(float eased, int increments) override {
        // The ends are set exactly, not computed, so that a finished tween
        // sits on its end value whatever rounding the interpolation has.
        T value = eased == 0.0f ? start : eased == 1.0f ? end : Traits::Lerp(start, end, eased);
        if (increments > 0) value = Traits::Advance(value, start, end, increments);
        setter(value);
    }

private:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T endSetting;
    T start{};
    T end{};
};

}  // namespace detail

class Tweens {
public:
    // Tweens the value that `getter` reads and `setter` writes to `endValue`
    // over `duration` seconds. The value type is the getter's return type.
    template <class Getter, class Setter, class End>
    static Tween To(Getter getter, Setter setter, const End& endValue, float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        detail::CheckDuration(duration);
        auto core = std::make_shared<detail::ValueTweener<T>>(std::function<T()>(std::move(getter)),
                                                              std::function<void(T)>(std::move(setter)),
                                                              static_cast<T>(endValue), duration);
        detail::Manager().Add(core);
        return Tween(std::move(core));
    }

    // An empty sequence, playing: it starts in the next tween phase, with
    // whatever steps were added by then.
    static engine::Sequence Sequence();

    // Each returns the number of tweens it found. Only top-level tweens are
    // found: a step of a sequence goes with its sequence.
    static int Kill(const std::string& id, bool complete = false);
    static int Kill(const Object& target, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const std::string& id);
    static int Pause(const std::string& id);
    static int Play(const std::string& id);

    // An active tween (playing or paused, not finished) has this id or target.
    static bool IsTweening(const std::string& id);
    static bool IsTweening(const Object& target);
    static int TotalPlaying();
};

}  // namespace engine
