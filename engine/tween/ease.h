#pragma once
// The easing curves: one table that both the tweens and the game's own easing
// helpers read, so a curve named in two places can never drift apart. Each
// curve maps t, meant to run from 0 to 1, to a progress that starts at 0 and
// ends at 1; nothing clamps t, and Back and Elastic overshoot in between.

namespace engine {

enum class Ease {
    Unset,  // the tween's default (OutQuad for a tween, Linear for a sequence)
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease a tween uses when it names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The overshoot of the Back curves and the elasticity of the Elastic ones.
// In-out elastic has its own default, with a longer period than the others.
inline constexpr float kBackMagnitude = 1.70158f;
inline constexpr float kElasticMagnitude = 0.7f;
inline constexpr float kInOutElasticMagnitude = 0.65f;

// The curve at t with its default magnitude. Unset evaluates the default ease.
float EvaluateEase(Ease ease, float t);
// The same with the Back overshoot or the Elastic magnitude given; the other
// curves ignore `magnitude`.
float EvaluateEase(Ease ease, float t, float magnitude);
// "InOutCubic" and the like, for logs and test names.
const char* EaseName(Ease ease);

namespace ease {

float Linear(float t);
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);
float InQuart(float t);
float OutQuart(float t);
float InOutQuart(float t);
float InQuint(float t);
float OutQuint(float t);
float InOutQuint(float t);
float InExpo(float t);
float OutExpo(float t);
float InOutExpo(float t);
float InCirc(float t);
float OutCirc(float t);
float InOutCirc(float t);
float InBack(float t, float magnitude = kBackMagnitude);
float OutBack(float t, float magnitude = kBackMagnitude);
float InOutBack(float t, float magnitude = kBackMagnitude);
float InElastic(float t, float magnitude = kElasticMagnitude);
float OutElastic(float t, float magnitude = kElasticMagnitude);
float InOutElastic(float t, float magnitude = kInOutElasticMagnitude);
float InBounce(float t);
float OutBounce(float t);
float InOutBounce(float t);

}  // namespace ease
}  // namespace engine
