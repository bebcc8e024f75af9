/*
 * Answers layout questions about one object by scanning its components. The size queries choose an
 * axis and share GetLayoutProperty, which picks the winning element; disabled behaviours are
 * passed over throughout.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

bool Participates(const Component& c) {
    auto* b = dynamic_cast<const Behaviour*>(&c);
    // Components that are not behaviours have no enabled state, so they take part.
    return !b || b->isActiveAndEnabled();
}

}  // namespace

float LayoutUtility::GetLayoutProperty(const RectTransform& rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
    float best = defaultValue;
    // Starting at the lowest priority lets an element's value replace the default even when it is
    // smaller.
    int32_t bestPriority = std::numeric_limits<int32_t>::min();
    for (const auto& c : rect.gameObject().Components()) {
        auto* element = dynamic_cast<const ILayoutElement*>(c.get());
        if (!element || !Participates(*c)) continue;
        int32_t priority = element->layoutPriority();
        if (priority < bestPriority) continue;
        float value = property(*element);
        // Skipped without raising bestPriority, so a lower element can still decide: -1 at
        // priority 1 and 40 at priority 0 give 40.
        if (value < 0.0f) continue;
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (value > best) {
            best = value;
        }
    }
    return best;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); },
                             0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred = GetLayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); }, 0.0f);
    // Never below the minimum: minimum 50 and preferred 30 give 50.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); }, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (const auto& c : rect.gameObject().Components()) {
        auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(c.get());
        // One active ignorer is enough, whatever the others say.
        if (ignorer && Participates(*c) && ignorer->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace engine
