#pragma once
// The engine log: Info, Warning and Error lines to standard error, or to a
// capture sink that tests install to read what was written.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Lines below this level are dropped; a capture still gets every line.
    // The app keeps every level in its window and only warnings and errors
    // when it runs headless.
    static void SetMinimumLevel(LogLevel level);
};

// While alive, every log line goes into `entries` instead of standard error.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view text, LogLevel level) const;
    bool Contains(std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear() { entries.clear(); }

    std::vector<LogEntry> entries;

private:
    LogCapture* previous;
};

}  // namespace engine
