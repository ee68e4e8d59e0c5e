#pragma once
// Error, warning and info lines to stderr, and to a file when asked.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace Engine {

// Off is only a console level: nothing is printed.
enum class LogLevel { Info, Warning, Error, Off };

class Log {
public:
    template <class... A>
    static void Info(const A&... parts) { Write(LogLevel::Info, Join(parts...)); }
    template <class... A>
    static void Warning(const A&... parts) { Write(LogLevel::Warning, Join(parts...)); }
    template <class... A>
    static void Error(const A&... parts) { Write(LogLevel::Error, Join(parts...)); }

    static void Write(LogLevel level, std::string_view line);
    // Also append every line to this file (empty path: stop).
    static bool SetFile(const std::string& path);
    // Lines below this level are dropped from stderr (the file and sink still get them).
    static void SetConsoleLevel(LogLevel level);
    // Observer for tests; returns the previous one.
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static Sink SetSink(Sink sink);

private:
    template <class... A>
    static std::string Join(const A&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }
};

}  // namespace Engine
