#include "engine/sdk/json_lines_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/time/clock.h"

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(const std::filesystem::path& dataDirectory)
    : path(dataDirectory / kAnalyticsFileName) {
    out.open(path, std::ios::out | std::ios::app | std::ios::binary);
    if (!out) ReportFailure("cannot be opened for appending");
}

std::string JsonLinesAnalytics::FormatLine(const std::string& name, const AnalyticsParameters& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        const std::string& key = parameter.first;
        std::visit([&params, &key](const auto& v) { params[key] = v; }, parameter.second);
    }
    nlohmann::ordered_json line;
    line["time"] = Clock::Current().UtcNow().ToString();
    line["name"] = name;
    line["params"] = std::move(params);
    // Text that is not UTF-8 is written with replacement characters rather
    // than throwing: the event matters more than one odd byte.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonLinesAnalytics::Record(const std::string& name, AnalyticsParameters orderedParameters) {
    if (!out) {
        ReportFailure("cannot be written");
        return;
    }
    out << FormatLine(name, orderedParameters) << '\n';
    out.flush();
    if (!out) ReportFailure("cannot be written");
}

void JsonLinesAnalytics::ReportFailure(const std::string& what) {
    if (failureReported) return;
    failureReported = true;
    Log::Error("Analytics: " + path.string() + " " + what + "; events are dropped from now on.");
}

}  // namespace engine
