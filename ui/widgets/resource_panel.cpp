/*
 * Pops a panel in and out by scaling it between zero and its recorded size, with _visible making
 * repeated calls do nothing.
 */
#include "ui/widgets/resource_panel.h"

#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"

namespace game {

void ResourcePanel::Initialise() {
    // A second pass would record the zero scale set below as the original, and the panel could
    // never grow back.
    if (_originalScale) return;
    _originalScale = transform().localScale();
    _visible = false;
    transform().SetLocalScale(engine::Vector3(0.0f));
}

void ResourcePanel::Show(const ResourcePack*, const ResourcePack*, bool animate) {
    // Covers a call that comes before Awake.
    Initialise();
    TurnOn(animate);
}

void ResourcePanel::Hide(bool animate) {
    Initialise();
    TurnOff(animate);
}

void ResourcePanel::TurnOn(bool animate) {
    if (_visible) return;
    gameObject().SetActive(true);
    _visible = true;
    if (animate) {
        // Ends a shrink still running, which would otherwise compete with the growth over the same
        // scale.
        engine::Tweens::Kill(transform());
        engine::tween::Scale(transform(), *_originalScale, kPopDuration).SetEase(engine::Ease::InOutQuad);
    } else {
        transform().SetLocalScale(*_originalScale);
    }
}

void ResourcePanel::TurnOff(bool animate) {
    if (!_visible) return;
    _visible = false;
    if (animate) {
        engine::Tweens::Kill(transform());
        engine::tween::Scale(transform(), engine::Vector3(0.0f), kPopDuration).SetEase(engine::Ease::InOutQuad);
    } else {
        transform().SetLocalScale(engine::Vector3(0.0f));
    }
}

}  // namespace game
