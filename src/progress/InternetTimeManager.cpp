#include "src/progress/InternetTimeManager.h"

#include <chrono>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetworkTime.h"
#include "engine/services/ServicesConfig.h"

namespace {
using namespace std::chrono;
using Engine::Log;

int64_t MonotonicNanos() {
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

void LogFallback(const std::string& error) {
    Log::Warning("Failed to fetch internet time, fallback to device time");
    Log::Error(error);
}
}  // namespace

Engine::TimePoint InternetTimeManager::UtcNow() {
    const int64_t start = _utcStartTime.load();
    if (start == kDeviceTime) return Engine::Clock::UtcNow();
    return Engine::TimePoint(
        duration_cast<Engine::TimePoint::duration>(nanoseconds(start + MonotonicNanos())));
}

void InternetTimeManager::InitializeTime() {
    InitializeTime(Engine::ServicesConfig::Current().networkTimeHost, kTimeoutSeconds);
}

void InternetTimeManager::InitializeTime(const std::string& host, double timeoutSeconds) {
    Log::Info("Internet time host: ", host);
    if (host.empty()) {
        LogFallback("no network time host configured");
        return;
    }
    if (Engine::Network::IsOffline()) {
        LogFallback("offline");
        return;
    }
    // The answer is read on a worker and handed to the main thread, so it arrives at a frame of the
    // main loop (a fixed one in lockstep runs), never in the middle of one.
    auto result = std::make_shared<Engine::NetworkTimeResult>();
    auto offset = std::make_shared<int64_t>(0);
    Engine::HttpClient::RunAsync(
        [host, timeoutSeconds, result, offset] {
            *result = Engine::QueryNetworkTime(host, timeoutSeconds);
            // The date is the server's time when it answered: pin it to the monotonic clock now.
            const int64_t utc = duration_cast<nanoseconds>(result->utc.time_since_epoch()).count();
            *offset = utc - MonotonicNanos();
        },
        [result, offset] {
            if (!result->ok) {
                LogFallback(result->error);
                return;
            }
            _utcStartTime.store(*offset);
            Log::Info("Internet time fetched: ", Engine::Clock::FormatIsoUtc(result->utc));
        });
}

void InternetTimeManager::ResetForTests() {
    Engine::HttpClient::WaitForWorkers();
    _utcStartTime.store(kDeviceTime);
}

namespace {
const Engine::TestReset testReset{"InternetTimeManager", &InternetTimeManager::ResetForTests};
}  // namespace
