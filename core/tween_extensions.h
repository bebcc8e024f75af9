#pragma once
// Value tweens for the properties the tween library does not animate by
// itself: a scrollbar's value, a counter shown in a label (the HUD's coin
// counters), a camera's field of view, a blend-shape weight and an animator
// layer's weight. Each tween's target is the animated component, so that
// Tweens::Kill(component) stops it and destroying the component kills it.
// None sets an ease, a delay, loops or an id: the caller configures the
// returned tween, and the library's default ease applies otherwise.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text_label.h"

namespace game {

class TweenExtensions {
public:
    TweenExtensions() = delete;

    static engine::Tween DOValue(engine::Scrollbar& target, float endValue, float duration);
    // Counts from the integer the label shows when the tween starts to
    // `endValue`, writing each step as plain decimal digits ("-42", no
    // grouping). A label that does not hold a plain integer at the start
    // counts from 0, with a warning naming the text.
    static engine::Tween DOTextValue(engine::TextLabel& target, int32_t endValue, float duration);
    static engine::Tween DOFieldOfView(engine::Camera& target, float endValue, float duration);
    // An index the component does not have throws std::out_of_range at once.
    static engine::Tween DOBlendShape(engine::SkinnedMeshRenderer& target, int32_t blendIndex, float endValue,
                                      float duration);
    static engine::Tween DOLayerWeight(engine::Animator& target, int32_t layerIndex, float endValue, float duration);

    // The label text as a plain decimal integer: optional minus sign and
    // digits only, within 32 bits; nullopt otherwise.
    static std::optional<int32_t> ParsePlainInteger(std::string_view text);
};

}  // namespace game
