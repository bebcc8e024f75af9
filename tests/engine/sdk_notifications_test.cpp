// Local notifications: the schedule both implementations share, checked
// against the fake wall clock each frame, and the app's file that keeps it
// between runs.

#include <gtest/gtest.h>

#include "support/temp_directory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/sdk/fake_notifications.h"
#include "engine/sdk/file_notifications.h"
#include "engine/time/clock.h"
#include "tests/support/engine_fixture.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

struct TempDirectory : testing_support::TempDirectory {
    TempDirectory() : testing_support::TempDirectory("notifications") {}
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Fixture for the schedule tests. The fake clock starts at 08:00 UTC, which is 10:00 local, and
// moves only when a test advances it; Frame() then gives the scheduler its chance to fire. Frame
// and log come from EngineTest.
class SdkNotifications : public testing_support::EngineTest {
protected:
    SdkNotifications() {
        // Local time two hours ahead of UTC: a schedule read against UTC would fire late.
        clock->SetLocalOffset(TimeSpan::FromHours(2));
    }

    // Counts from the fake clock as it stands at the call, so it stays right after an Advance and
    // when a loop comes round to the next implementation. At the start LocalIn(60) is 10:01:00
    // local; a negative value is already past.
    DateTime LocalIn(double seconds) { return clock->LocalNow().AddSeconds(seconds); }

    // Records what fired, and whether on the main thread.
    void Listen(INotifications& notifications) {
        // The listener captures the fixture, which outlives the notification objects the tests
        // hold as locals. All of them add to the same list, so a test that loops over
        // implementations clears fired first.
        notifications.onNotificationReceived.AddListener([this](const LocalNotification& n) {
            fired.push_back(n);
            // The &= keeps the flag false once a single callback has come on another thread.
            onMainThread &= std::this_thread::get_id() == mainThread;
        });
    }
    // Titles in the order they fired, so one comparison checks both which notifications came and
    // their order.
    std::vector<std::string> FiredTitles() const {
        std::vector<std::string> titles;
        for (const auto& n : fired) titles.push_back(n.title);
        return titles;
    }

