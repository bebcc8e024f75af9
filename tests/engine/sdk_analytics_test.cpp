// The analytics service: names checked alike for every sink, the app's JSON
// lines file, and the process-wide sink the game reports to.

#include <gtest/gtest.h>

#include "support/temp_directory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/sdk/analytics.h"
#include "engine/sdk/fake_analytics.h"
#include "engine/sdk/json_lines_analytics.h"
#include "engine/time/clock.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

struct TempDirectory : testing_support::TempDirectory {
    TempDirectory() : testing_support::TempDirectory("analytics") {}
};

// Each line is parsed on its own, so an event spread over two lines, or a blank line, makes parse
// throw and fails the test. ordered_json keeps object keys in the order they stand in the file,
// which the key order check needs; plain json would sort them.
std::vector<nlohmann::ordered_json> ReadLines(const fs::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

TEST(SdkAnalyticsFile, AppendsOneLinePerEventKeepingParameterOrderAndEscapingText) {
    TempDirectory dir;
    LogCapture log;
    ScopedClock clock(DateTime(2026, 3, 1, 12, 30, 5));
    clock->SetLocalOffset(TimeSpan::FromHours(5));  // the file is in UTC whatever the zone
    // The raw newline would split the record in two if it were written unescaped. The space after
    // \x01 ends the hex escape; without it the e of "end" would be read as one more hex digit.
    const std::string awkward = "say \"hi\"\\ then\nnew line\ttab \x01 end";
    {
        JsonLinesAnalytics analytics(dir.path);
        // "zeta" comes before "alpha", so a sink that sorts its parameters fails the key check. 42
        // is passed as int64_t and 7 as a plain int, and both must come back as JSON integers.
        analytics.LogEvent("ui_interact", {{"zeta", "SHOP"}, {"alpha", int64_t{42}}, {"mid", 0.25}, {"flag", true},
                                           {"text", awkward}, {"small", 7}});
        // 61 seconds carries into the minute: 12:30:05 becomes 12:31:06, so the second line shows
        // the time of its own event and not that of the first.
        clock->Advance(TimeSpan::FromSeconds(61));
        analytics.LogEvent("first_open");
    }
    // A new run appends to what the last one wrote.
    JsonLinesAnalytics again(dir.path);
    again.LogEvent("tutorial_begin", {{"station_max", "NONE"}});

    const auto lines = ReadLines(dir.path / kAnalyticsFileName);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["time"], "2026-03-01 12:30:05");
    EXPECT_EQ(lines[0]["name"], "ui_interact");
    std::vector<std::string> keys;
    for (const auto& [key, value] : lines[0]["params"].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid", "flag", "text", "small"}));
    const auto& params = lines[0]["params"];
    EXPECT_EQ(params["zeta"], "SHOP");
    EXPECT_TRUE(params["alpha"].is_number_integer());
    EXPECT_EQ(params["alpha"], 42);
    EXPECT_EQ(params["mid"], 0.25);
    EXPECT_TRUE(params["flag"].is_boolean());
    EXPECT_EQ(params["text"], awkward);
    EXPECT_TRUE(params["small"].is_number_integer()) << "an int is a whole number, not a double";
    EXPECT_EQ(lines[1]["time"], "2026-03-01 12:31:06");
    // An event without parameters still writes "params" as an empty object, not null, so a reader
    // finds the same shape on each line.
    EXPECT_TRUE(lines[1]["params"].is_object());
    EXPECT_TRUE(lines[1]["params"].empty());
    EXPECT_EQ(lines[2]["name"], "tutorial_begin");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(SdkAnalyticsFile, AFileThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
    TempDirectory dir;
    LogCapture log;
    const fs::path notADirectory = dir.path / "plain-file";
    // The temporary stream closes at the end of this statement, leaving a plain file where the
    // sink expects a directory, so nothing can be created beneath it.
    std::ofstream(notADirectory) << "x";
    JsonLinesAnalytics analytics(notADirectory);
    EXPECT_NO_THROW(analytics.LogEvent("first_open"));
    EXPECT_NO_THROW(analytics.LogEvent("tutorial_begin"));
    // Two events failed but only the first is logged; otherwise a lasting disk fault would put an
    // error in the log for each event.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(analytics.file().string(), LogLevel::Error));
}

struct NameCase {
    const char* name;
    bool valid;
};
// The rule these cases pin: 1 to 40 ASCII letters, digits or underscores, starting with a letter.
// The 40 and 41 character names sit on either side of the limit, and the last one fails for its
// two bytes outside ASCII.
constexpr NameCase kNames[] = {
    {"first_open", true},
    {"a", true},
    {"ftue_landmark2", true},
    {"A234567890123456789012345678901234567890", true},  // 40
    {"", false},
    {"A2345678901234567890123456789012345678901", false},  // 41
    {"1st_open", false},
    {"_private", false},
    {"ad view", false},
    {"ad-view", false},
    {"caf\xC3\xA9", false},
};

TEST(SdkAnalyticsNames, ABadEventNameThrowsNamingIt) {
    FakeAnalytics analytics;
    for (const auto& c : kNames) {
        if (c.valid) {
            EXPECT_NO_THROW(analytics.LogEvent(c.name)) << c.name;
            continue;
        }
        try {
            analytics.LogEvent(c.name);
            // ADD_FAILURE does not leave the test, so the remaining names are still tried.
            ADD_FAILURE() << "'" << c.name << "' was accepted";
        } catch (const std::invalid_argument& e) {
            // The quotes are part of what is searched for. For the empty name that means finding
            // '' in the message, while a bare empty string would be found in any text.
            EXPECT_NE(std::string(e.what()).find("'" + std::string(c.name) + "'"), std::string::npos) << e.what();
        }
    }
    size_t valid = 0;
    // A bool adds 0 or 1, giving 4 for this table. The 7 refused names must leave no event behind.
    for (const auto& c : kNames) valid += c.valid;
    EXPECT_EQ(analytics.events.size(), valid);
}

TEST(SdkAnalyticsNames, ParametersNeedDistinctNames) {
    FakeAnalytics analytics;
    // The event name is valid here, so the throw can only come from the parameters: first an empty
    // name, then a repeated one.
    EXPECT_THROW(analytics.LogEvent("buy_shop", {{"", "x"}}), std::invalid_argument);
    EXPECT_THROW(analytics.LogEvent("buy_shop", {{"shop_item_name", "a"}, {"shop_item_name", "b"}}),
                 std::invalid_argument);
    EXPECT_TRUE(analytics.events.empty());
}

TEST(SdkAnalyticsSink, DropsEventsUntilOneIsSetAndStillChecksNames) {
    // This has to run before Set, while no sink is in place. The event is dropped quietly, yet a
    // bad name still throws, so a mistake shows up in runs without a sink as well.
    EXPECT_NO_THROW(Analytics::Get().LogEvent("first_open"));
    EXPECT_THROW(Analytics::Get().LogEvent("bad name"), std::invalid_argument);

    auto fake = std::make_shared<FakeAnalytics>();
    Analytics::Set(fake);
    Analytics::Get().LogEvent("rate_us", {{"rate_state", "LATER"}, {"percentage_unlocked", 0}});
    ASSERT_EQ(fake->events.size(), 1u);
    EXPECT_EQ(fake->events[0].name, "rate_us");
    ASSERT_EQ(fake->events[0].parameters.size(), 2u);
    EXPECT_EQ(fake->events[0].parameters[0].first, "rate_state");
    EXPECT_EQ(std::get<std::string>(fake->events[0].parameters[0].second), "LATER");
    // The int literal 0 is held as int64_t; std::get throws if the variant holds another
    // alternative.
    EXPECT_EQ(std::get<int64_t>(fake->events[0].parameters[1].second), 0);

    // The sink is process-wide, so it is taken out again before other tests run. The local
    // shared_ptr keeps the fake alive, which lets the last check see that the event after this did
    // not reach it.
    Analytics::Set(nullptr);
    Analytics::Get().LogEvent("rate_us");
    EXPECT_EQ(fake->events.size(), 1u);
}

}  // namespace
}  // namespace engine
