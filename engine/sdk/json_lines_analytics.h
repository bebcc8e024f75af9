#pragma once
// The app's analytics: each event becomes one line of analytics.jsonl in the
// data directory,
//     {"time":"2026-03-01 12:00:00","name":"unlock_station","params":{"station_max":"NONE","percentage_unlocked":0}}
// with the UTC time from engine::Clock and the parameters in the order given.
// The file is opened for appending, so earlier runs stay, and every line is
// flushed at once, so a crash loses nothing written before it. A file that
// cannot be opened or written is reported once as an error and the game
// goes on: losing analytics must never stop play.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/sdk/analytics.h"

namespace engine {

inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";

class JsonLinesAnalytics : public IAnalytics {
public:
    explicit JsonLinesAnalytics(const std::filesystem::path& dataDirectory);

    const std::filesystem::path& file() const { return path; }

    // The line written for one event, without its newline.
    static std::string FormatLine(const std::string& name, const AnalyticsParameters& parameters);

protected:
    void Record(const std::string& name, AnalyticsParameters orderedParameters) override;

private:
    void ReportFailure(const std::string& what);

    std::filesystem::path path;
    std::ofstream out;
    bool failureReported = false;
};

}  // namespace engine
