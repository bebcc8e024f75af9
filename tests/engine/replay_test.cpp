/*
 * Checks touch replays from their text form to the frames on which game code sees them. The
 * InputReplay tests parse strings and files and look at the events or at the source, line and
 * reason of the error. The ReplayTest fixture plays a replay through a running engine, while a
 * Probe component records finger 0 at each Update. The recorded frames are then compared with the
 * stamps in the replay text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/replay.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;
namespace fs = std::filesystem;

namespace {

// Built from this source file's own path: up from engine to tests, then into data/replays. The
// source tree must therefore still be in place when the tests run.
const fs::path kReplayDir = fs::path(__FILE__).parent_path().parent_path() / "data" / "replays";

// What Update saw of finger 0 on each frame.
struct Seen {
    int32_t frame;
    double time;
    // Empty when finger 0 was not touching on that frame.
    std::optional<TouchPhase> phase;
    Vector2 position;
};

// Keeps a reference and not a copy, so the vector has to outlive the component.
class Probe : public Behaviour {
public:
    explicit Probe(std::vector<Seen>& out) : seen(out) {}
    void Update() override {
        const Touch* t = Input::FindTouch(0);
        seen.push_back({Time::frameCount(), Time::timeAsDouble(), t ? std::optional(t->phase) : std::nullopt,
                        t ? t->position : Vector2(0.0f)});
    }

private:
    std::vector<Seen>& seen;
};

class ReplayTest : public EngineTest {
protected:
    std::vector<Seen> seen;
    void AddProbe() { GameObject::Create("probe").AddComponent<Probe>(seen); }

    // The frame Update first saw finger 0 in `phase`, or -1.
    int32_t FirstFrameIn(TouchPhase phase) const {
        for (const Seen& s : seen)
            if (s.phase == phase) return s.frame;
        return -1;
    }
    // The first frame whose game time reaches `stamp`, from what Update saw.
    int32_t FirstFrameAt(double stamp) const {
        // Game time is summed from frame steps and can fall a hair below the stamp, such as three
        // steps of 1/60 against 0.05. Without the slack the search would return one frame too
        // late.
        for (const Seen& s : seen)
            if (s.time >= stamp - 1e-6) return s.frame;
        return -1;
    }
};

struct ErrorCase {
    const char* text;
    int32_t line;
    const char* reason;
};
constexpr ErrorCase kErrorCases[] = {
    {"0 tap 0 1 1", 1, "unknown event 'tap'"},
    {"# header\n\nzero begin 0 1 1", 3, "the time 'zero'"},
    {"-1 begin 0 1 1", 1, "is not a number of seconds"},
    {"0.5 begin 0 1 1\n0.4 end 0", 2, "before the previous event"},
    {"0 begin", 1, "the finger is missing"},
    {"0", 1, "the event kind is missing"},
    {"0 begin -1 1 1", 1, "the finger '-1'"},
    {"0 begin 0", 1, "begin needs a position"},
    {"0 begin 0 1 1\n0 move 0 1", 2, "move needs a position"},
    {"0 begin 0 1 x", 1, "is not two numbers"},
    {"0 begin 0 1 1\n1 end 0 5 5", 2, "end takes no position"},
    {"0 begin 0 1 1\n1 begin 0 2 2", 2, "finger 0 is already down (since line 1)"},
    {"0 move 3 1 1", 1, "finger 3 is not down"},
    {"0 begin 0 1 1\n1 end 0\n2 cancel 0", 3, "finger 0 is not down"},
    {"1e9 begin 0 1 1", 1, "beyond a day"},
    {"nan begin 0 1 1", 1, "is not a number of seconds"},
};

}  // namespace

TEST(InputReplay, ParseErrorsNameTheSourceLineAndFault) {
    for (const auto& c : kErrorCases) {
        try {
            InputReplay::Parse(c.text, "taps.replay");
            ADD_FAILURE() << "parsed: " << c.text;
        } catch (const ReplayError& e) {
            EXPECT_EQ(e.source(), "taps.replay") << c.text;
            EXPECT_EQ(e.line(), c.line) << c.text;
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << c.text << " gave: " << e.reason();
            // Finding the text at position 0 makes this a prefix check: the message must open with
            // source and line.
            EXPECT_EQ(std::string(e.what()).rfind("taps.replay:" + std::to_string(c.line) + ": ", 0), 0u) << e.what();
        }
    }
}

TEST(InputReplay, ReadsEventsCommentsAndWindowsLineEnds) {
    // One string holds a full comment line, a trailing comment, a blank line, a leading tab, and a
    // last line with no line end. Two events share the time 0.25, which is allowed because times
    // may repeat but not go back.
    InputReplay r = InputReplay::Parse("# a tap\r\n0.25 begin 2 10.5 20   # down\r\n\r\n\t0.25 move 2 11 21\r\n0.5 cancel 2");
    ASSERT_EQ(r.events().size(), 3u);
    EXPECT_EQ(r.events()[0].kind, InputSystem::EventKind::Begin);
    EXPECT_EQ(r.events()[0].fingerId, 2);
    EXPECT_EQ(r.events()[0].position, Vector2(10.5f, 20.0f));
    EXPECT_EQ(r.events()[1].kind, InputSystem::EventKind::Move);
    EXPECT_EQ(r.events()[2].kind, InputSystem::EventKind::Cancel);
    // The length is the time of the last event, and 0 when there are no events.
    EXPECT_DOUBLE_EQ(r.length(), 0.5);
    EXPECT_DOUBLE_EQ(InputReplay::Parse("# nothing\n").length(), 0.0);
}

TEST(InputReplay, LoadNamesTheFile) {
    InputReplay good = InputReplay::Load(kReplayDir / "tap_and_drag.replay");
    EXPECT_EQ(good.events().size(), 8u);
    EXPECT_DOUBLE_EQ(good.length(), 1.5);

    try {
        InputReplay::Load(kReplayDir / "bad_line.replay");
        ADD_FAILURE() << "the bad replay loaded";
    } catch (const ReplayError& e) {
        EXPECT_EQ(e.source(), (kReplayDir / "bad_line.replay").string());
        EXPECT_EQ(e.line(), 3);
    }
    try {
        InputReplay::Load(kReplayDir / "no_such.replay");
        ADD_FAILURE() << "a missing replay loaded";
    } catch (const ReplayError& e) {
        EXPECT_EQ(e.line(), 0);
        EXPECT_NE(std::string(e.what()).find("no_such.replay: the file can't be opened"), std::string::npos) << e.what();
    }
}

TEST_F(ReplayTest, EachEventReachesUpdateOnTheFirstFrameAtItsTime) {
    // 0.05 and 0.1 fall on frame boundaries at 1/60 s, 0.11 and 0.3 between them.
    ReplayPlayer& player = ReplayPlayer::Start(InputReplay::Parse("0.05 begin 0 10 20\n"
                                                                  "0.11 move 0 30 20\n"
                                                                  "0.3 end 0\n"));
    AddProbe();
    EXPECT_DOUBLE_EQ(player.length(), 0.3);
    Advance(0.5f);

    EXPECT_EQ(FirstFrameIn(TouchPhase::Began), FirstFrameAt(0.05));
    EXPECT_EQ(FirstFrameIn(TouchPhase::Moved), FirstFrameAt(0.11));
    EXPECT_EQ(FirstFrameIn(TouchPhase::Ended), FirstFrameAt(0.3));
    // 0.05 * 60 = 3 exactly, while 0.11 * 60 = 6.6 has to wait for frame 7. An event is never
    // delivered early.
    EXPECT_EQ(FirstFrameAt(0.05), 3);
    EXPECT_EQ(FirstFrameAt(0.11), 7);
    for (const Seen& s : seen) {
        // The end frame counts as down, because the touch is still there with phase Ended and is
        // gone one frame later.
        bool down = s.frame >= FirstFrameAt(0.05) && s.frame <= FirstFrameAt(0.3);
        EXPECT_EQ(s.phase.has_value(), down) << "frame " << s.frame;
        if (s.phase == TouchPhase::Moved) {
            EXPECT_EQ(s.position, Vector2(30, 20));
        }
    }
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(player.playedCount(), 3u);
}

TEST_F(ReplayTest, TimeCountsFromWhenTheReplayStarts) {
    AddProbe();
    Advance(1.0f);
    int32_t startFrame = Time::frameCount();
    // Made after frames ran but before anything used Input: still ahead of the input step.
    ReplayPlayer& player = ReplayPlayer::Start(InputReplay::Parse("0 begin 0 1 1\n0.5 end 0"));
    EXPECT_FALSE(player.finished());
    Frame();
    // The event at 0 can't reach the frame that has already run, so the next one is the earliest
    // possible.
    EXPECT_EQ(FirstFrameIn(TouchPhase::Began), startFrame + 1);
    // One frame plus 0.45 s, or 27 frames, makes 28, short of the 30 that 0.5 s needs. The next
    // three frames pass that mark.
    Advance(0.45f);
    EXPECT_FALSE(player.finished());
    Advance(0.05f);
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(FirstFrameIn(TouchPhase::Ended), startFrame + 30);
}

TEST_F(ReplayTest, StartedAfterTheInputSystemItsTouchesAreStillOnTime) {
    // The input system is created first on purpose, so creation order alone would run it before
    // the player and deliver the touch a frame late. Finger 5 puts it to use without disturbing
    // finger 0, which the probe watches.
    engine.System<InputSystem>();
    Input::BeginTouch(5, {0, 0});
    ReplayPlayer::Start(InputReplay::Parse("0 begin 0 1 1"));
    AddProbe();
    Frame(3);
    EXPECT_EQ(FirstFrameIn(TouchPhase::Began), 1);
}
