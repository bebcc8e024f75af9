/*
 * Sends each line to the innermost live capture, or to standard error when there is none and the
 * line meets the minimum level. Captures form a stack linked through `previous`, so they must be
 * destroyed in the reverse order of their creation. Both the capture pointer and the level are
 * shared by the whole process.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {

namespace {
LogCapture* activeCapture = nullptr;
LogLevel minimumLevel = LogLevel::Info;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    if (activeCapture) {
        activeCapture->entries.push_back({level, std::string(message)});
        return;
    }
    if (level < minimumLevel) return;
    // A string_view need not end in a null character, so the precision argument tells fprintf
    // where the message stops.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::SetMinimumLevel(LogLevel level) { minimumLevel = level; }

LogCapture::LogCapture() : previous(activeCapture) { activeCapture = this; }
LogCapture::~LogCapture() { activeCapture = previous; }

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    for (const auto& e : entries)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& e : entries)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    size_t n = 0;
    // The comparison yields 0 or 1, which adds up to the number of matches.
    for (const auto& e : entries) n += e.level == level;
    return n;
}

}  // namespace engine
