#pragma once
// The schedule that the app's and the tests' notifications share. Each frame
// it compares the schedule with engine::Clock's local time and fires what is
// due, in fire-time order: a notification leaves the schedule, then
// onNotificationReceived is raised. One scheduled during a frame fires on a
// later frame at the earliest, so a time already past fires once, on the next frame.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sdk/notifications.h"
#include "engine/sdk/service_frame_hook.h"

namespace engine {

class NotificationScheduler : public INotifications {
public:
    // The largest id given out; the next id, one more, still fits an int32_t.
    static constexpr int32_t kMaxId = INT32_MAX - 1;

    void RegisterChannel(const std::string& id, const std::string& name, int32_t importance,
                         const std::string& description) override;
    int32_t Schedule(const std::string& channelId, const std::string& title, const std::string& text,
                     DateTime localFireTime, const std::string& smallIcon = {},
                     const std::string& largeIcon = {}) override;
    void Cancel(int32_t id) override;
    void CancelAll() override;
    std::vector<LocalNotification> Scheduled() const override;

    const std::vector<NotificationChannel>& Channels() const { return channels; }

protected:
    // Main thread, with the engine running.
    NotificationScheduler();

    // After every change of the channels or the schedule (the file keeps it).
    virtual void OnScheduleChanged() {}
    // Just before a fired notification is raised.
    virtual void OnFired(const LocalNotification&) {}

    // Puts back a schedule kept from an earlier run. Ids outside 1..kMaxId
    // and a next id outside 1..kMaxId + 1 throw std::out_of_range: the
    // reader checks them first.
    void Restore(std::vector<NotificationChannel> keptChannels, std::vector<LocalNotification> kept,
                 int32_t keptNextId);
    int32_t nextId() const { return nextIdValue; }

private:
    struct Entry {
        LocalNotification notification;
        int32_t scheduledFrame;
    };
    void Tick();

    std::vector<NotificationChannel> channels;
    std::vector<Entry> entries;
    int32_t nextIdValue = 1;
    ServiceFrameHook hook;
};

}  // namespace engine
