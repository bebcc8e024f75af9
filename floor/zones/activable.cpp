/*
 * Shows and hides a floor object by switching it on or off and scaling it. Activate and Deactivate
 * settle the active flag at once, while the visible change may follow through a wait and a tween.
 * The activation counter, the tween ids and the recorded scale are what keep overlapping calls
 * from disturbing one another.
 */
#include "floor/zones/activable.h"

#include "core/events_manager.h"
#include "core/tavolin_utils.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "floor/economy/tuning_holder.h"
#include "flow/records/saved_game.h"

namespace game {

namespace {

constexpr float kShowWaitSeconds = 0.5f;
constexpr float kTweenSeconds = 1.0f;

}  // namespace

Activable::Activable() { needSaving = true; }

void Activable::Awake() { RecordOriginalScale(); }

// The scale is taken once, before the first tween can change it. Activate and Deactivate call this
// too, so they do not depend on Awake having run.
void Activable::RecordOriginalScale() {
    if (setup) return;
    originalScale = transform().localScale();
    setup = true;
}

std::string Activable::ShowTweenId() const { return "activable-show-" + std::to_string(GetInstanceID()); }
std::string Activable::HideTweenId() const { return "activable-hide-" + std::to_string(GetInstanceID()); }

void Activable::KillPendingTweens() {
    engine::Tweens::Kill(ShowTweenId());
    engine::Tweens::Kill(HideTweenId());
}

void Activable::Activate(bool instant) {
    RecordOriginalScale();
    // An instant show passes even when the object is already active, so it can cut a running
    // grow-in short.
    if (active && !instant) return;
    if (!active) {
        active = true;
        ++activationCalls;
        // A shrink still running would switch the object off under the show.
        engine::Tweens::Kill(HideTweenId());
    }
    // The counter travels with the show. If a show gets 1, a hide makes it 2 and a new show 3, the
    // first wakes from its wait holding 1 and stops, although active is true again.
    ActivateAsync(instant, activationCalls);
}

engine::Task<> Activable::ActivateAsync(bool instant, uint64_t call) {
    if (!instant) {
        co_await engine::Delay(TavolinUtils::ToTimeSpanSeconds(kShowWaitSeconds));
        // Hidden, or shown again, while this show waited: the later call decides.
        if (!active || call != activationCalls) co_return;
    }
    gameObject().SetActive(true);
    if (instant) {
        // Whatever animation was halfway is dropped; the object stands at full size.
        KillPendingTweens();
        // Set after the tweens are killed, since a running one would overwrite the scale.
        transform().SetLocalScale(originalScale);
    } else {
        engine::Tweens::Kill(ShowTweenId());
        transform().SetLocalScale(engine::Vector3(0.0f));
        engine::tween::Scale(transform(), originalScale, kTweenSeconds)
            .SetEase(engine::Ease::OutCubic)
            .SetDelay(TuningHolder::Parameters().activateDelay)
            .SetId(ShowTweenId());
    }
    MarkSaveDirty();
}

void Activable::Deactivate(bool instant) {
    RecordOriginalScale();
    if (!active && !instant) return;
    if (active) ++activationCalls;
    active = false;
    if (instant) {
        KillPendingTweens();
        gameObject().SetActive(false);
        transform().SetLocalScale(originalScale);
    } else {
        engine::Tweens::Kill(ShowTweenId());
        engine::Tweens::Kill(HideTweenId());
        // The callback holds a reference instead of a bare this, because the object may be gone
        // before the tween ends.
        engine::Ref<Activable> self(this);
        engine::tween::Scale(transform(), 0.0f, kTweenSeconds)
            .SetEase(engine::Ease::InCubic)
            .SetDelay(TuningHolder::Parameters().deactivateDelay)
            .SetId(HideTweenId())
            .OnComplete([self] {
                if (!self) return;
                self->gameObject().SetActive(false);
                self->transform().SetLocalScale(self->originalScale);
                // Raised last, so listeners find the object switched off and back at its original
                // scale. The instant branch raises no event.
                EventsManager::CastDeactivateActivable(*self);
            });
    }
    MarkSaveDirty();
}

void Activable::MarkSaveDirty() const {
    if (!needSaving) return;
    MarkSavedGameDirty();
}

}  // namespace game
