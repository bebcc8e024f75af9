#pragma once
// The editor-authored list of local notifications that can be scheduled
// from the game (and, for those marked, at start-up), each under its own
// identifier through MobileNotificationsManager.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/time/time_span.h"

namespace game {

class Notifications : public engine::Behaviour {
public:
    struct NotificationData {
        std::string id;
        // Scheduled at start-up (the design's `auto`, a reserved word here).
        bool isAuto = false;
        std::string title;
        std::string description;
        int32_t hours = 0;
        int32_t mins = 0;
        int32_t secs = 0;
    };

    // The titles and descriptions are localisation terms.
    bool isTranslateId = false;
    std::vector<NotificationData> notis;

    // Schedules every entry marked isAuto.
    void Init();
    void CreateAllNotis();
    // An index outside the list does nothing.
    void CreateNoti(int32_t index);
    void CreateNoti(int32_t index, engine::TimeSpan time);
    void CancelNoti(int32_t index);
    void CancelAllNotis();

private:
    const NotificationData* Entry(int32_t index) const;
    std::string Text(const std::string& text) const;
};

}  // namespace game
