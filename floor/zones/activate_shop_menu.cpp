#include "floor/zones/activate_shop_menu.h"

#include "core/bound.h"
#include "floor/level/panel_requests.h"
#include "services/analytics_manager.h"
#include "services/persistent_data_object.h"

namespace game {

void ActivateShopMenu::Interact(PlayerManager&) {
    // The panel layer answers; until it does, the zone opens nothing.
    if (IShopMenu* menu = FindBound<IShopMenu>()) menu->ShowShop();
    if (auto store = PersistentDataObject::instance) store->SetString(STRING_PARAMS::ui_element, "SHOP");
    if (auto analytics = AnalyticsManager::instance) analytics->UIInteract();
}

}  // namespace game
