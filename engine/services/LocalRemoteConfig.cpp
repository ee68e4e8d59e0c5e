/*
 * Fetches a JSON object of settings from a file or URL and serves its values over the defaults.
 * Fetch loads in the background and stores the result in fetched, Activate copies it to active,
 * and GetValue looks in active before defaults, so new values stay unseen until activated. All of
 * this lives in State behind one mutex. The shared pointer lets a fetch still running finish after
 * the object is gone.
 */
#include "engine/services/LocalRemoteConfig.h"

#include <charconv>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/TestReset.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Storage.h"

namespace Engine {

// Owned jointly by the object and its running fetch. alive turns false when the object is
// destroyed and tells that fetch to discard its result.
struct LocalRemoteConfig::State {
    std::mutex mutex;
    bool alive = true;
    std::string source;
    bool sourceIsUrl = false;
    double timeoutSeconds = 10;
    DependencyStatus dependencies = DependencyStatus::Available;
    ConfigValues defaults, fetched, active;
    bool fetchedWaiting = false;  // fetched and not yet activated
    bool fetching = false;
    // Until the first fetch: a failure without a reason.
    FetchInfo last{FetchOutcome::Completed, FetchStatus::Failure, FetchFailure::None, {}, {}};
};

namespace {

// Used when a 429 answer gives no usable waiting time.
constexpr double kDefaultThrottleSeconds = 60;

// Result of one load. A throttled answer has ok false and an empty error.
struct Answer {
    bool ok = false;
    bool throttled = false;
    double retryAfterSeconds = kDefaultThrottleSeconds;
    ConfigValues values;
    std::string error;
};

// Works from its arguments alone and touches no State, so the mutex is not held during slow reads
// or requests.
Answer Load(const std::string& source, bool isUrl, double timeoutSeconds) {
    Answer answer;
    std::string text;
    if (isUrl) {
        HttpResponse response = HttpClient::Get(source, timeoutSeconds);
        if (response.status == 429) {
            answer.throttled = true;
            const std::string& after = response.headers["retry-after"];
            long seconds = 0;
            auto [end, error] = std::from_chars(after.data(), after.data() + after.size(), seconds);
            // Takes only a positive whole number of seconds: "120" waits 120 s, while "0", a date
            // or an empty value keeps the 60 s default.
            if (error == std::errc() && end == after.data() + after.size() && seconds > 0)
                answer.retryAfterSeconds = static_cast<double>(seconds);
            return answer;
        }
        if (!response.ok) {
            answer.error = response.error;
            return answer;
        }
        text = std::move(response.body);
    } else if (!Storage::ReadFile(source, text)) {
        answer.error = "cannot be read";
        return answer;
    }
    answer.ok = LocalRemoteConfig::ParseValues(text, answer.values, answer.error);
    if (!answer.ok) answer.error = "malformed answer (" + answer.error + ")";
    return answer;
}

// Posts the callback instead of calling it because Fetch still holds the mutex here; a direct call
// that asked for LastFetch would lock it twice.
void Deliver(std::function<void(const FetchInfo&)> done, FetchInfo info) {
    if (done) MainThread::Post([done = std::move(done), info] { done(info); });
}

}  // namespace

std::unique_ptr<RemoteConfig> RemoteConfig::CreateLocal() {
    return std::make_unique<LocalRemoteConfig>();
}

LocalRemoteConfig::LocalRemoteConfig(std::string source, double timeoutSeconds)
    : state(std::make_shared<State>()) {
    // Tested before source is moved from on the next line. Anything without one of these prefixes
    // is a file path.
    state->sourceIsUrl = source.starts_with("http://") || source.starts_with("https://");
    state->source = std::move(source);
    state->timeoutSeconds = timeoutSeconds;
}

LocalRemoteConfig::~LocalRemoteConfig() {
    // The lock orders this against a finishing fetch: it either stores its result first or sees
    // alive as false.
    std::lock_guard lock(state->mutex);
    state->alive = false;
}

void LocalRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> onWorker) {
    DependencyStatus status;
    {
        std::lock_guard lock(state->mutex);
        status = state->dependencies;
    }
    HttpClient::RunAsync([onWorker = std::move(onWorker), status] { onWorker(status); });
}

void LocalRemoteConfig::SetDependencyStatus(DependencyStatus status) {
    std::lock_guard lock(state->mutex);
    state->dependencies = status;
}

void LocalRemoteConfig::SetDefaults(ConfigValues defaults, std::function<void()> done) {
    {
        std::lock_guard lock(state->mutex);
        // Merges by key: a repeated key takes the new value, and other defaults from earlier calls
        // remain.
        for (auto& [key, value] : defaults) state->defaults.insert_or_assign(key, std::move(value));
    }
    if (done) MainThread::Post(std::move(done));
}