    ScopedClock clock{DateTime(2026, 6, 1, 8, 0, 0)};
    TempDirectory dir;
    std::vector<LocalNotification> fired;
    bool onMainThread = true;
    // Taken while the fixture is built, on the thread that then runs the test body and its frames.
    std::thread::id mainThread = std::this_thread::get_id();
};

// Both implementations keep the same schedule; each case runs against each.
struct Implementation {
    const char* name;
    // Builds a scheduler for the given directory. Callers pass a separate subdirectory for each
    // implementation; the fake ignores it.
    std::function<std::unique_ptr<NotificationScheduler>(const fs::path&)> make;
};
const Implementation kImplementations[] = {
    {"fake", [](const fs::path&) { return std::make_unique<FakeNotifications>(); }},
    {"file",
     [](const fs::path& dir) {
         // The tests pass dir.path / name, which does not exist yet, so it is made before
         // FileNotifications gets it.
         fs::create_directories(dir);
         return std::make_unique<FileNotifications>(dir);
     }},
};

TEST_F(SdkNotifications, ATimeAlreadyPastFiresOnceOnTheNextFrame) {
    for (const auto& impl : kImplementations) {
        fired.clear();
        auto notifications = impl.make(dir.path / impl.name);
        Listen(*notifications);
        notifications->RegisterChannel("mainChannel", "Default Channel", 4, "Generic notifications");
        const int32_t first = notifications->Schedule("mainChannel", "Back", "The expedition returned", LocalIn(-30));
        const int32_t second = notifications->Schedule("mainChannel", "Later", "", LocalIn(3600));
        EXPECT_LT(first, second) << impl.name;
        // Schedule does not call the listener itself, even for a time 30 seconds past; delivery
        // waits for the next frame.
        EXPECT_TRUE(fired.empty()) << impl.name;
        Frame();
        EXPECT_EQ(FiredTitles(), (std::vector<std::string>{"Back"})) << impl.name;
        EXPECT_EQ(fired[0].id, first) << impl.name;
        EXPECT_EQ(fired[0].text, "The expedition returned") << impl.name;
        // Three more frames would show a notification that stayed in the schedule after firing.
        // The one an hour ahead must still be waiting.
        Frame(3);
        EXPECT_EQ(fired.size(), 1u) << impl.name << ": fires once";
        ASSERT_EQ(notifications->Scheduled().size(), 1u) << impl.name;
        EXPECT_EQ(notifications->Scheduled()[0].id, second) << impl.name;
        EXPECT_TRUE(onMainThread);
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << impl.name;
    }
}

// Schedules a notification for a time already past from its first Update.
class ScheduleOnUpdate : public Behaviour {
public:
    // Update uses this without a check, so it must be set before the first frame runs; the test
    // does so right after AddComponent.
    INotifications* notifications = nullptr;
    DateTime when;
    // -1 means nothing is scheduled yet. Once it holds a frame number Update returns early, so
    // there is only one notification.
    int32_t scheduledInFrame = -1;
    void Update() override {
        if (scheduledInFrame >= 0) return;
        notifications->Schedule("mainChannel", "From Update", "", when);
        scheduledInFrame = Time::frameCount();
    }
};

TEST_F(SdkNotifications, OneScheduledDuringAFrameFiresOnTheFrameAfter) {
    FakeNotifications notifications;
    notifications.RegisterChannel("mainChannel", "Default Channel", 4, "");
    std::vector<int32_t> firedInFrame;
    notifications.onNotificationReceived.AddListener(
        [&](const LocalNotification&) { firedInFrame.push_back(Time::frameCount()); });
    auto& scheduler = GameObject::Create("Timer").AddComponent<ScheduleOnUpdate>();
    scheduler.notifications = &notifications;
    scheduler.when = LocalIn(-1);
    // One frame to schedule, one to fire, and one more that would reveal a second firing.
    Frame(3);
    ASSERT_EQ(firedInFrame.size(), 1u);
    // Scheduled in frame N, it fires in N + 1 although its time had already passed. Equal numbers
    // would mean it was delivered within the frame that scheduled it.
    EXPECT_EQ(firedInFrame[0], scheduler.scheduledInFrame + 1);
}

TEST_F(SdkNotifications, AFutureTimeFiresWhenTheLocalClockReachesIt) {
    for (const auto& impl : kImplementations) {
        fired.clear();
        auto notifications = impl.make(dir.path / impl.name);
        Listen(*notifications);
        notifications->RegisterChannel("mainChannel", "Default Channel", 4, "");
        // The later one is scheduled first, so a scheduler that fires in the order of the calls
        // fails the title check below.
        notifications->Schedule("mainChannel", "Second", "", LocalIn(90));
        notifications->Schedule("mainChannel", "First", "", LocalIn(60));
        // One second short of the earlier time, so nothing may fire yet.
        clock->Advance(TimeSpan::FromSeconds(59));
        Frame();
        EXPECT_TRUE(fired.empty()) << impl.name;
        // 59 + 40 = 99 seconds, past both 60 and 90. Both come due in the same frame, which is
        // what makes their order worth checking.
        clock->Advance(TimeSpan::FromSeconds(40));
        Frame();
        EXPECT_EQ(FiredTitles(), (std::vector<std::string>{"First", "Second"})) << impl.name << ": in time order";
        EXPECT_TRUE(notifications->Scheduled().empty()) << impl.name;
    }
}

TEST_F(SdkNotifications, CancelRemovesOneOrAllAndIgnoresUnknownIds) {
    for (const auto& impl : kImplementations) {
        fired.clear();
        auto notifications = impl.make(dir.path / impl.name);
        Listen(*notifications);
        notifications->RegisterChannel("mainChannel", "Default Channel", 4, "");
        const int32_t a = notifications->Schedule("mainChannel", "A", "", LocalIn(10));
        notifications->Schedule("mainChannel", "B", "", LocalIn(10));
        notifications->Cancel(a);
        notifications->Cancel(0);  // never given out: a cancel of a notification never scheduled
        // The second cancel of the same id finds nothing and must be as harmless as the unknown id
        // 0.
        notifications->Cancel(a);
        // The game clears a notification from the tray as it arrives; that must be harmless.
        notifications->onNotificationReceived.AddListener(
            [&](const LocalNotification& n) { notifications->Cancel(n.id); });
        // Exactly the 10 seconds B was given: a time equal to now counts as reached.
        clock->Advance(TimeSpan::FromSeconds(10));
        Frame();
        EXPECT_EQ(FiredTitles(), (std::vector<std::string>{"B"})) << impl.name;

        notifications->Schedule("mainChannel", "C", "", LocalIn(5));
        // D is already due, but CancelAll comes before the next frame and so removes it too. The
        // count stays at 1, from B.
        notifications->Schedule("mainChannel", "D", "", LocalIn(-5));
        notifications->CancelAll();
        clock->Advance(TimeSpan::FromSeconds(10));
        Frame();
        EXPECT_EQ(fired.size(), 1u) << impl.name;
        EXPECT_TRUE(notifications->Scheduled().empty()) << impl.name;
    }
}

TEST_F(SdkNotifications, RefusesUnregisteredChannelsAndImportanceOutOfRange) {
    FakeNotifications notifications;
    // Goes first, while no channel is registered; the same call on the last line succeeds once
    // mainChannel exists.
    EXPECT_THROW(notifications.Schedule("mainChannel", "T", "", LocalIn(1)), std::invalid_argument);
    EXPECT_THROW(notifications.RegisterChannel("", "No id", 3, ""), std::invalid_argument);
    // 6 and -1 are refused with out_of_range, apart from the invalid_argument used for a bad
    // channel id.
    EXPECT_THROW(notifications.RegisterChannel("loud", "Loud", 6, ""), std::out_of_range);
    EXPECT_THROW(notifications.RegisterChannel("quiet", "Quiet", -1, ""), std::out_of_range);
    notifications.RegisterChannel("mainChannel", "Default Channel", 4, "Generic notifications");
    // Registering a known id again replaces its name and importance instead of adding a second
    // channel.
    notifications.RegisterChannel("mainChannel", "Renamed", 3, "");
    ASSERT_EQ(notifications.Channels().size(), 1u);
    EXPECT_EQ(notifications.Channels()[0].name, "Renamed");
    EXPECT_NO_THROW(notifications.Schedule("mainChannel", "T", "", LocalIn(1)));
}

// ---- The app's file ----

TEST_F(SdkNotifications, TheFileKeepsTheScheduleAcrossARestart) {
    int32_t lastId = 0;
    {
        FileNotifications first(dir.path);
        first.RegisterChannel("mainChannel", "Default Channel", 4, "Generic notifications");
        // Seven decimals, as many as the fireTime text in the file holds, so rounding to
        // milliseconds would show up after the reload.
        first.Schedule("mainChannel", "Expedition", "Your crew is back", LocalIn(600.1234567), "smallicon",
                       "largeicon");
        first.Schedule("mainChannel", "Earnings \"full\"", "Come back\n", LocalIn(7200));
        // Given the highest id and cancelled at once. No notification in the file carries this id
        // any more, so only the stored next id can keep it from being given again.
        lastId = first.Schedule("mainChannel", "Gone", "", LocalIn(50));
        first.Cancel(lastId);
    }
    // A temporary file must not be left behind once the writes are done.
    EXPECT_FALSE(fs::exists(dir.path / "notifications.json.tmp"));

    FileNotifications second(dir.path);
    Listen(second);
    const auto kept = second.Scheduled();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].title, "Expedition");
    // 08:00 UTC plus the two hour offset is 10:00, since fire times are local.
    EXPECT_EQ(kept[0].fireTime, DateTime(2026, 6, 1, 10, 0, 0).AddSeconds(600.1234567)) << "kept to the tick";
    EXPECT_EQ(kept[0].smallIcon, "smallicon");
    EXPECT_EQ(kept[0].largeIcon, "largeicon");
    EXPECT_EQ(kept[1].title, "Earnings \"full\"");
    EXPECT_EQ(kept[1].text, "Come back\n");
    ASSERT_EQ(second.Channels().size(), 1u);
    EXPECT_EQ(second.Channels()[0].importance, 4);
    // Ids go on growing, past the cancelled one too: an id stored last run
    // must not name a new notification.
    EXPECT_GT(second.Schedule("mainChannel", "New", "", LocalIn(1e6)), lastId);

    // 660 seconds, past the 600.12 of "Expedition" and well short of the 7200 of "Earnings".
    clock->Advance(TimeSpan::FromMinutes(11));
    Frame();
    EXPECT_EQ(FiredTitles(), (std::vector<std::string>{"Expedition"}));
    EXPECT_TRUE(log.Contains("Notification: Expedition — Your crew is back", LogLevel::Info));
    // Opened while second is still alive, so the file must already be up to date without a close.
    // "Earnings" and "New" are what is left.
    FileNotifications third(dir.path);
    EXPECT_EQ(third.Scheduled().size(), 2u) << "what fired left the file too";
}

