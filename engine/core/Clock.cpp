#include "engine/core/Clock.h"

#include <cstdio>
#include <ctime>
#include <mutex>

#include "engine/core/TestReset.h"

namespace Engine {
namespace {
using namespace std::chrono;
struct ClockState {
    std::mutex mutex;
    bool manual = false;
    TimePoint manualUtc{};
    system_clock::duration offset{};  // added to the system clock when not manual
    long localOffset = 0;
    bool offsetKnown = false;
};
ClockState& State() {
    static ClockState s;
    return s;
}
long SystemLocalOffset() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}
// Days since 1970-01-01 for a proleptic Gregorian date.
long DaysFromCivil(long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}
}  // namespace

TimePoint Clock::UtcNow() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    return s.manual ? s.manualUtc : system_clock::now() + s.offset;
}

TimePoint Clock::LocalNow() { return UtcNow() + seconds(LocalOffsetSeconds()); }

void Clock::SetManual(bool manual) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    if (manual == s.manual) return;
    if (manual) {
        s.manualUtc = system_clock::now() + s.offset;
    } else {
        s.offset = s.manualUtc - system_clock::now();
    }
    s.manual = manual;
}

bool Clock::IsManual() {
    std::lock_guard lock(State().mutex);
    return State().manual;
}

void Clock::SetUtcNow(TimePoint utc) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.manual)
        s.manualUtc = utc;
    else
        s.offset = utc - system_clock::now();
}

void Clock::SetLocalNow(TimePoint local) { SetUtcNow(local - seconds(LocalOffsetSeconds())); }

void Clock::Advance(double secs) {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    auto d = duration_cast<system_clock::duration>(duration<double>(secs));
    if (s.manual)
        s.manualUtc += d;
    else
        s.offset += d;
}

long Clock::LocalOffsetSeconds() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.offsetKnown) {
        s.localOffset = SystemLocalOffset();
        s.offsetKnown = true;
    }
    return s.localOffset;
}

void Clock::SetLocalOffsetSeconds(long secs) {
    std::lock_guard lock(State().mutex);
    State().localOffset = secs;
    State().offsetKnown = true;
}

void Clock::Reset() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    s.manual = false;
    s.offset = {};
    s.offsetKnown = false;
}

namespace {
const TestReset testReset{"Engine::Clock", &Clock::Reset};
}  // namespace

CivilTime Clock::ToCivil(TimePoint t) {
    auto ms = duration_cast<milliseconds>(t.time_since_epoch()).count();
    long long days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
    long long rem = ms - days * 86400000;
    CivilTime c;
    // civil_from_days
    long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    c.year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (c.month <= 2));
    c.hour = static_cast<int>(rem / 3600000);
    c.minute = static_cast<int>(rem / 60000 % 60);
    c.second = static_cast<int>(rem / 1000 % 60);
    c.millisecond = static_cast<int>(rem % 1000);
    c.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return c;
}

TimePoint Clock::FromCivil(const CivilTime& c) {
    long days = DaysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day));
    long long ms = ((static_cast<long long>(days) * 24 + c.hour) * 60 + c.minute) * 60000LL + c.second * 1000LL +
                   c.millisecond;
    return TimePoint(duration_cast<system_clock::duration>(milliseconds(ms)));
}

bool Clock::ParseIso(const std::string& text, TimePoint& out) {
    CivilTime c;
    int n = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &c.year, &c.month, &c.day, &c.hour, &c.minute, &n) != 5)
        return false;
    const char* rest = text.c_str() + n;
    if (*rest == ':') {
        int used = 0;
        if (std::sscanf(rest, ":%2d%n", &c.second, &used) != 1) return false;
        rest += used;
        if (*rest == '.') {
            if (std::sscanf(rest, ".%3d%n", &c.millisecond, &used) != 1) return false;
            rest += used;
        }
    }
    if (*rest == 'Z') ++rest;
    if (*rest != '\0') return false;
    if (c.month < 1 || c.month > 12 || c.day < 1 || c.day > 31 || c.hour > 23 || c.minute > 59 || c.second > 60)
        return false;
    out = FromCivil(c);
    return true;
}

std::string Clock::FormatIsoUtc(TimePoint utc) {
    CivilTime c = ToCivil(utc);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", c.year, c.month, c.day, c.hour, c.minute,
                  c.second, c.millisecond);
    return buf;
}

double Clock::SecondsBetween(TimePoint from, TimePoint to) { return duration<double>(to - from).count(); }

}  // namespace Engine
