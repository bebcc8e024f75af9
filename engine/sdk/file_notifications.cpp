/*
 * Keeps the notification schedule in a JSON file so that it outlives the game. The constructor
 * reads the file and hands its contents to the base scheduler with Restore; after that, each
 * schedule change reported by the base rewrites the whole file. Notifications whose time passed
 * while the game was closed are logged and dropped. File trouble does not stop the game: an
 * unreadable file is moved aside, and a failed write leaves the schedule in memory.
 */
#include "engine/sdk/file_notifications.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/time/clock.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Ticks are kept to the last digit: a reloaded schedule fires at the very
// time it was given.
constexpr const char* kFireTimePattern = "yyyy-MM-dd HH:mm:ss.fffffff";

// Throws std::runtime_error for a missing key or wrong type, which LoadFile catches along with the
// library's parse errors.
template <class T>
T Read(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) throw std::runtime_error(std::string("missing \"") + key + "\"");
    try {
        return object.at(key).get<T>();
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error(std::string("\"") + key + "\" has the wrong type");
    }
}

// A whole number within [min, max] (max >= 0): a float, or a number out of
// the range, which a plain read would cast with undefined behaviour, is refused.
int32_t ReadInteger(const Json& object, const char* key, int64_t min, int64_t max) {
    if (!object.is_object() || !object.contains(key)) throw std::runtime_error(std::string("missing \"") + key + "\"");
    const Json& value = object.at(key);
    if (!value.is_number_integer()) throw std::runtime_error(std::string("\"") + key + "\" is not a whole number");
    bool inRange = false;
    int64_t number = 0;
    // The parser stores non-negative numbers as unsigned, and those can exceed int64_t. Comparing
    // before the cast keeps a value like 2^63 from turning negative.
    if (value.is_number_unsigned()) {
        const auto unsignedNumber = value.get<uint64_t>();
        inRange = unsignedNumber <= static_cast<uint64_t>(max);
        if (inRange) number = static_cast<int64_t>(unsignedNumber);
    } else {
        number = value.get<int64_t>();
        inRange = number <= max;
    }
    // When the number was too large it was never stored, so the message prints the JSON value
    // itself. With a range of 1..10, both 0 and 11 are refused.
    if (!inRange || number < min)
        throw std::runtime_error(std::string("\"") + key + "\" is " + value.dump() + ", outside " +
                                 std::to_string(min) + ".." + std::to_string(max));
    return static_cast<int32_t>(number);
}

// Returns a reference into `object`, which must outlive the result; in LoadFile the parsed
// document does.
const Json& ReadArray(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) throw std::runtime_error(std::string("missing \"") + key + "\"");
    const Json& value = object.at(key);
    if (!value.is_array()) throw std::runtime_error(std::string("\"") + key + "\" is not a list");
    return value;
}

}  // namespace

FileNotifications::FileNotifications(const std::filesystem::path& dataDirectory)
    : path(dataDirectory / kNotificationsFileName) {
    LoadFile();
}

