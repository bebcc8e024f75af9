#include "floor/zones/activate_expedition_menu.h"

#include "core/bound.h"
#include "floor/level/panel_requests.h"

namespace game {

void ActivateExpeditionMenu::Interact(PlayerManager&) {
    // The panel layer answers; until it does, the zone opens nothing.
    if (IExpeditionMenu* menu = FindBound<IExpeditionMenu>()) menu->ReopenExpeditionPanel();
}

}  // namespace game
