#pragma once
// The wall clock the game reads: local and UTC "now", replaceable so tests and automation can set and
// advance it.
#include <chrono>
#include <string>

namespace Engine {

using TimePoint = std::chrono::system_clock::time_point;

struct CivilTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 4;  // 0 Sunday
};

class Clock {
public:
    // The years a time point holds whole (64-bit nanoseconds reach from 1677 to 2262).
    static constexpr int kMinYear = 1678, kMaxYear = 2261;

    static TimePoint UtcNow();
    // Local wall time encoded as a time point: reading it with ToCivil gives the local date and hour.
    static TimePoint LocalNow();

    // The clock stops following the system and moves only with Advance (fixed-step runs, tests).
    static void SetManual(bool manual);
    static bool IsManual();
    static void SetUtcNow(TimePoint utc);
    static void SetLocalNow(TimePoint local);
    static void Advance(double seconds);
    // Whether Advance(seconds) keeps the clock within kMinYear to kMaxYear.
    static bool CanAdvance(double seconds);
    // Seconds to add to UTC to get local time.
    static long LocalOffsetSeconds();
    static void SetLocalOffsetSeconds(long seconds);
    static void Reset();

    static CivilTime ToCivil(TimePoint t);
    static TimePoint FromCivil(const CivilTime& c);
    // "2026-12-29T10:00:00" (seconds, three digits of milliseconds and a Z optional); false when
    // malformed, for a date that does not exist, or outside kMinYear to kMaxYear.
    static bool ParseIso(const std::string& text, TimePoint& out);
    // ISO 8601 with milliseconds and a Z.
    static std::string FormatIsoUtc(TimePoint utc);
    static double SecondsBetween(TimePoint from, TimePoint to);
};

}  // namespace Engine