void FileNotifications::LoadFile() {
    std::error_code error;
    // A missing file is the normal first start and is not logged. The error_code form avoids an
    // exception; a failed check counts as missing.
    if (!std::filesystem::exists(path, error)) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Notifications: " + path.string() + " cannot be opened; the schedule starts empty.");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Closed before parsing because SetAside may rename the file, which Windows refuses while it
    // is open.
    in.close();

    // Everything is gathered in locals and handed over only when the whole file has been read. One
    // bad entry therefore rejects the file, and never leaves half a schedule behind.
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> kept;
    std::vector<LocalNotification> passed;
    int32_t nextId = 1;
    try {
        const Json json = Json::parse(text.str());
        // Widened to 64 bits before adding one, so the bound itself is not computed in 32 bits.
        // One past the highest id is allowed: that is where the counter stands after the last id
        // was given out.
        nextId = ReadInteger(json, "nextId", 1, int64_t{NotificationScheduler::kMaxId} + 1);
        for (const Json& c : ReadArray(json, "channels"))
            channels.push_back({Read<std::string>(c, "id"), Read<std::string>(c, "name"),
                                ReadInteger(c, "importance", kMinImportance, kMaxImportance),
                                Read<std::string>(c, "description")});
        // Read once, so all entries are judged against the same moment. An entry due exactly now
        // counts as passed: with now at 10:00:00, 10:00:00 is passed and 10:00:01 is kept.
        const DateTime now = Clock::Current().LocalNow();
        for (const Json& n : ReadArray(json, "notifications")) {
            LocalNotification notification;
            notification.id = ReadInteger(n, "id", 1, NotificationScheduler::kMaxId);
            notification.channelId = Read<std::string>(n, "channel");
            notification.title = Read<std::string>(n, "title");
            notification.text = Read<std::string>(n, "text");
            const auto fireText = Read<std::string>(n, "fireTime");
            if (!DateTime::TryParseExact(fireText, kFireTimePattern, notification.fireTime))
                throw std::runtime_error("fire time '" + fireText + "' is not a time");
            notification.smallIcon = Read<std::string>(n, "smallIcon");
            notification.largeIcon = Read<std::string>(n, "largeIcon");
            (notification.fireTime <= now ? passed : kept).push_back(std::move(notification));
        }
    } catch (const std::exception& e) {
        SetAside(e.what());
        return;
    }
    // Must come before the Save below, which reads the counter, channels and notifications back
    // from the base.
    Restore(std::move(channels), std::move(kept), nextId);
    for (const auto& n : passed)
        Log::Info("Notification delivered while the game was closed: " + n.title + " — " + n.text);
    // Rewrites the file without the passed entries; left in it, they would be logged as delivered
    // again at the next start.
    if (!passed.empty()) Save();
}

// Keeps the unreadable file for inspection under its full name plus ".bad", replacing an earlier
// one. If the move fails, the file stays where it is until the next successful Save replaces it.
void FileNotifications::SetAside(const std::string& reason) {
    std::filesystem::path aside = path;
    aside += ".bad";
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error)
        Log::Error("Notifications: " + path.string() + " cannot be read (" + reason +
                   ") nor moved aside (" + error.message() + "); the schedule starts empty.");
    else
        Log::Error("Notifications: " + path.string() + " cannot be read (" + reason + "); moved aside to " +
                   aside.string() + " and the schedule starts empty.");
}

void FileNotifications::OnScheduleChanged() { Save(); }

void FileNotifications::OnFired(const LocalNotification& notification) {
    Log::Info("Notification: " + notification.title + " — " + notification.text);
}

// Writes a complete new file beside the old one and then renames it over the old one. A write that
// fails halfway damages only the temporary file, and the last good schedule stays readable.
void FileNotifications::Save() {
    Json json;
    json["nextId"] = nextId();
    Json channels = Json::array();
    // The keys here and in the notifications below must match those LoadFile reads; a missing one
    // would make it set the whole file aside.
    for (const auto& c : Channels())
        channels.push_back({{"id", c.id}, {"name", c.name}, {"importance", c.importance}, {"description", c.description}});
    json["channels"] = std::move(channels);
    Json notifications = Json::array();
    for (const auto& n : Scheduled())
        notifications.push_back({{"id", n.id},
                                 {"channel", n.channelId},
                                 {"title", n.title},
                                 {"text", n.text},
                                 {"fireTime", n.fireTime.Format(kFireTimePattern)},
                                 {"smallIcon", n.smallIcon},
                                 {"largeIcon", n.largeIcon}});
    json["notifications"] = std::move(notifications);

    std::filesystem::path temp = path;
    temp += ".tmp";
    bool written = false;
    {
        // The enclosing block closes the stream before the rename, which Windows needs.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        // Flushed before the state is tested, since an error such as a full disk may show only
        // when the buffer is written out.
        out.flush();
        written = static_cast<bool>(out);
    }
    std::error_code error;
    if (written) std::filesystem::rename(temp, path, error);
    // Covers both a failed write and a failed rename. The outcome is already decided here, so
    // `error` can be reused for the removal, whose own result is ignored.
    if (!written || error) {
        std::filesystem::remove(temp, error);
        // Logs the first failure of a run only; otherwise a full disk would add an error at each
        // schedule change.
        if (!writeFailureReported)
            Log::Error("Notifications: " + path.string() +
                       " cannot be written; the schedule is kept in memory until it can.");
        writeFailureReported = true;
        return;
    }
    // A success re-arms the message, so a later, separate failure is logged again.
    writeFailureReported = false;
}

}  // namespace engine
