/*
 * Forwards the interaction to the bound callback; unbound, it does nothing.
 */
#include "floor/activate_expedition_menu.h"

namespace game {

void ActivateExpeditionMenu::Interact(PlayerManager&) {
    if (reopenExpeditionPanel) reopenExpeditionPanel();
}

}  // namespace game
