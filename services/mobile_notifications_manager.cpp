/*
 * Schedules and cancels local notifications under text identifiers, translating each one to the id
 * the platform returned for it. Scheduling cancels the old notification, asks the service for a
 * new one and then writes its id into the stored map. Cancelling reads that map, while cancelling
 * everything goes straight to the service. The first component to wake becomes the shared instance
 * and registers the channel. While enabled, it also listens for arriving notifications and cancels
 * them.
 */
#include "services/mobile_notifications_manager.h"

#include <cmath>

#include "core/bound.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/clock.h"

namespace game {

namespace {

constexpr int32_t kHighImportance = 4;

// Looked up afresh on each call and never cached, so callers test for null each time.
engine::INotifications* Service() { return FindBound<engine::INotifications>(); }

// The stored map; a value that is not a JSON object reads as empty, so a
// damaged entry loses the old ids rather than the game.
engine::json::Json ReadIds() {
    // The default makes a first launch read as an empty object, without the warning below.
    const std::string text = engine::PlayerPrefs::GetString(MobileNotificationsManager::kIdsKey, "{}");
    // With exceptions turned off, malformed text yields a discarded value, which fails the
    // is_object test just as an array or a number would.
    engine::json::Json ids = engine::json::Json::parse(text, nullptr, false);
    if (!ids.is_object()) {
        engine::Log::Warning("Notifications: the stored identifiers are damaged and start again empty.");
        return engine::json::Json::object();
    }
    return ids;
}

}  // namespace

void MobileNotificationsManager::Awake() {
    if (instance) return;
    instance = engine::Ref<MobileNotificationsManager>(this);
    CreateChannel(currentChannel);
}

// Without a service, listening stays false, so a later enable tries again. The flag also keeps a
// repeated enable from adding a second listener.
void MobileNotificationsManager::OnEnable() {
    engine::INotifications* service = Service();
    if (!service || listening) return;
    receivedListener = service->onNotificationReceived.AddListener(
        [self = engine::Ref<MobileNotificationsManager>(this)](const engine::LocalNotification& data) {
            if (self) self->CancelWithGameOpenedAndroid(data);
        });
    listening = true;
}

void MobileNotificationsManager::OnDisable() {
    if (!listening) return;
    if (engine::INotifications* service = Service()) service->onNotificationReceived.RemoveListener(receivedListener);
    listening = false;
}

void MobileNotificationsManager::CreateNotification(const std::string& notificationId, const std::string& title,
                                                    const std::string& message, engine::TimeSpan t,
                                                    const std::string&) {
    // Truncation is towards zero: 90.9 seconds become 90.
    const auto seconds = static_cast<int64_t>(std::trunc(t.TotalSeconds()));
    SendNotificationAndroid(notificationId, title, message, largeIcon, smallIcon, seconds);
}

void MobileNotificationsManager::SendNotificationAndroid(const std::string& id, const std::string& title,
                                                         const std::string& msg, const std::string& largeIconName,
                                                         const std::string& smallIconName, int64_t seconds) {
    engine::INotifications* service = Service();
    if (!service) return;
    // One notification per identifier: the one scheduled before goes.
    RemoveNotificationAndroid(id);
    // The delay is added to local time, so 90 seconds from 14:00:00 gives 14:01:30.
    const engine::DateTime fireTime =
        engine::Clock::Current().LocalNow() + engine::TimeSpan::FromSeconds(static_cast<double>(seconds));
    const int32_t platformId = service->Schedule(currentChannel, title, msg, fireTime, smallIconName, largeIconName);
    // Must follow the removal above: this overwrites the entry, and the old platform id needed to
    // cancel would be lost.
    StoreId(id, platformId);
}

void MobileNotificationsManager::CancelNotification(const std::string& notificationId) {
    RemoveNotificationAndroid(notificationId);
}

// The map entry stays after the cancel, so StoredId goes on returning the last platform id.
void MobileNotificationsManager::RemoveNotificationAndroid(const std::string& id) {
    const std::optional<int32_t> platformId = StoredId(id);
    engine::INotifications* service = Service();
    if (!platformId || !service) return;
    service->Cancel(*platformId);
}

void MobileNotificationsManager::CancelAllNotifications() { RemoveAllNotificationAndroid(); }

void MobileNotificationsManager::RemoveAllNotificationAndroid() {
    if (engine::INotifications* service = Service()) service->CancelAll();
}

// Awake passes currentChannel itself, so the assignment at the end is then a self-assignment and
// changes nothing. The name is kept even without a service, and later schedules use it.
void MobileNotificationsManager::CreateChannel(const std::string& channelId) {
    if (engine::INotifications* service = Service())
        service->RegisterChannel(channelId, "Default Channel", kHighImportance, "Generic notifications");
    currentChannel = channelId;
}

// The arriving data already carries the platform id, so the stored map is not consulted.
void MobileNotificationsManager::CancelWithGameOpenedAndroid(const engine::LocalNotification& data) {
    if (engine::INotifications* service = Service()) service->Cancel(data.id);
}

std::optional<int32_t> MobileNotificationsManager::StoredId(std::string_view id) {
    const engine::json::Json ids = ReadIds();
    const auto it = ids.find(std::string(id));
    // A missing entry and one that is not an integer both read as never scheduled.
    if (it == ids.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int32_t>();
}

// Rewrites the whole map to change one entry, keeping the others. After damaged text, ReadIds
// starts empty, so this write replaces the damage.
void MobileNotificationsManager::StoreId(const std::string& id, std::optional<int32_t> platformId) {
    engine::json::Json ids = ReadIds();
    if (platformId)
        ids[id] = *platformId;
    else
        ids.erase(id);
    engine::PlayerPrefs::SetString(kIdsKey, ids.dump());
}

}  // namespace game
