#pragma once
// Local notifications that bring the player back when something finished
// while the game was closed. The manager owns the one channel and schedules
// and cancels by a text identifier of the game's choosing; the platform
// answers with its own id, and the map from identifier to platform id is
// kept in the key-value store under one key of its own (kIdsKey), so it
// survives launches and never touches a game key of the same name.
//
// A re-schedule under an identifier cancels the notification scheduled
// before under it; cancelling an identifier never scheduled cancels nothing.
// The platform service is the engine::INotifications bound in the
// project-wide container; without one nothing is scheduled.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/sdk/notifications.h"
#include "engine/time/time_span.h"

namespace game {

class Notifications;

class MobileNotificationsManager : public engine::Behaviour {
public:
    // The store key of the identifier map (a JSON object of identifier to platform id).
    static constexpr std::string_view kIdsKey = "NOTIFICATION_IDS";

    static inline engine::Ref<MobileNotificationsManager> instance;

    std::string currentChannel = "mainChannel";
    std::string smallIcon = "smallicon";
    std::string largeIcon = "largeicon";
    // The list whose Init the start-up calls.
    engine::Ref<Notifications> notifications;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Schedules a notification `t` from now (whole seconds, truncated);
    // `subTitle` is not shown.
    void CreateNotification(const std::string& notificationId, const std::string& title, const std::string& message,
                            engine::TimeSpan t, const std::string& subTitle = {});
    void CancelNotification(const std::string& notificationId);
    void CancelAllNotifications();

    void SendNotificationAndroid(const std::string& id, const std::string& title, const std::string& msg,
                                 const std::string& largeIconName, const std::string& smallIconName,
                                 int64_t seconds);
    void RemoveNotificationAndroid(const std::string& id);
    void RemoveAllNotificationAndroid();
    void CreateChannel(const std::string& channelId);
    // A notification that arrives while the game runs leaves the tray at once.
    void CancelWithGameOpenedAndroid(const engine::LocalNotification& data);

    // The platform id last scheduled under `id`, if it was ever scheduled.
    static std::optional<int32_t> StoredId(std::string_view id);

private:
    static void StoreId(const std::string& id, std::optional<int32_t> platformId);

    engine::UIEvent<const engine::LocalNotification&>::ListenerId receivedListener = 0;
    bool listening = false;
};

}  // namespace game
