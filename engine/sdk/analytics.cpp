/*
 * Checks events and passes them to whichever sink is installed. Game code reaches the sink through
 * Analytics::Get and calls LogEvent, which validates the names and only then calls the sink's
 * Record, so a refused event never reaches a sink.
 */
#include "engine/sdk/analytics.h"

#include <set>
#include <stdexcept>

namespace engine {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Drops the event only in Record, after LogEvent's checks, so a bad name throws even with no real
// sink set.
class DroppingAnalytics final : public IAnalytics {
protected:
    void Record(const std::string&, AnalyticsParameters) override {}
};

// A function-local static is built on first use, so it is ready even for callers that run during
// static initialisation.
std::shared_ptr<IAnalytics>& Installed() {
    static std::shared_ptr<IAnalytics> installed = std::make_shared<DroppingAnalytics>();
    return installed;
}

}  // namespace

void ValidateAnalyticsEventName(std::string_view name) {
    // Throws on every call, so the checks below stop at the first failure; name.front() is
    // therefore never reached for an empty name.
    auto bad = [&](const char* why) {
        throw std::invalid_argument("Analytics event name '" + std::string(name) + "' " + why + ".");
    };
    if (name.empty()) bad("is empty");
    if (name.size() > IAnalytics::kMaxEventNameLength) bad("is longer than 40 characters");
    if (!IsAsciiLetter(name.front())) bad("does not start with a letter");
    for (char c : name)
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_') bad("may hold only letters, digits and underscores");
}

void IAnalytics::LogEvent(const std::string& name, AnalyticsParameters orderedParameters) {
    ValidateAnalyticsEventName(name);
    // Holds views of the keys inside orderedParameters, not copies, so it must not be read once
    // the parameters are moved into Record.
    std::set<std::string_view> seen;
    for (const auto& [key, value] : orderedParameters) {
        if (key.empty()) throw std::invalid_argument("Analytics event '" + name + "' has a parameter without a name.");
        if (!seen.insert(key).second)
            throw std::invalid_argument("Analytics event '" + name + "' has the parameter '" + key + "' twice.");
    }
    Record(name, std::move(orderedParameters));
}

// The old sink is released here; a reference kept from Get dangles if nobody else owns that sink.
void Analytics::Set(std::shared_ptr<IAnalytics> analytics) {
    Installed() = analytics ? std::move(analytics) : std::make_shared<DroppingAnalytics>();
}

IAnalytics& Analytics::Get() { return *Installed(); }

}  // namespace engine
