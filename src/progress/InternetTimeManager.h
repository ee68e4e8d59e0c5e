#pragma once
// A UTC clock that stops depending on the device clock once the time has been fetched from the
// network: the date header of a HEAD request to a well-known web site. The daily reward reads it.
#include <atomic>
#include <cstdint>
#include <string>

#include "engine/core/Clock.h"

class InternetTimeManager {
public:
    InternetTimeManager() = delete;

    static constexpr double kTimeoutSeconds = 5;

    // The device clock until a fetch succeeds; from then on the fetched time plus the time
    // elapsed since it arrived, measured on a monotonic clock that device clock changes do not move.
    static Engine::TimePoint UtcNow();

    // Fire and forget: fetches the time from the configured host on a worker thread. Failures
    // are logged and keep the device time; --offline skips the request.
    static void InitializeTime();
    // The same with an explicit address and timeout (tests).
    static void InitializeTime(const std::string& host, double timeoutSeconds);

    static void ResetForTests();

private:
    // Device-based: kDeviceTime. Network-based: the UTC time, in nanoseconds since 1970, at which
    // the monotonic clock read zero. One 64-bit value, so the worker publishes it in one store
    // and a reader sees either the old or the new start time.
    static constexpr int64_t kDeviceTime = INT64_MIN;
    static inline std::atomic<int64_t> _utcStartTime{kDeviceTime};
};
