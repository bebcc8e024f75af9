/*
 * Looks up the object's rect transform by dynamic_cast: TryRectTransform gives nullptr on a plain
 * transform, while rectTransform throws and names the object, for callers that can't go on without
 * one.
 */
#include "engine/ui/ui_behaviour.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* UIBehaviour::TryRectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

RectTransform& UIBehaviour::rectTransform() const {
    RectTransform* rt = TryRectTransform();
    if (!rt)
        throw std::logic_error("'" + gameObject().name() +
                               "' has a UI component but no RectTransform; make UI objects with ui::CreateUIObject.");
    return *rt;
}

}  // namespace engine
