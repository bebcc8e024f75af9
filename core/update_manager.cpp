#include "core/update_manager.h"

#include "core/events_manager.h"
#include "engine/core/game_object.h"

namespace game {

namespace {
constexpr const char* kInertHolderName = "Directors";
}

void UpdateManager::Awake() {
    if (gameObject().name() != kInertHolderName) return;
    // The component goes at the end of the frame; switched off now, it is
    // never registered for ticks, so it does not relay even that one frame.
    SetEnabled(false);
    engine::Destroy(*this);
}

void UpdateManager::Update() { EventsManager::CastUpdate(); }
void UpdateManager::FixedUpdate() { EventsManager::CastFixedUpdate(); }
void UpdateManager::LateUpdate() { EventsManager::CastLateUpdate(); }

}  // namespace game
