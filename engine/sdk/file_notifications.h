#pragma once
// The app's local notifications: the channels and the schedule live in
// notifications.json in the data directory, so what the game scheduled
// before it closed is still there at the next start, and what fires while
// the game runs is printed ("Notification: <title> — <text>").
//
// A notification whose time passed while the game was closed was the
// platform's to show then; it is dropped from the schedule when the file is
// read, logged, and not raised through onNotificationReceived, which is only
// for notifications that arrive while the game runs.
//
// The file is rewritten whole after every change, through a temporary file
// renamed over it, so a crash never leaves half a schedule. A file that
// cannot be read (not JSON, a field missing or of the wrong type, an id
// outside 1..kMaxId, an importance outside 0..5) is logged, moved aside to
// notifications.json.bad and the schedule starts empty.

#include <filesystem>
#include <string>

#include "engine/sdk/notification_scheduler.h"

namespace engine {

inline constexpr const char* kNotificationsFileName = "notifications.json";

class FileNotifications : public NotificationScheduler {
public:
    // Reads the kept schedule; main thread, with the engine running.
    explicit FileNotifications(const std::filesystem::path& dataDirectory);

    const std::filesystem::path& file() const { return path; }

protected:
    void OnScheduleChanged() override;
    void OnFired(const LocalNotification& notification) override;

private:
    void LoadFile();
    void SetAside(const std::string& reason);
    void Save();

    std::filesystem::path path;
    bool writeFailureReported = false;
};

}  // namespace engine
