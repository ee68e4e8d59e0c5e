/*
 * Keeps one process-wide clock and converts between time points, civil dates and ISO text. The
 * clock either follows the system clock plus an offset or stands at a set time until it is moved.
 * Its state is guarded by a mutex that is not recursive, so functions built on other clock calls,
 * such as LocalNow, make them without holding the lock. The conversions touch none of that state.
 */
#include "engine/core/Clock.h"

#include <cmath>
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
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    // Rounds down for negative years too: -1 gives era -1, where plain division would give 0.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year from 1 March, which is 0; 1 January is month 10 and gives (1530 + 2) / 5 =
    // 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Shifts day 0 from 1 March of year 0 to 1970-01-01. That date has era 4 and doe 135080, so
    // 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<long>(doe) - 719468;
}
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}
// Exactly `count` decimal digits.
bool ReadDigits(const char*& p, const char* end, int count, int& out) {
    out = 0;
    for (int i = 0; i < count; ++i, ++p) {
        if (p == end || *p < '0' || *p > '9') return false;
        out = out * 10 + (*p - '0');
    }
    return true;
}
TimePoint Earliest() { return Clock::FromCivil({.year = Clock::kMinYear}); }
// The last whole second of kMaxYear.
TimePoint Latest() { return Clock::FromCivil({.year = Clock::kMaxYear + 1}) - seconds(1); }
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
    // Repeating the current mode must change nothing: a second switch to manual would overwrite
    // the set time, and a second switch back would work from an old one.
    if (manual == s.manual) return;
    if (manual) {
        s.manualUtc = system_clock::now() + s.offset;
    } else {
        // The clock runs on from the manual time without a jump. Manual 10:00 against a system
        // time of 12:00 gives an offset of -2 hours.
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

// Adds in double seconds, so a huge step is turned down here instead of overflowing the clock's
// integer count.
bool Clock::CanAdvance(double secs) {
    if (!std::isfinite(secs)) return false;
    auto since1970 = [](TimePoint t) { return duration<double>(t.time_since_epoch()).count(); };
    const double to = since1970(UtcNow()) + secs;
    return to >= since1970(Earliest()) && to <= since1970(Latest());
}

long Clock::LocalOffsetSeconds() {
    ClockState& s = State();
    std::lock_guard lock(s.mutex);
    // Looked up on first use and then kept until Reset, so local and UTC time stay a fixed
    // distance apart.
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
    // manualUtc can keep its old value, as SetManual(true) fills it before it is read again.
    s.offset = {};
    s.offsetKnown = false;
}

namespace {
const TestReset testReset{"Engine::Clock", &Clock::Reset};
}  // namespace

CivilTime Clock::ToCivil(TimePoint t) {
    auto ms = duration_cast<milliseconds>(t.time_since_epoch()).count();
    // Rounds down so that the rest of the day is never negative: -1 ms gives day -1 and rem
    // 86399999, which is 23:59:59.999.
    long long days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
    long long rem = ms - days * 86400000;
    CivilTime c;
    // civil_from_days
    long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Undoes the month formula of DaysFromCivil: day 306 gives 1532 / 153 = 10, which is January.
    const unsigned mp = (5 * doy + 2) / 153;
    c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    c.year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (c.month <= 2));
    c.hour = static_cast<int>(rem / 3600000);
    c.minute = static_cast<int>(rem / 60000 % 60);
    c.second = static_cast<int>(rem / 1000 % 60);
    c.millisecond = static_cast<int>(rem % 1000);
    // The 11 is 4 for Thursday plus 7 to keep the sum positive: day 0 gives 4, day -1 gives 10 % 7
    // = 3.
    c.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return c;
}

// Does no range checks; time fields too large carry over, so second 60 becomes the start of the
// next minute.
TimePoint Clock::FromCivil(const CivilTime& c) {
    long days = DaysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day));
    long long ms = ((static_cast<long long>(days) * 24 + c.hour) * 60 + c.minute) * 60000LL + c.second * 1000LL +
                   c.millisecond;
    return TimePoint(duration_cast<system_clock::duration>(milliseconds(ms)));
}

bool Clock::ParseIso(const std::string& text, TimePoint& out) {
    CivilTime c;
    const char* p = text.data();
    const char* end = p + text.size();
    // Moves on only when the character matches, so an optional part can be tried without losing
    // the place.
    auto literal = [&p, end](char ch) { return p != end && *p == ch ? (++p, true) : false; };
    if (!ReadDigits(p, end, 4, c.year) || !literal('-') || !ReadDigits(p, end, 2, c.month) || !literal('-') ||
        !ReadDigits(p, end, 2, c.day) || !literal('T') || !ReadDigits(p, end, 2, c.hour) || !literal(':') ||
        !ReadDigits(p, end, 2, c.minute))
        return false;
    if (literal(':')) {
        if (!ReadDigits(p, end, 2, c.second)) return false;
        if (literal('.') && !ReadDigits(p, end, 3, c.millisecond)) return false;
    }
    literal('Z');
    // Anything left over, such as a +02:00 offset, makes the text malformed.
    if (p != end) return false;
    // The month is checked before DaysInMonth uses it as an array index.
    if (c.year < kMinYear || c.year > kMaxYear || c.month < 1 || c.month > 12 || c.day < 1 ||
        c.day > DaysInMonth(c.year, c.month) || c.hour > 23 || c.minute > 59 || c.second > 60)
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
