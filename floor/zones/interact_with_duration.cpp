/*
 * Hands the player over to the timed interaction and ends it by invoking onComplete when the
 * panel's timer runs out.
 */
#include "floor/zones/interact_with_duration.h"

#include "floor/player/player_manager.h"
#include "ui/widgets/panel_timer.h"

namespace game {

void InteractWithDuration::Interact(PlayerManager& player) { StartInteractionDuration(player); }

void InteractWithDuration::StartInteractionDuration(PlayerManager& player) {
    player.StartInteraction(*this);
    if (!panelTimer) return;
    // A checked reference, not a bare this: if the zone is gone when the timer finishes, nothing
    // is called.
    engine::Ref<InteractWithDuration> self(this);
    panelTimer->Setup(duration, [self] {
        if (self) self->OnInteractionComplete();
    });
}

void InteractWithDuration::CancelInteraction() {
    if (panelTimer) panelTimer->Cancel();
}

void InteractWithDuration::OnInteractionComplete() { onComplete.Invoke(); }

}  // namespace game
