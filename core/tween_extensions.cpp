#include "core/tween_extensions.h"

#include <charconv>
#include <string>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"

namespace game {

// The getters and setters hold a Ref rather than a reference: the tween is
// killed with its target, and should a step still run after the component
// is gone, the Ref turns it into a MissingReferenceError instead of a read
// of freed memory.

engine::Tween TweenExtensions::DOValue(engine::Scrollbar& target, float endValue, float duration) {
    engine::Ref<engine::Scrollbar> bar(target);
    return engine::Tweens::To([bar] { return bar->value(); }, [bar](float v) { bar->SetValue(v); }, endValue,
                              duration)
        .SetTarget(target);
}

std::optional<int32_t> TweenExtensions::ParsePlainInteger(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

engine::Tween TweenExtensions::DOTextValue(engine::TextLabel& target, int32_t endValue, float duration) {
    engine::Ref<engine::TextLabel> label(target);
    auto getter = [label]() -> int32_t {
        const std::string& text = label->text();
        if (std::optional<int32_t> value = ParsePlainInteger(text)) return *value;
        engine::Log::Warning("DOTextValue: the label shows '" + text + "', not a plain integer; counting from 0.");
        return 0;
    };
    auto setter = [label](int32_t value) {
        std::string text = std::to_string(value);
        // A counter that stands still must not mark the label dirty every frame.
        if (label->text() != text) label->SetText(std::move(text));
    };
    return engine::Tweens::To(getter, setter, endValue, duration).SetTarget(target);
}

engine::Tween TweenExtensions::DOFieldOfView(engine::Camera& target, float endValue, float duration) {
    engine::Ref<engine::Camera> camera(target);
    return engine::Tweens::To([camera] { return camera->fieldOfView; },
                              [camera](float v) { camera->fieldOfView = v; }, endValue, duration)
        .SetTarget(target);
}

engine::Tween TweenExtensions::DOBlendShape(engine::SkinnedMeshRenderer& target, int32_t blendIndex, float endValue,
                                            float duration) {
    // A wrong index fails here, at the call, rather than later inside the tween phase.
    target.GetBlendShapeWeight(blendIndex);
    engine::Ref<engine::SkinnedMeshRenderer> renderer(target);
    return engine::Tweens::To([renderer, blendIndex] { return renderer->GetBlendShapeWeight(blendIndex); },
                              [renderer, blendIndex](float v) { renderer->SetBlendShapeWeight(blendIndex, v); },
                              endValue, duration)
        .SetTarget(target);
}

engine::Tween TweenExtensions::DOLayerWeight(engine::Animator& target, int32_t layerIndex, float endValue,
                                             float duration) {
    target.GetLayerWeight(layerIndex);
    engine::Ref<engine::Animator> animator(target);
    return engine::Tweens::To([animator, layerIndex] { return animator->GetLayerWeight(layerIndex); },
                              [animator, layerIndex](float v) { animator->SetLayerWeight(layerIndex, v); }, endValue,
                              duration)
        .SetTarget(target);
}

}  // namespace game
