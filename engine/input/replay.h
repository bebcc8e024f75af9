#pragma once
// Input replays: a recorded or hand-written run of touches, played back
// through the same injection path as the desktop mouse, so a headless run can
// drive the game as a player would. The text has one event per line:
//   <seconds> <begin|move|end|cancel> <finger> [<x> <y>]
// where begin and move give a position in pixels from the lower-left and end
// and cancel give none; seconds are game time since the replay started and
// never go back; '#' starts a comment and blank lines are allowed.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/math.h"

namespace engine {

// A replay that can't be read, with the file (or the name given to Parse),
// the line (0 when the failure is not about one line) and the reason.
class ReplayError : public std::runtime_error {
public:
    ReplayError(std::string source, int32_t line, std::string reason);

    const std::string& source() const { return sourceName; }
    int32_t line() const { return lineNumber; }
    const std::string& reason() const { return why; }

private:
    std::string sourceName;
    int32_t lineNumber;
    std::string why;
};

struct ReplayEvent {
    double time = 0.0;
    InputSystem::EventKind kind = InputSystem::EventKind::Begin;
    int32_t fingerId = 0;
    Vector2 position{0.0f};
};

class InputReplay {
public:
    // Throws ReplayError naming `source` and the line at the first fault.
    static InputReplay Parse(std::string_view text, std::string source = "replay");
    static InputReplay Load(const std::filesystem::path& path);

    const std::vector<ReplayEvent>& events() const { return list; }
    // The stamp of the last event; 0 for an empty replay.
    double length() const { return list.empty() ? 0.0 : list.back().time; }

private:
    std::vector<ReplayEvent> list;
};

// Plays one replay on the current engine. Each event is injected at the input
// step of the first frame whose game time, counted from Play, reaches its
// stamp, so Update of that frame sees it. To run ahead of the input step the
// player must be made before anything uses Input: it then makes the input
// system itself, after its own hook. Made later, its events reach the game
// one frame after their stamps (a warning says so).
class ReplayPlayer : public FrameSystem {
public:
    ReplayPlayer();

    // Plays `replay` on the current engine from now, replacing one that plays.
    static ReplayPlayer& Start(InputReplay replay);

    void Play(InputReplay replay);
    bool finished() const { return next >= replay.events().size(); }
    double length() const { return replay.length(); }
    size_t playedCount() const { return next; }
    size_t eventCount() const { return replay.events().size(); }

private:
    void Step();

    InputReplay replay;
    double startTime = 0.0;
    size_t next = 0;
};

}  // namespace engine
