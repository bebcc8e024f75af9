/*
 * Opens the shop if a panel is bound, and in either case stores the UI element's name before
 * reporting the interaction.
 */
#include "floor/activate_shop_menu.h"

#include "services/analytics_manager.h"
#include "services/persistent_data_object.h"

namespace game {

void ActivateShopMenu::Interact(PlayerManager&) {
    if (showShop) showShop();
    if (auto store = PersistentDataObject::instance) store->SetString(STRING_PARAMS::ui_element, "SHOP");
    if (auto analytics = AnalyticsManager::instance) analytics->UIInteract();
}

}  // namespace game
