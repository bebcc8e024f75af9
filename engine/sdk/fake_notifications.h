#pragma once
// The notifications of tests: the shared schedule in memory, firing on the
// fake clock each frame, with the cancelled ids kept for assertions.

#include <cstdint>
#include <vector>

#include "engine/sdk/notification_scheduler.h"

namespace engine {

class FakeNotifications : public NotificationScheduler {
public:
    void Cancel(int32_t id) override {
        cancelledIds.push_back(id);
        NotificationScheduler::Cancel(id);
    }

    // Every id passed to Cancel, scheduled or not.
    std::vector<int32_t> cancelledIds;
};

}  // namespace engine
