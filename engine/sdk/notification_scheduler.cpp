#include "engine/sdk/notification_scheduler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/time.h"
#include "engine/time/clock.h"

namespace engine {

NotificationScheduler::NotificationScheduler() : hook(FramePhase::AfterUpdate, [this] { Tick(); }) {}

void NotificationScheduler::RegisterChannel(const std::string& id, const std::string& name, int32_t importance,
                                            const std::string& description) {
    if (id.empty()) throw std::invalid_argument("Notifications: a channel needs an id.");
    if (importance < kMinImportance || importance > kMaxImportance)
        throw std::out_of_range("Notifications: importance " + std::to_string(importance) + " of channel '" + id +
                                "' is outside 0..5.");
    NotificationChannel channel{id, name, importance, description};
    auto it = std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.id == id; });
    // A channel registered again as it was (each start registers them all)
    // changes nothing that needs writing.
    if (it != channels.end() && *it == channel) return;
    if (it != channels.end())
        *it = std::move(channel);
    else
        channels.push_back(std::move(channel));
    OnScheduleChanged();
}

int32_t NotificationScheduler::Schedule(const std::string& channelId, const std::string& title,
                                        const std::string& text, DateTime localFireTime,
                                        const std::string& smallIcon, const std::string& largeIcon) {
    if (std::none_of(channels.begin(), channels.end(), [&](const auto& c) { return c.id == channelId; }))
        throw std::invalid_argument("Notifications: the channel '" + channelId + "' is not registered.");
    if (nextIdValue > kMaxId)
        throw std::overflow_error("Notifications: every id up to " + std::to_string(kMaxId) + " has been given out.");
    LocalNotification n{nextIdValue++, channelId, title, text, localFireTime, smallIcon, largeIcon};
    const int32_t id = n.id;
    entries.push_back({std::move(n), Time::frameCount()});
    OnScheduleChanged();
    return id;
}

void NotificationScheduler::Cancel(int32_t id) {
    auto it = std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e.notification.id == id; });
    if (it == entries.end()) return;
    entries.erase(it);
    OnScheduleChanged();
}

void NotificationScheduler::CancelAll() {
    if (entries.empty()) return;
    entries.clear();
    OnScheduleChanged();
}

std::vector<LocalNotification> NotificationScheduler::Scheduled() const {
    std::vector<LocalNotification> list;
    list.reserve(entries.size());
    for (const auto& e : entries) list.push_back(e.notification);
    return list;
}

void NotificationScheduler::Restore(std::vector<NotificationChannel> keptChannels,
                                    std::vector<LocalNotification> kept, int32_t keptNextId) {
    const auto outside = [](int64_t value, int64_t last) { return value < 1 || value > last; };
    if (outside(keptNextId, int64_t{kMaxId} + 1))
        throw std::out_of_range("Notifications: the next id " + std::to_string(keptNextId) + " is outside 1.." +
                                std::to_string(int64_t{kMaxId} + 1) + ".");
    for (const auto& n : kept)
        if (outside(n.id, kMaxId))
            throw std::out_of_range("Notifications: the id " + std::to_string(n.id) + " is outside 1.." +
                                    std::to_string(kMaxId) + ".");
    channels = std::move(keptChannels);
    entries.clear();
    for (auto& n : kept) {
        nextIdValue = std::max(nextIdValue, n.id + 1);
        entries.push_back({std::move(n), -1});
    }
    nextIdValue = std::max(nextIdValue, keptNextId);
}

void NotificationScheduler::Tick() {
    const DateTime now = Clock::Current().LocalNow();
    const int32_t frame = Time::frameCount();
    std::vector<LocalNotification> due;
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->notification.fireTime <= now && it->scheduledFrame < frame) {
            due.push_back(std::move(it->notification));
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
    if (due.empty()) return;
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    // The schedule is settled before anyone hears of it: a handler that
    // cancels the fired id (to clear it from the tray) finds nothing to do.
    OnScheduleChanged();
    for (const auto& n : due) {
        OnFired(n);
        onNotificationReceived.Invoke(n);
    }
}

}  // namespace engine
