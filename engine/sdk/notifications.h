#pragma once
// Local notifications: the game registers a channel, schedules a
// notification at a local wall-clock time (and gets an id back), cancels one
// or all, and hears when one fires while the game runs. Ids only grow, also
// across launches where the schedule is kept, so an id the game stored in a
// previous run never names a newer notification.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/event/ui_event.h"
#include "engine/time/date_time.h"

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    int32_t importance = 3;  // 0 (none) to 5 (urgent); 4 is "high"
    std::string description;

    bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
    int32_t id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    DateTime fireTime;  // local time
    std::string smallIcon;
    std::string largeIcon;
};

class INotifications {
public:
    static constexpr int32_t kMinImportance = 0;
    static constexpr int32_t kMaxImportance = 5;

    virtual ~INotifications() = default;

    // Registers or updates a channel. An empty id throws std::invalid_argument,
    // an importance outside 0..5 std::out_of_range.
    virtual void RegisterChannel(const std::string& id, const std::string& name, int32_t importance,
                                 const std::string& description) = 0;
    // A channel that was never registered throws std::invalid_argument; once
    // every id has been given out (only a damaged kept schedule comes near
    // that), std::overflow_error.
    virtual int32_t Schedule(const std::string& channelId, const std::string& title, const std::string& text,
                             DateTime localFireTime, const std::string& smallIcon = {},
                             const std::string& largeIcon = {}) = 0;
    // An id that is not scheduled (fired, cancelled, never given) is ignored.
    virtual void Cancel(int32_t id) = 0;
    virtual void CancelAll() = 0;
    // In the order they were scheduled.
    virtual std::vector<LocalNotification> Scheduled() const = 0;

    // A notification whose time came while the game runs, on the main thread;
    // it has left the schedule by then.
    UIEvent<const LocalNotification&> onNotificationReceived;
};

}  // namespace engine
