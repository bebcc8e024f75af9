/*
 * Runs the bound panel callback on interaction, or does nothing while none is set; showing and
 * hiding switch the parent object, not just this one.
 */
#include "floor/activate_chef_menu.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

void ActivateChefMenu::Interact(PlayerManager&) {
    if (setupChefPanel) setupChefPanel();
}

void ActivateChefMenu::Show() {
    if (auto* parent = transform().parent()) parent->gameObject().SetActive(true);
}

void ActivateChefMenu::Hide() {
    if (auto* parent = transform().parent()) parent->gameObject().SetActive(false);
}

}  // namespace game
