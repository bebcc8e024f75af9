/*
 * Tweens a canvas group's alpha through a getter and setter on a bare pointer; SetTarget ties the
 * tween to that group.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/tween/tweens.h"

namespace engine::tween {

Tween Fade(CanvasGroup& group, float endValue, float duration) {
    CanvasGroup* target = &group;
    return Tweens::To([target] { return target->alpha(); }, [target](float a) { target->SetAlpha(a); }, endValue,
                      duration)
        .SetTarget(group);
}

}  // namespace engine::tween
