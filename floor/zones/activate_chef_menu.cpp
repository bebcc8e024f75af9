#include "floor/zones/activate_chef_menu.h"

#include "core/bound.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "floor/level/panel_requests.h"

namespace game {

void ActivateChefMenu::Interact(PlayerManager&) {
    // The panel layer answers; until it does, the zone opens nothing.
    if (IChefMenu* menu = FindBound<IChefMenu>()) menu->SetupChefPanel();
}

void ActivateChefMenu::Show() {
    if (auto* parent = transform().parent()) parent->gameObject().SetActive(true);
}

void ActivateChefMenu::Hide() {
    if (auto* parent = transform().parent()) parent->gameObject().SetActive(false);
}

}  // namespace game
