#pragma once
// The game's easing curves. They read the engine's ease table, the same one
// the tweens use, so a curve named here and in a tween is the same curve.
// Each maps t, meant to run from 0 to 1, to a progress from 0 to 1; nothing
// clamps t, and Back and Elastic overshoot in between.

#include "engine/tween/ease.h"

namespace game {

class Easings {
public:
    Easings() = delete;

    static float Linear(float t);
    static float EaseInSine(float t);
    static float EaseOutSine(float t);
    static float EaseInOutSine(float t);
    static float EaseInQuad(float t);
    static float EaseOutQuad(float t);
    static float EaseInOutQuad(float t);
    static float EaseInCubic(float t);
    static float EaseOutCubic(float t);
    static float EaseInOutCubic(float t);
    static float EaseInQuart(float t);
    static float EaseOutQuart(float t);
    static float EaseInOutQuart(float t);
    static float EaseInQuint(float t);
    static float EaseOutQuint(float t);
    static float EaseInOutQuint(float t);
    static float EaseInExpo(float t);
    static float EaseOutExpo(float t);
    static float EaseInOutExpo(float t);
    static float EaseInCirc(float t);
    static float EaseOutCirc(float t);
    static float EaseInOutCirc(float t);
    // `magnitude` is the overshoot of the Back curves.
    static float EaseInBack(float t, float magnitude = engine::kBackMagnitude);
    static float EaseOutBack(float t, float magnitude = engine::kBackMagnitude);
    static float EaseInOutBack(float t, float magnitude = engine::kBackMagnitude);
    // `magnitude` sets the period of the Elastic curves: p = 1 - magnitude.
    static float EaseInElastic(float t, float magnitude = engine::kElasticMagnitude);
    static float EaseOutElastic(float t, float magnitude = engine::kElasticMagnitude);
    static float EaseInOutElastic(float t, float magnitude = engine::kInOutElasticMagnitude);
    static float EaseInBounce(float t);
    static float EaseOutBounce(float t);
    static float EaseInOutBounce(float t);
};

}  // namespace game
