#pragma once
// Remote configuration: defaults registered by the game, values fetched from a source and made
// effective by activation. Lookups give the activated value, else the default.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Clock.h"
#include "engine/services/ServiceSlot.h"

namespace Engine {

using ConfigValue = std::variant<long, double, bool, std::string>;
using ConfigValues = std::map<std::string, ConfigValue, std::less<>>;

enum class DependencyStatus { Available, Unavailable };
// How a fetch call ended, and the service's status after it.
enum class FetchOutcome { Completed, Faulted, Canceled };
enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailure { None, Error, Throttled };

struct FetchInfo {
    FetchOutcome outcome = FetchOutcome::Completed;
    FetchStatus status = FetchStatus::Success;
    FetchFailure failure = FetchFailure::None;
    TimePoint fetchTime{};       // of the last successful fetch
    TimePoint throttledUntil{};  // when failure is Throttled
};

class RemoteConfig : public ServiceSlot<RemoteConfig> {
public:
    virtual ~RemoteConfig() = default;

    // Whether the service can run here; `onWorker` is called on a worker thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onWorker) = 0;
    // Any thread. `done` runs on the main thread once they are registered.
    virtual void SetDefaults(ConfigValues defaults, std::function<void()> done = {}) = 0;
    // Main thread. Answers from the last successful fetch when it is younger than cacheSeconds.
    // `done` runs on the main thread, also when the service is replaced meanwhile (Canceled).
    virtual void Fetch(double cacheSeconds, std::function<void(const FetchInfo&)> done) = 0;
    // Makes the fetched values effective; `done(changed)` runs on the main thread.
    virtual void Activate(std::function<void(bool changed)> done = {}) = 0;
    virtual FetchInfo LastFetch() const = 0;
    // The activated value, else the default; nothing when the key has neither.
    virtual std::optional<ConfigValue> GetValue(std::string_view key) const = 0;

    // Converted from whatever kind the value has ("3" reads as 3, 1 as true); 0, false or empty
    // for a missing key or text that does not convert.
    long GetLong(std::string_view key) const;
    double GetDouble(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    std::string GetString(std::string_view key) const;

    static const char* Name(DependencyStatus status);
    // The local service without a source.
    static std::unique_ptr<RemoteConfig> CreateLocal();
};

}  // namespace Engine
