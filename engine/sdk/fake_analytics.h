#pragma once
// The analytics of tests: keeps every event, checked like the real ones.

#include <string>
#include <vector>

#include "engine/sdk/analytics.h"

namespace engine {

class FakeAnalytics : public IAnalytics {
public:
    struct LoggedEvent {
        std::string name;
        AnalyticsParameters parameters;
    };

    std::vector<LoggedEvent> events;

protected:
    void Record(const std::string& name, AnalyticsParameters orderedParameters) override {
        events.push_back({name, std::move(orderedParameters)});
    }
};

}  // namespace engine