// Answers without loading when a fetch is running, the last success is fresh enough or a throttle
// still holds, tested in that order. These answers are edited copies of last, which itself stays
// as it was.
void LocalRemoteConfig::Fetch(double cacheSeconds, std::function<void(const FetchInfo&)> done) {
    const TimePoint now = Clock::UtcNow();
    std::unique_lock lock(state->mutex);
    FetchInfo info = state->last;
    // A second call does not join the running fetch; it is told Pending and done is not called
    // again when that fetch ends.
    if (state->fetching) {
        info.outcome = FetchOutcome::Completed;
        info.status = FetchStatus::Pending;
        return Deliver(std::move(done), info);
    }
    // With a success 30 s old, cacheSeconds 60 reuses it and cacheSeconds 10 loads again.
    if (info.status == FetchStatus::Success && Clock::SecondsBetween(info.fetchTime, now) < cacheSeconds)
        return Deliver(std::move(done), info);
    if (info.failure == FetchFailure::Throttled && now < info.throttledUntil) {
        info.outcome = FetchOutcome::Faulted;
        return Deliver(std::move(done), info);
    }
    // No source counts as a successful fetch of nothing: the next Activate empties active, and
    // lookups fall back to the defaults.
    if (state->source.empty()) {
        state->fetched.clear();
        state->fetchedWaiting = true;
        state->last = {FetchOutcome::Completed, FetchStatus::Success, FetchFailure::None, now, {}};
        return Deliver(std::move(done), state->last);
    }

    // Set before the lock is released, so two loads cannot overlap. The settings are copied into
    // the task under the same lock.
    state->fetching = true;
    auto answer = std::make_shared<Answer>();
    HttpClient::RunAsync(
        [answer, source = state->source, isUrl = state->sourceIsUrl, timeout = state->timeoutSeconds] {
            *answer = Load(source, isUrl, timeout);
        },
        [s = state, answer, done = std::move(done)] {
            std::unique_lock lock(s->mutex);
            s->fetching = false;
            FetchInfo result = s->last;
            const TimePoint now = Clock::UtcNow();
            if (!s->alive) {
                result.outcome = FetchOutcome::Canceled;
            } else if (answer->ok) {
                s->fetched = std::move(answer->values);
                s->fetchedWaiting = true;
                result =
                    s->last = {FetchOutcome::Completed, FetchStatus::Success, FetchFailure::None, now, {}};
            } else {
                bool throttled = answer->throttled;
                // Keeps the previous fetchTime, so that field still gives the last success. The
                // status turns to Failure, which also ends the use of the cache until a fetch
                // succeeds. A 429 asking for 120 s blocks requests until now plus 120 s.
                result = s->last = {
                    FetchOutcome::Faulted, FetchStatus::Failure,
                    throttled ? FetchFailure::Throttled : FetchFailure::Error, s->last.fetchTime,
                    throttled ? now + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                          std::chrono::duration<double>(answer->retryAfterSeconds))
                              : TimePoint{}};
                if (!throttled)
                    Log::Warning("remote config: ", s->source, ": ", answer->error, "; values unchanged");
            }
            // Released first, since done may call methods that take the same mutex.
            lock.unlock();
            if (done) done(result);
        });
}

void LocalRemoteConfig::Activate(std::function<void(bool changed)> done) {
    bool changed = false;
    {
        std::lock_guard lock(state->mutex);
        if (state->fetchedWaiting) {
            // Fetching identical values again reports no change. Without a new fetch, a second
            // Activate leaves active alone and reports false.
            changed = state->fetched != state->active;
            state->active = state->fetched;
            state->fetchedWaiting = false;
        }
    }
    if (done) MainThread::Post([done = std::move(done), changed] { done(changed); });
}

FetchInfo LocalRemoteConfig::LastFetch() const {
    std::lock_guard lock(state->mutex);
    return state->last;
}

// Returns a copy, which stays valid when a later Activate replaces the values.
std::optional<ConfigValue> LocalRemoteConfig::GetValue(std::string_view key) const {
    std::lock_guard lock(state->mutex);
    if (auto it = state->active.find(key); it != state->active.end()) return it->second;
    if (auto it = state->defaults.find(key); it != state->defaults.end()) return it->second;
    return std::nullopt;
}

// Fills out only on success. The false passed to parse turns exceptions off, so bad text comes
// back as a discarded value. A null entry is left out, which lets the default for its key show
// through.
bool LocalRemoteConfig::ParseValues(const std::string& text, ConfigValues& out, std::string& error) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not JSON";
        return false;
    }
    if (!root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    ConfigValues values;
    for (auto& [key, value] : root.items()) {
        // The order matters: unsigned numbers also count as integers, so those above LONG_MAX must
        // be caught first and kept as double, or get<long> would not hold them. With a 64-bit
        // long, 9223372036854775808 is the first such number.
        if (value.is_boolean())
            values[key] = value.get<bool>();
        else if (value.is_number_unsigned() && value.get<unsigned long long>() > LONG_MAX)
            values[key] = value.get<double>();
        else if (value.is_number_integer())
            values[key] = value.get<long>();
        else if (value.is_number_float())
            values[key] = value.get<double>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
        else if (!value.is_null())
            values[key] = value.dump();  // lists and records are read as their JSON text
    }
    out = std::move(values);
    return true;
}

namespace {
const TestReset testReset{"Engine::RemoteConfig", [] { RemoteConfig::Install(nullptr); }};
}  // namespace

}  // namespace Engine
