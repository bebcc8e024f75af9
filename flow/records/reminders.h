#pragma once
// What the saved timers ask of the local notifications: remind the player,
// under a fixed identifier, when a timer runs out while the game is closed.
// The game flow answers it over the notification manager (translating the
// terms); without an answer nothing is scheduled.

#include <string>
#include <string_view>

#include "engine/time/time_span.h"

namespace game {

class IReminders {
public:
    virtual ~IReminders() = default;
    // Schedules `id` `delay` from now with the translated title and message
    // terms, replacing what was scheduled under `id` before.
    virtual void Schedule(std::string_view id, std::string_view titleTerm, std::string_view messageTerm,
                          engine::TimeSpan delay) = 0;
    virtual void Cancel(std::string_view id) = 0;
};

// The answer, or nullptr.
IReminders* Reminders();

}  // namespace game
