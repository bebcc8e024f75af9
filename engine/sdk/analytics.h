#pragma once
// The analytics service: the game reports one named event at a time with its
// parameters in the order it built them. Names are checked here, for every
// implementation alike, so a name the real service would refuse fails in
// tests too. The app writes the events to analytics.jsonl in the data
// directory (JsonLinesAnalytics); tests record them (FakeAnalytics).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// Text, a whole number, a number or a flag. A string literal is text and an
// int is a whole number (the variant's converting rules pick those).
using AnalyticsValue = std::variant<std::string, int64_t, double, bool>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// Throws std::invalid_argument naming `name` unless it is 1 to 40 ASCII
// letters, digits and underscores starting with a letter.
void ValidateAnalyticsEventName(std::string_view name);

class IAnalytics {
public:
    static constexpr size_t kMaxEventNameLength = 40;

    virtual ~IAnalytics() = default;

    // Checks the event name and the parameter names (non-empty, not repeated;
    // both throw std::invalid_argument) and hands the event on.
    void LogEvent(const std::string& name, AnalyticsParameters orderedParameters = {});

protected:
    virtual void Record(const std::string& name, AnalyticsParameters orderedParameters) = 0;
};

// Where the game's events go: a sink that drops them until the app sets one.
// Main thread only.
class Analytics {
public:
    // nullptr goes back to the dropping sink.
    static void Set(std::shared_ptr<IAnalytics> analytics);
    static IAnalytics& Get();
};

}  // namespace engine
