/*
 * Every logging call ends in Write, which prints to stderr and an optional file under one mutex,
 * then passes the line to an optional sink after the lock is gone. The setters change the same
 * function-local state under that mutex, so a change never lands in the middle of a line.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace Engine {
namespace {
struct LogState {
    std::mutex mutex;
    FILE* file = nullptr;
    LogLevel consoleLevel = LogLevel::Info;
    Log::Sink sink;
};
LogState& State() {
    static LogState s;
    return s;
}
const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Off: break;
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    Sink sink;
    {
        std::lock_guard lock(s.mutex);
        if (level >= s.consoleLevel)
            std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
        if (s.file) {
            std::fprintf(s.file, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
            std::fflush(s.file);
        }
        // Copied so that the sink runs unlocked: a sink that logs or calls a setter would
        // otherwise lock this non-recursive mutex twice.
        sink = s.sink;
    }
    if (sink) sink(level, line);
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The old file is closed first, so a path that cannot be opened returns false and leaves no
    // log file.
    if (s.file) std::fclose(s.file);
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    return path.empty() || s.file != nullptr;
}

void Log::SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().consoleLevel = level;
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    std::swap(State().sink, sink);
    return sink;
}

}  // namespace Engine
