#pragma once
// Tweens of the UI: a canvas group's fade. The tween targets the group, so
// Tweens::Kill(group) stops it and destroying the group kills it quietly.

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace engine::tween {

Tween Fade(CanvasGroup& group, float endValue, float duration);

}  // namespace engine::tween
