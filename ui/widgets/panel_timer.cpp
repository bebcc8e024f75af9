/*
 * Counts frame time towards a total, mirrors the share in a fill image and runs a stored callback
 * when full. Setup arms the timer and pops it up, DoUpdate advances it while visible and not
 * paused, and Complete or Cancel shrinks it away.
 */
#include "ui/widgets/panel_timer.h"

#include <utility>

#include "core/events_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"

namespace game {

void PanelTimer::Awake() {
    // The authored scale is kept before it is zeroed, as Show grows back to it.
    _originalScale = transform().localScale();
    _visible = false;
    transform().SetLocalScale(engine::Vector3(0.0f));
}

void PanelTimer::OnEnable() { EventsManager::OnUpdate += EventsManager::ActionEvent(this, &PanelTimer::DoUpdate); }

void PanelTimer::OnDisable() { EventsManager::OnUpdate -= EventsManager::ActionEvent(this, &PanelTimer::DoUpdate); }

void PanelTimer::Setup(float maxTime, std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    _totalTime = maxTime;
    _currentTime = 0.0f;
    _paused = false;
    if (maxTime <= 0.0f) {
        // Nothing to wait for; a zero or negative share would otherwise
        // never read as full (or read as not a number).
        if (fill) fill->SetFillAmount(1.0f);
        Complete();
        return;
    }
    if (fill) fill->SetFillAmount(0.0f);
    Show();
}

void PanelTimer::Cancel() {
    Hide();
    _onComplete = nullptr;
    _totalTime = 0.0f;
    _paused = true;
}

void PanelTimer::Complete() {
    RunCompletion();
    Hide();
}

void PanelTimer::RunCompletion() {
    std::function<void()> completion = std::move(_onComplete);
    _onComplete = nullptr;
    if (completion) completion();
}

void PanelTimer::DoUpdate() {
    if (!_visible || _paused) return;
    _currentTime += engine::Time::smoothDeltaTime();
    // Setup shows the timer only for a positive total, so this does not divide by zero: 0.5 s of 2
    // s gives 0.25.
    float share = _currentTime / _totalTime;
    if (fill) {
        fill->SetFillAmount(share);
        // With an image, the value read back from it decides completion; without one, the raw
        // share does.
        share = fill->fillAmount();
    }
    if (share >= 1.0f) Complete();
}

void PanelTimer::Show() {
    if (_visible) return;
    // Activation precedes the flag: an Awake run by it would clear _visible again.
    gameObject().SetActive(true);
    _visible = true;
    engine::Tweens::Kill(transform());
    engine::tween::Scale(transform(), _originalScale, kPopDuration).SetEase(engine::Ease::InOutQuad);
}

void PanelTimer::Hide() {
    if (!_visible) return;
    // Cleared before the shrink starts, so DoUpdate stops counting while the object is still
    // active for the tween's half second.
    _visible = false;
    engine::Tweens::Kill(transform());
    engine::Ref<PanelTimer> self(this);
    engine::tween::Scale(transform(), engine::Vector3(0.0f), kPopDuration)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self] {
            if (self) self->gameObject().SetActive(false);
        });
}

}  // namespace game
