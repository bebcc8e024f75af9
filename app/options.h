#pragma once
// The command line of the frostworks executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/date_time.h"

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    std::optional<double> seconds;      // game time to run headless
    std::optional<std::string> dataDir;  // where the store and logs live
    std::optional<uint32_t> seed;        // the random generator's seed
    std::optional<std::string> replay;   // an input replay to play
    std::optional<std::string> screenshot;  // a PNG of the frame `seconds` in, then exit
    std::optional<engine::DateTime> utcStart;  // where the wall clock starts (UTC)
};

// Parses argv (without the program name). Throws std::invalid_argument with a
// one-line message when a flag is unknown or its value is missing or bad.
Options ParseOptions(const std::vector<std::string>& args);

// Reads a UTC moment written "2027-01-01T10:00:00Z" or "2027-01-01 10:00:00";
// throws std::invalid_argument naming `flag` otherwise.
engine::DateTime ParseUtcMoment(const std::string& flag, const std::string& text);

const char* UsageText();

}  // namespace app
