/*
 * Passes every curve to the function of the engine's ease namespace with the matching name and
 * returns its result unchanged. No state is kept and no call depends on another, so the curves can
 * be sampled in any order. A change to a curve's shape belongs in the engine, where the tweens
 * would follow it too.
 */
#include "core/easings.h"

namespace game {

namespace ease = engine::ease;

float Easings::Linear(float t) { return ease::Linear(t); }
float Easings::EaseInSine(float t) { return ease::InSine(t); }
float Easings::EaseOutSine(float t) { return ease::OutSine(t); }
float Easings::EaseInOutSine(float t) { return ease::InOutSine(t); }
float Easings::EaseInQuad(float t) { return ease::InQuad(t); }
float Easings::EaseOutQuad(float t) { return ease::OutQuad(t); }
float Easings::EaseInOutQuad(float t) { return ease::InOutQuad(t); }
float Easings::EaseInCubic(float t) { return ease::InCubic(t); }
float Easings::EaseOutCubic(float t) { return ease::OutCubic(t); }
float Easings::EaseInOutCubic(float t) { return ease::InOutCubic(t); }
float Easings::EaseInQuart(float t) { return ease::InQuart(t); }
float Easings::EaseOutQuart(float t) { return ease::OutQuart(t); }
float Easings::EaseInOutQuart(float t) { return ease::InOutQuart(t); }
float Easings::EaseInQuint(float t) { return ease::InQuint(t); }
float Easings::EaseOutQuint(float t) { return ease::OutQuint(t); }
float Easings::EaseInOutQuint(float t) { return ease::InOutQuint(t); }
float Easings::EaseInExpo(float t) { return ease::InExpo(t); }
float Easings::EaseOutExpo(float t) { return ease::OutExpo(t); }
float Easings::EaseInOutExpo(float t) { return ease::InOutExpo(t); }
float Easings::EaseInCirc(float t) { return ease::InCirc(t); }
float Easings::EaseOutCirc(float t) { return ease::OutCirc(t); }
float Easings::EaseInOutCirc(float t) { return ease::InOutCirc(t); }
// The default magnitude sits on the declaration in the header; C++ rejects a second default here,
// so the definitions take it as a plain argument.
float Easings::EaseInBack(float t, float magnitude) { return ease::InBack(t, magnitude); }
float Easings::EaseOutBack(float t, float magnitude) { return ease::OutBack(t, magnitude); }
float Easings::EaseInOutBack(float t, float magnitude) { return ease::InOutBack(t, magnitude); }
// A larger magnitude means a shorter period: 0.7 gives 1 - 0.7 = 0.3, while 0.5 gives 0.5.
float Easings::EaseInElastic(float t, float magnitude) { return ease::InElastic(t, magnitude); }
float Easings::EaseOutElastic(float t, float magnitude) { return ease::OutElastic(t, magnitude); }
// Has a default magnitude constant of its own, apart from the one In and Out share, so pass it
// explicitly where all three must agree.
float Easings::EaseInOutElastic(float t, float magnitude) { return ease::InOutElastic(t, magnitude); }
float Easings::EaseInBounce(float t) { return ease::InBounce(t); }
float Easings::EaseOutBounce(float t) { return ease::OutBounce(t); }
float Easings::EaseInOutBounce(float t) { return ease::InOutBounce(t); }

}  // namespace game