TEST_F(SdkNotifications, TimesThatPassedWhileClosedAreDroppedAtLoadWithoutTheCallback) {
    {
        FileNotifications before(dir.path);
        before.RegisterChannel("mainChannel", "Default Channel", 4, "");
        before.Schedule("mainChannel", "Missed", "While you were away", LocalIn(60));
        before.Schedule("mainChannel", "Ahead", "", LocalIn(7200));
    }
    // An hour passes the 60 second notification but not the 7200 second one. The clock moves while
    // no scheduler exists, as it would with the game closed.
    clock->Advance(TimeSpan::FromHours(1));
    FileNotifications after(dir.path);
    Listen(after);
    Frame(2);
    EXPECT_TRUE(fired.empty());
    ASSERT_EQ(after.Scheduled().size(), 1u);
    EXPECT_EQ(after.Scheduled()[0].title, "Ahead");
    EXPECT_TRUE(log.Contains("delivered while the game was closed: Missed", LogLevel::Info));
    // Checked while the scheduler is still open: the missed one is gone from the file as well as
    // from memory, so the next start does not report it again.
    EXPECT_EQ(ReadText(dir.path / kNotificationsFileName).find("Missed"), std::string::npos);
}

// Each text breaks at a different depth: no JSON, the wrong root, a missing or mistyped field, an
// unreadable time, then numbers. 2147483648 is one above the int32_t maximum and 2.5 is not whole.
// The two twenty-digit values would turn into 1 and -1 if wrapped to 64 bits, so a cast before the
// range check could let the first one through.
constexpr const char* kCorruptFiles[] = {
    "not json at all",
    "",
    "[]",
    R"({"channels":[],"notifications":[]})",
    R"({"nextId":2,"channels":[],"notifications":{}})",
    R"({"nextId":2,"channels":[],"notifications":[{"id":1,"channel":"c","title":"t","text":"x",
        "fireTime":"yesterday","smallIcon":"","largeIcon":""}]})",
    R"({"nextId":2,"channels":[{"id":"c","name":"n","importance":"high","description":""}],"notifications":[]})",
    // Numbers out of their range: a plain read would cast them with undefined behaviour.
    R"({"nextId":2,"channels":[{"id":"c","name":"n","importance":99,"description":""}],"notifications":[]})",
    R"({"nextId":2,"channels":[{"id":"c","name":"n","importance":1e100,"description":""}],"notifications":[]})",
    R"({"nextId":2147483648,"channels":[],"notifications":[]})",
    R"({"nextId":0,"channels":[],"notifications":[]})",
    R"({"nextId":1e100,"channels":[],"notifications":[]})",
    R"({"nextId":2.5,"channels":[],"notifications":[]})",
    R"({"nextId":-18446744073709551615,"channels":[],"notifications":[]})",
    R"({"nextId":18446744073709551615,"channels":[],"notifications":[]})",
};

