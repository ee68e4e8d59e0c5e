#pragma once
// The local remote configuration: values from an http(s) URL (GET, a JSON object of key: value),
// from a JSON file of the same form, or from nowhere (every fetch succeeds at once with nothing
// new, so the defaults stay). A malformed answer keeps the values there were and is logged.
// An HTTP 429 answer throttles fetches for its Retry-After seconds (60 when absent).
#include <memory>
#include <mutex>

#include "engine/services/RemoteConfig.h"

namespace Engine {

class LocalRemoteConfig : public RemoteConfig {
public:
    // source: an http(s) URL, a file path, or empty for none.
    explicit LocalRemoteConfig(std::string source = {}, double timeoutSeconds = 10);
    ~LocalRemoteConfig() override;

    void CheckDependencies(std::function<void(DependencyStatus)> onWorker) override;
    void SetDefaults(ConfigValues defaults, std::function<void()> done = {}) override;
    void Fetch(double cacheSeconds, std::function<void(const FetchInfo&)> done) override;
    void Activate(std::function<void(bool changed)> done = {}) override;
    FetchInfo LastFetch() const override;
    std::optional<ConfigValue> GetValue(std::string_view key) const override;

    // What the dependency check reports (tests of a start-up without the service).
    void SetDependencyStatus(DependencyStatus status);

    // A JSON object of values; false (with the reason) when it is not one.
    static bool ParseValues(const std::string& text, ConfigValues& out, std::string& error);

    // Shared with requests in flight, which outlive the service when it is replaced.
    struct State;

private:
    std::shared_ptr<State> state;
};

}  // namespace Engine
