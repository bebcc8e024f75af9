/*
 * Combines the canvas groups on an object and its ancestors into one alpha and two yes-or-no
 * answers. All three queries share ForEachGroup, so they agree on which groups count; alpha 0.5
 * under alpha 0.5 gives 0.25.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {

namespace {

// Walks the enabled groups from `transform` upwards, stopping after one that
// ignores its parents.
template <class Fn>
void ForEachGroup(const Transform& transform, Fn&& fn) {
    for (const Transform* t = &transform; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            // A disabled group is skipped whole, so its ignoreParentGroups does not end the walk
            // either.
            if (!g->enabled()) continue;
            fn(*g);
            stop = stop || g->ignoreParentGroups;
        }
        // Checked only after all groups on the object were visited, so siblings of the stopping
        // group still count.
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float value) { alphaValue = Clamp01(value); }

bool CanvasGroup::IsRaycastLocationValid(Vector2, const Camera*) const { return blocksRaycasts; }

float CanvasGroup::EffectiveAlpha(const Transform& transform) {
    float a = 1.0f;
    ForEachGroup(transform, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::GroupsAllowInteraction(const Transform& transform) {
    bool allow = true;
    ForEachGroup(transform, [&](const CanvasGroup& g) { allow = allow && g.interactable; });
    return allow;
}

bool CanvasGroup::GroupsBlockRaycasts(const Transform& transform) {
    bool block = true;
    ForEachGroup(transform, [&](const CanvasGroup& g) { block = block && g.blocksRaycasts; });
    return block;
}

}  // namespace engine