// A kept notification with this id, and the next id given.
std::string ScheduleFile(const std::string& id, const std::string& nextId) {
    // The ids are spliced in as raw text, which lets a caller write JSON numbers such as 1.5 or
    // 1e100 that no int32_t could hold. The fire time in 2030 is ahead of the fixture's clock, so
    // loading does not drop it as missed.
    return R"({"nextId":)" + nextId + R"(,"channels":[{"id":"c","name":"n","importance":3,"description":""}],)" +
           R"("notifications":[{"id":)" + id + R"(,"channel":"c","title":"t","text":"x",)" +
           R"("fireTime":"2030-01-01 00:00:00.0000000","smallIcon":"","largeIcon":""}]})";
}

TEST_F(SdkNotifications, AKeptIdOutOfRangeSetsTheFileAside) {
    const fs::path file = dir.path / kNotificationsFileName;
    // Everything else in the file is well formed, so the id alone decides. 4294967296 is 2^32,
    // which would turn into 0 if cut to 32 bits.
    for (const char* id : {"2147483647", "0", "-3", "1.5", "1e100", "4294967296"}) {
        // Without this an error logged for the previous id would satisfy the checks for this one.
        log.Clear();
        // The temporary stream flushes and closes at the end of the statement, before
        // FileNotifications reads the file.
        std::ofstream(file, std::ios::trunc) << ScheduleFile(id, "2");
        FileNotifications notifications(dir.path);
        EXPECT_TRUE(notifications.Scheduled().empty()) << id;
        // The quoted field name shows that the id was the reason, not some other part of the file.
        EXPECT_TRUE(log.Contains("\"id\"", LogLevel::Error)) << id;
        EXPECT_TRUE(log.Contains("notifications.json.bad", LogLevel::Error)) << id;
    }
}

