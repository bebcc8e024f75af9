/*
 * Puts the game-wide services on one object that survives scene loads. The notification list is
 * filled in code and then handed to the notification manager beside it, which reaches it by
 * reference rather than owning a copy.
 */
#include "flow/game_services.h"

#include "core/update_manager.h"
#include "engine/core/game_object.h"
#include "flow/game_manager.h"
#include "flow/records/expedition_data.h"
#include "flow/records/savings_data.h"
#include "flow/records/supervisor_data.h"
#include "services/analytics_manager.h"
#include "services/mobile_notifications_manager.h"
#include "services/notifications.h"
#include "services/persistent_data_object.h"
#include "services/sound_manager.h"

namespace game {

namespace {

// The game's notifications, scheduled by the timers that own them.
void FillNotificationList(Notifications& list) {
    list.isTranslateId = true;
    // Each pair gives an entry's id and description; the title is shared. The ids are the records'
    // own key constants, so a renamed key changes here too.
    for (const auto& [id, text] : {std::pair{ExpeditionData::keyNotificationExpeditionArrive, "NotificationExpedition"},
                                   std::pair{SavingsData::keyNotificationOfflineEarnings, "NotificationOfflineEarnings"},
                                   std::pair{SupervisorData::keyNotificationZefArrive, "NotificationZef"}}) {
        Notifications::NotificationData entry;
        entry.id = std::string(id);
        entry.title = "NotificationTitle";
        entry.description = text;
        list.notis.push_back(entry);
    }
}

}  // namespace

engine::GameObject* CreateGameServices() {
    // A live game manager stands for the whole set: a second call returns before it creates or
    // changes anything.
    if (GameManager::instance) return nullptr;
    auto& object = engine::GameObject::Create(kGameServicesName);
    engine::DontDestroyOnLoad(object);
    object.AddComponent<UpdateManager>();
    object.AddComponent<PersistentDataObject>();
    object.AddComponent<SoundManager>();
    object.AddComponent<GameManager>();
    object.AddComponent<AnalyticsManager>();
    auto& list = object.AddComponent<Notifications>();
    FillNotificationList(list);
    auto& notifications = object.AddComponent<MobileNotificationsManager>();
    // Linked only after AddComponent returns, so code that runs while the manager is being added
    // can't count on the list.
    notifications.notifications = engine::Ref<Notifications>(&list);
    return &object;
}

}  // namespace game
