/*
 * Turns an authored list of entries into scheduled notifications, addressed by their position in
 * the list. Init walks the list and schedules the marked entries, each with a delay built from its
 * own fields, and the manager does the actual scheduling. Until the manager has woken there is no
 * instance, and calls here do nothing, so it has to wake before Init runs.
 */
#include "services/notifications.h"

#include "engine/i18n/localization.h"
#include "services/mobile_notifications_manager.h"

namespace game {

namespace {

MobileNotificationsManager* Manager() { return MobileNotificationsManager::instance.TryGet(); }

}  // namespace

void Notifications::Init() { CreateAllNotis(); }

// When two marked entries share an identifier, the later one replaces the earlier.
void Notifications::CreateAllNotis() {
    for (size_t i = 0; i < notis.size(); ++i)
        if (notis[i].isAuto) CreateNoti(static_cast<int32_t>(i));
}

// The three fields are simply added: 1 hour, 30 minutes and 15 seconds give 5415 seconds, and 90
// minutes equal an hour and a half.
void Notifications::CreateNoti(int32_t index) {
    const NotificationData* entry = Entry(index);
    if (!entry) return;
    CreateNoti(index, engine::TimeSpan::FromHours(entry->hours) + engine::TimeSpan::FromMinutes(entry->mins) +
                          engine::TimeSpan::FromSeconds(entry->secs));
}

void Notifications::CreateNoti(int32_t index, engine::TimeSpan time) {
    const NotificationData* entry = Entry(index);
    MobileNotificationsManager* manager = Manager();
    if (!entry || !manager) return;
    // CreateNotification replaces what was scheduled under the same identifier.
    manager->CreateNotification(entry->id, Text(entry->title), Text(entry->description), time);
}

void Notifications::CancelNoti(int32_t index) {
    const NotificationData* entry = Entry(index);
    if (MobileNotificationsManager* manager = Manager(); entry && manager) manager->CancelNotification(entry->id);
}

// Reaches beyond this list: the manager cancels everything the service has scheduled.
void Notifications::CancelAllNotis() {
    if (MobileNotificationsManager* manager = Manager()) manager->CancelAllNotifications();
}

// The pointer goes into the vector, so it must not be kept across a change to the list.
const Notifications::NotificationData* Notifications::Entry(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= notis.size()) return nullptr;
    return &notis[static_cast<size_t>(index)];
}

std::string Notifications::Text(const std::string& text) const {
    return isTranslateId ? engine::Localization::Translate(text) : text;
}

}  // namespace game
