/*
 * Turns replay text into a checked list of touch events and feeds that list to the input system as
 * game time passes. Parse throws a ReplayError on bad text, so a list it returns is in time order
 * and has an earlier begin for each move, end or cancel. Play stores such a list with a start time
 * and a cursor; Step, hooked into the input system by the constructor, moves the cursor past the
 * events that are due.
 */
#include "engine/input/replay.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {

using Kind = InputSystem::EventKind;

// A day of touches is far beyond any test or demo; the cap keeps a typo in a
// stamp from turning a headless run into one that never ends.
constexpr double kMaximumStamp = 86400.0;
// Game time sums float frame lengths, so a stamp on a frame boundary may be
// missed by a rounding error without this.
constexpr double kStampTolerance = 1e-6;

std::string ErrorText(const std::string& source, int32_t line, const std::string& reason) {
    return line > 0 ? source + ":" + std::to_string(line) + ": " + reason : source + ": " + reason;
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // Trailing blanks leave an empty stretch, which is dropped here. The views point into the
        // caller's text and hold only while it lives.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool ParseNumber(std::string_view word, double& out) {
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    // The whole word must be used up, so 1.5s is refused. from_chars also accepts nan, which would
    // pass every time comparison in Parse, hence the finite check.
    return error == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

bool ParseFinger(std::string_view word, int32_t& out) {
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size() && out >= 0;
}

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Begin: return "begin";
        case Kind::Move: return "move";
        case Kind::End: return "end";
        case Kind::Cancel: return "cancel";
    }
    return "?";
}

}  // namespace

// The base class is initialised first, so the message is built before source and reason are moved
// into the members.
ReplayError::ReplayError(std::string source, int32_t line, std::string reason)
    : std::runtime_error(ErrorText(source, line, reason)),
      sourceName(std::move(source)),
      lineNumber(line),
      why(std::move(reason)) {}

InputReplay InputReplay::Parse(std::string_view text, std::string source) {
    InputReplay replay;
    // Which fingers are down, and the line that put each down, so that a
    // replay that could not have come from a real screen is refused here
    // rather than quietly ignored by the input step.
    std::map<int32_t, int32_t> down;
    int32_t lineNumber = 0;
    size_t at = 0;
    // With <=, empty text or text after a final newline counts as one more blank line, which is
    // skipped; at then becomes size + 1 and ends the loop.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        // Words splits only on spaces and tabs, so the carriage return of a CRLF line would stick
        // to the last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto words = Words(line);
        if (words.empty()) continue;
        // It always throws, and the checks below rely on that: words[1] and words[2] are read only
        // after the size tests have passed.
        auto fail = [&](const std::string& reason) { throw ReplayError(source, lineNumber, reason); };

        ReplayEvent event;
        if (!ParseNumber(words[0], event.time) || event.time < 0.0)
            fail("the time '" + std::string(words[0]) + "' is not a number of seconds");
        if (event.time > kMaximumStamp) fail("the time " + std::string(words[0]) + " is beyond a day");
        // Equal stamps are allowed, and such events keep their order in the text.
        if (!replay.list.empty() && event.time < replay.list.back().time)
            fail("the time " + std::string(words[0]) + " is before the previous event's");
        if (words.size() < 2) fail("the event kind is missing (begin, move, end or cancel)");
        std::string_view kind = words[1];
        if (kind == "begin")
            event.kind = Kind::Begin;
        else if (kind == "move")
            event.kind = Kind::Move;
        else if (kind == "end")
            event.kind = Kind::End;
        else if (kind == "cancel")
            event.kind = Kind::Cancel;
        else
            fail("unknown event '" + std::string(kind) + "' (expected begin, move, end or cancel)");
        if (words.size() < 3) fail("the finger is missing");
        if (!ParseFinger(words[2], event.fingerId))
            fail("the finger '" + std::string(words[2]) + "' is not a whole number from 0");

        bool positioned = event.kind == Kind::Begin || event.kind == Kind::Move;
        size_t wanted = positioned ? 5 : 3;
        if (words.size() != wanted) {
            if (positioned) fail(std::string(KindName(event.kind)) + " needs a position: x and y in pixels");
            fail(std::string(KindName(event.kind)) + " takes no position");
        }
        if (positioned) {
            double x = 0.0;
            double y = 0.0;
            if (!ParseNumber(words[3], x) || !ParseNumber(words[4], y))
                fail("the position '" + std::string(words[3]) + " " + std::string(words[4]) + "' is not two numbers");
            event.position = Vector2(static_cast<float>(x), static_cast<float>(y));
        }

        std::string finger = "finger " + std::to_string(event.fingerId);
        auto it = down.find(event.fingerId);
        if (event.kind == Kind::Begin) {
            if (it != down.end()) fail(finger + " is already down (since line " + std::to_string(it->second) + ")");
            down.emplace(event.fingerId, lineNumber);
        } else {
            if (it == down.end()) fail(finger + " is not down");
            // End and cancel free the finger for a later begin; a move keeps it down. A finger
            // still down when the text ends is accepted.
            if (event.kind != Kind::Move) down.erase(it);
        }
        replay.list.push_back(event);
    }
    return replay;
}

InputReplay InputReplay::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ReplayError(path.string(), 0, "the file can't be opened");
    std::ostringstream text;
    // For an empty file this sets the fail state on text, not on file, so the result is an empty
    // replay and no error.
    text << file.rdbuf();
    if (file.bad()) throw ReplayError(path.string(), 0, "the file can't be read");
    return Parse(text.str(), path.string());
}

ReplayPlayer::ReplayPlayer() {
    // The hook holds a bare pointer to this player. Until Play is called the list is empty and
    // Step does nothing.
    Engine::Current().System<InputSystem>().AddSource([this] { Step(); });
}

ReplayPlayer& ReplayPlayer::Start(InputReplay replay) {
    ReplayPlayer& player = Engine::Current().System<ReplayPlayer>();
    player.Play(std::move(replay));
    return player;
}

void ReplayPlayer::Play(InputReplay value) {
    replay = std::move(value);
    // Stamps count from this moment: started at game time 12.5, an event stamped 2.0 is due at
    // 14.5.
    startTime = Time::timeAsDouble();
    next = 0;
}

void ReplayPlayer::Step() {
    double elapsed = Time::timeAsDouble() - startTime;
    const auto& events = replay.events();
    // One step injects all events that are due, in order: at 0.016 elapsed, stamps 0, 0.01 and
    // 0.05 give two events and leave next at 2. The tolerance lets 0.4999999 elapsed reach a stamp
    // of 0.5.
    while (next < events.size() && events[next].time <= elapsed + kStampTolerance) {
        const ReplayEvent& e = events[next++];
        switch (e.kind) {
            case Kind::Begin: Input::BeginTouch(e.fingerId, e.position); break;
            case Kind::Move: Input::MoveTouch(e.fingerId, e.position); break;
            case Kind::End: Input::EndTouch(e.fingerId); break;
            case Kind::Cancel: Input::CancelTouch(e.fingerId); break;
        }
    }
}

}  // namespace engine
