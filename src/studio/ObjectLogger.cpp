/*
 * Writes log lines with a prefix configured per type. A call looks up the entry for the subject's
 * type, creating it on first use, builds the prefix from that entry's config and passes the
 * finished text to its logger. The logger hands it to the installed sink or, without one, to the
 * engine log. One mutex guards both the table of entries and the sink.
 */
#include "src/studio/ObjectLogger.h"

#include <cxxabi.h>

#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "src/studio/OmbrelBehaviour.h"

namespace OmbrelStudio::Common {
namespace {

struct Registry {
    std::mutex mutex;
    // Entries are never removed, so references handed out stay valid.
    std::map<std::type_index, std::unique_ptr<LoggerEntry>> loggers;
    // Empty means that lines go to the engine log.
    Logger::Sink sink;
};

Registry& State() {
    // Built on first call, so code that logs during static initialisation finds it ready.
    static Registry registry;
    return registry;
}

// Small numbers in order of first use, so the main thread usually reads [1].
int ThreadNumber() {
    static std::atomic<int> next{1};
    // Each thread takes its number the first time it asks and keeps it for life.
    thread_local const int number = next++;
    return number;
}

std::string GameTime(bool twoDecimals) {
    const float seconds = static_cast<float>(Engine::Time::time);
    if (twoDecimals) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f", seconds);
        return buffer;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds);
    return std::string(buffer, result.ptr);
}

}  // namespace

void Logger::Log(LogType level, std::string_view text, const Engine::Object* context) const {
    Sink sink;
    {
        std::lock_guard lock(State().mutex);
        // Copied under the lock and called outside it. The mutex is not recursive, so a sink that
        // logs or replaces the sink would otherwise deadlock.
        sink = State().sink;
    }
    if (sink) return sink(level, text, context);
    const Engine::LogLevel engineLevel = level == LogType::Error     ? Engine::LogLevel::Error
                                         : level == LogType::Warning ? Engine::LogLevel::Warning
                                                                     : Engine::LogLevel::Info;
    Engine::Log::Write(engineLevel, text);
}

Logger::Sink Logger::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    // Returns the previous sink, so a caller can put it back later.
    return std::exchange(State().sink, std::move(sink));
}

// typeid on the reference gives the component's most derived type, so a subclass gets its own
// entry. A component without an object logs an empty name.
LogSubject::LogSubject(const Engine::Component& component)
    : type(typeid(component)),
      name(component.gameObject() ? component.gameObject()->name : std::string()),
      context(&component) {}
LogSubject::LogSubject(const Engine::GameObject& object) : type(typeid(object)), name(object.name), context(&object) {}
LogSubject::LogSubject(const OmbrelAsset& asset) : type(typeid(asset)), name(asset.name), context(nullptr) {}

std::string ObjectLoggerExt::ShortTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates its result with malloc, so it is freed here, after the copy; freeing
    // null on failure does nothing.
    std::free(demangled);
    // Drop the namespaces of the outermost name, not those inside template arguments.
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        // Only separators outside angle brackets move the start: A::B<C::D> becomes B<C::D>.
        if (depth == 0 && full.compare(i, 2, "::") == 0) start = i + 2;
    }
    return full.substr(start);
}

// Creates the type's entry ahead of its first log line.
void ObjectLoggerExt::AddType(const std::type_info& type) { GetLoggerByType(type); }

LoggerEntry& ObjectLoggerExt::GetLoggerByType(const std::type_info& type) {
    Registry& registry = State();
    std::lock_guard lock(registry.mutex);
    // Indexing inserts a null pointer for a new type, which the next test turns into a real entry.
    // The lock covers both steps, so two threads can't create the same entry twice.
    auto& entry = registry.loggers[std::type_index(type)];
    if (!entry) {
        entry = std::make_unique<LoggerEntry>();
        entry->config.className = ShortTypeName(type);
    }
    return *entry;
}

// With every part on, an object line begins like [1] [12.5](Sounds)(music.room) and the message
// follows. The closing strings carry the spaces, so switching a part off removes its space too.
std::string ObjectLoggerExt::Prefix(const LoggerConfig& config, std::string_view objectName, bool isStatic) {
    std::string out;
    auto wrap = [&out](char open, std::string_view text, std::string_view close) {
        out += open;
        out += text;
        out += close;
    };
    if (config.logThreadId) wrap('[', std::to_string(ThreadNumber()), "] ");
    if (config.logGameTime) wrap('[', GameTime(isStatic), "]");
    if (config.logClassName) wrap('(', config.className, ")");
    if (config.logObjectName) wrap('(', isStatic ? std::string_view("<static>") : objectName, ") ");
    return out;
}

// The prefix is prepended to the finished message, so braces or percent signs in a name or a
// message never act as formatting.
void ObjectLoggerExt::Log(const LogSubject& obj, LogType level, std::string_view message) {
    LoggerEntry& entry = GetLoggerByType(obj.type);
    entry.logger.Log(level, Prefix(entry.config, obj.name, false) + std::string(message), obj.context);
}

// For code with no object at hand: the type is passed in, and the name part reads <static>.
void ObjectLoggerExt::LogStatic(const std::type_info& type, LogType level, std::string_view message,
                                const Engine::Object* context) {
    LoggerEntry& entry = GetLoggerByType(type);
    entry.logger.Log(level, Prefix(entry.config, {}, true) + std::string(message), context);
}

}  // namespace OmbrelStudio::Common