TEST_F(SdkNotifications, IdsAtTheTopOfTheRangeAreGivenOnceAndThenRefused) {
    const fs::path file = dir.path / kNotificationsFileName;
    const std::string top = std::to_string(NotificationScheduler::kMaxId);
    // The kept notification has kMaxId - 1 and the next id is kMaxId, so there is exactly one id
    // left to give.
    std::ofstream(file, std::ios::trunc) << ScheduleFile(std::to_string(NotificationScheduler::kMaxId - 1), top);
    {
        FileNotifications notifications(dir.path);
        ASSERT_EQ(notifications.Scheduled().size(), 1u) << "a schedule at the top is still a schedule";
        // Channel "c" is never registered here; it comes from the file, so this also shows that
        // loaded channels can be used.
        EXPECT_EQ(notifications.Schedule("c", "Last", "", LocalIn(60)), NotificationScheduler::kMaxId);
        EXPECT_THROW(notifications.Schedule("c", "Beyond", "", LocalIn(60)), std::overflow_error);
        // The refused call added nothing: the kept one and "Last" remain.
        EXPECT_EQ(notifications.Scheduled().size(), 2u);
    }
    // What it wrote reads back, with no id left to give.
    FileNotifications again(dir.path);
    EXPECT_EQ(again.Scheduled().size(), 2u);
    // Running out of ids has to survive the reload. Starting again from a low number would reuse
    // ids, and treating the file as corrupt would lose both notifications.
    EXPECT_THROW(again.Schedule("c", "Beyond", "", LocalIn(60)), std::overflow_error);
    EXPECT_FALSE(fs::exists(dir.path / "notifications.json.bad"));
}

TEST_F(SdkNotifications, ACorruptFileIsSetAsideAndTheScheduleStartsEmpty) {
    const fs::path file = dir.path / kNotificationsFileName;
    const fs::path aside = dir.path / "notifications.json.bad";
    for (const char* text : kCorruptFiles) {
        log.Clear();
        std::ofstream(file, std::ios::trunc) << text;
        // A pointer, so that construction can happen inside ASSERT_NO_THROW and the object can be
        // closed with reset() before the file is opened again.
        std::unique_ptr<FileNotifications> notifications;
        ASSERT_NO_THROW(notifications = std::make_unique<FileNotifications>(dir.path)) << text;
        EXPECT_TRUE(notifications->Scheduled().empty()) << text;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << text;
        EXPECT_TRUE(log.Contains("notifications.json.bad", LogLevel::Error)) << text;
        // The file is moved, not copied, so a second start does not meet the same corrupt text.
        EXPECT_FALSE(fs::exists(file)) << text;
        // The text is kept unchanged. Since the loop uses the same directory throughout, this also
        // shows that an older .bad file gives way to the newer one.
        EXPECT_EQ(ReadText(aside), text);
        // The game goes on with a fresh schedule, written to a fresh file.
        notifications->RegisterChannel("mainChannel", "Default Channel", 4, "");
        // Numbering starts at 1 again, whatever nextId the corrupt text held; several of them say
        // 2.
        EXPECT_EQ(notifications->Schedule("mainChannel", "T", "", LocalIn(60)), 1);
        notifications.reset();
        EXPECT_EQ(FileNotifications(dir.path).Scheduled().size(), 1u) << text;
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Each start registers every channel again; one registered as it was
// changes nothing, so the file is not written again, and a changed one is.
TEST_F(SdkNotifications, RegisteringAChannelAsItWasWritesNothing) {
    const fs::path file = dir.path / "notifications.json";
    {
        FileNotifications first(dir.path);
        first.RegisterChannel("mainChannel", "Default Channel", 4, "Generic notifications");
    }
    ASSERT_TRUE(fs::exists(file));
    FileNotifications second(dir.path);
    // second has already loaded its channels, so with the file gone any write shows up as the file
    // coming back. Comparing contents would miss a rewrite of the same text.
    fs::remove(file);
    second.RegisterChannel("mainChannel", "Default Channel", 4, "Generic notifications");
    EXPECT_FALSE(fs::exists(file));
    // Only the importance differs, 3 instead of 4, and that is enough to cause a write.
    second.RegisterChannel("mainChannel", "Default Channel", 3, "Generic notifications");
    EXPECT_TRUE(fs::exists(file));
    ASSERT_EQ(second.Channels().size(), 1u);
    EXPECT_EQ(second.Channels()[0].importance, 3);
}

}  // namespace
}  // namespace engine
