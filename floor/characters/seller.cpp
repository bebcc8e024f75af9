/*
 * Sets the "working" trigger on anim whenever the close-shop event fires, listening only while the
 * component is enabled.
 */
#include "floor/characters/seller.h"

#include "core/events_manager.h"

namespace game {

namespace {
const int32_t kWorking = engine::Animator::StringToHash("working");
}  // namespace

void Seller::OnEnable() { EventsManager::OnCloseShop += EventsManager::ActionEvent(this, &Seller::Bye); }

void Seller::OnDisable() { EventsManager::OnCloseShop -= EventsManager::ActionEvent(this, &Seller::Bye); }

void Seller::Bye() { anim->SetTrigger(kWorking); }

}  // namespace game
