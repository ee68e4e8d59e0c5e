#pragma once
// One logger and one prefix configuration per class. Every message is decorated with the thread,
// the game time, the class name and the object's name:
//
//   [1] [12.5](HighlightUI)(Panel) message
//
// A message of a class without an object reads "(<static>) " in place of the object's name and
// shows the time with two decimals.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "src/studio/StringFormat.h"

namespace Engine {
class Object;
class Component;
class GameObject;
}  // namespace Engine

namespace OmbrelStudio::Common {

class OmbrelAsset;

// The engine's numbering of levels.
enum class LogType { Error = 0, Warning = 2, Log = 3 };

struct LoggerConfig {
    std::string className;
    bool logClassName = true;
    bool logObjectName = true;
    bool logThreadId = true;
    bool logGameTime = true;
};

// Writes to the engine's log. A sink may be installed to see the level, the text and the context
// object of every line (tests, tools).
class Logger {
public:
    using Sink = std::function<void(LogType, std::string_view text, const Engine::Object* context)>;

    void Log(LogType level, std::string_view text, const Engine::Object* context = nullptr) const;
    // Returns the previous sink; an empty one restores the engine's log.
    static Sink SetSink(Sink sink);
};

struct LoggerEntry {
    Logger logger;
    LoggerConfig config;
};

// What a message is about: the object's concrete class and its name.
struct LogSubject {
    LogSubject(const Engine::Component& component);
    LogSubject(const Engine::GameObject& object);
    LogSubject(const OmbrelAsset& asset);

    const std::type_info& type;
    std::string name;
    const Engine::Object* context;
};

class ObjectLoggerExt {
public:
    // Registers the class (short type name, every flag on) if it is not registered yet.
    static void AddType(const std::type_info& type);
    // The class's pair, registering it first; it lives for the whole run.
    static LoggerEntry& GetLoggerByType(const std::type_info& type);
    template <class T>
    static LoggerEntry& GetLoggerByType() {
        return GetLoggerByType(typeid(T));
    }
    // "Namespace::Outer<int>" -> "Outer<int>".
    static std::string ShortTypeName(const std::type_info& type);

    static void Log(const LogSubject& obj, LogType level, std::string_view message);
    template <class... A>
    static void LogFormat(const LogSubject& obj, LogType level, std::string_view format, const A&... args) {
        Log(obj, level, Format(format, args...));
    }
    static void LogLog(const LogSubject& obj, std::string_view message) { Log(obj, LogType::Log, message); }
    static void LogWarn(const LogSubject& obj, std::string_view message) { Log(obj, LogType::Warning, message); }
    static void LogError(const LogSubject& obj, std::string_view message) { Log(obj, LogType::Error, message); }
    template <class... A>
    static void LogLogFormat(const LogSubject& obj, std::string_view format, const A&... args) {
        LogFormat(obj, LogType::Log, format, args...);
    }
    template <class... A>
    static void LogWarnFormat(const LogSubject& obj, std::string_view format, const A&... args) {
        LogFormat(obj, LogType::Warning, format, args...);
    }
    template <class... A>
    static void LogErrorFormat(const LogSubject& obj, std::string_view format, const A&... args) {
        LogFormat(obj, LogType::Error, format, args...);
    }

    // For a class without an object, optionally with a context object.
    static void LogStatic(const std::type_info& type, LogType level, std::string_view message,
                          const Engine::Object* context = nullptr);
    template <class T>
    static void LogLog(std::string_view message, const Engine::Object* context = nullptr) {
        LogStatic(typeid(T), LogType::Log, message, context);
    }
    template <class T>
    static void LogWarn(std::string_view message, const Engine::Object* context = nullptr) {
        LogStatic(typeid(T), LogType::Warning, message, context);
    }
    template <class T>
    static void LogError(std::string_view message, const Engine::Object* context = nullptr) {
        LogStatic(typeid(T), LogType::Error, message, context);
    }
    template <class T, class... A>
    static void LogLogFormat(std::string_view format, const A&... args) {
        LogLog<T>(Format(format, args...));
    }
    template <class T, class... A>
    static void LogWarnFormat(std::string_view format, const A&... args) {
        LogWarn<T>(Format(format, args...));
    }
    template <class T, class... A>
    static void LogErrorFormat(std::string_view format, const A&... args) {
        LogError<T>(Format(format, args...));
    }

    // The decoration in front of a message (exposed for tests).
    static std::string Prefix(const LoggerConfig& config, std::string_view objectName, bool isStatic);
};

// The short logging operations of the library's base classes, on the instance and for a class.
template <class Self>
class LogOperations {
public:
    const Logger& logger() const { return Entry().logger; }
    LoggerConfig& loggerConfig() const { return Entry().config; }

    void LogLog(std::string_view message) const { ObjectLoggerExt::LogLog(Subject(), message); }
    void LogWarn(std::string_view message) const { ObjectLoggerExt::LogWarn(Subject(), message); }
    void LogError(std::string_view message) const { ObjectLoggerExt::LogError(Subject(), message); }
    template <class... A>
    void LogLogFormat(std::string_view format, const A&... args) const {
        ObjectLoggerExt::LogLogFormat(Subject(), format, args...);
    }
    template <class... A>
    void LogWarnFormat(std::string_view format, const A&... args) const {
        ObjectLoggerExt::LogWarnFormat(Subject(), format, args...);
    }
    template <class... A>
    void LogErrorFormat(std::string_view format, const A&... args) const {
        ObjectLoggerExt::LogErrorFormat(Subject(), format, args...);
    }

    // Static forms: for the class T, optionally with a context object.
    template <class T>
    static void LogLog(std::string_view message, const Engine::Object* context = nullptr) {
        ObjectLoggerExt::LogLog<T>(message, context);
    }
    template <class T>
    static void LogWarn(std::string_view message, const Engine::Object* context = nullptr) {
        ObjectLoggerExt::LogWarn<T>(message, context);
    }
    template <class T>
    static void LogError(std::string_view message, const Engine::Object* context = nullptr) {
        ObjectLoggerExt::LogError<T>(message, context);
    }
    template <class T, class... A>
    static void LogLogFormat(std::string_view format, const A&... args) {
        ObjectLoggerExt::LogLogFormat<T>(format, args...);
    }
    template <class T, class... A>
    static void LogWarnFormat(std::string_view format, const A&... args) {
        ObjectLoggerExt::LogWarnFormat<T>(format, args...);
    }
    template <class T, class... A>
    static void LogErrorFormat(std::string_view format, const A&... args) {
        ObjectLoggerExt::LogErrorFormat<T>(format, args...);
    }

protected:
    ~LogOperations() = default;

private:
    LogSubject Subject() const { return LogSubject(static_cast<const Self&>(*this)); }
    LoggerEntry& Entry() const { return ObjectLoggerExt::GetLoggerByType(Subject().type); }
};

}  // namespace OmbrelStudio::Common
