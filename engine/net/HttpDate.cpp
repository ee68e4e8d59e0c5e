/*
 * Converts the fixed 29-character HTTP date into a TimePoint. The layout is checked first, then
 * the fields are read by position, then their ranges are tested, and finally the weekday is
 * compared with the calendar. Each stage relies on the one before it, so the order matters.
 */
#include "engine/net/HttpDate.h"

#include <array>
#include <string_view>

namespace Engine {
namespace {

// Position is the value: Sunday is 0, matching dayOfWeek in the final comparison.
constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The years a TimePoint (nanoseconds from 1970) can hold whole.
constexpr int kFirstYear = 1678, kLastYear = 2261;

int IndexOf(std::string_view name, auto const& names) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

// Exactly `count` decimal digits at `at`, or -1.
int Digits(std::string_view s, size_t at, size_t count) {
    // Does no bounds check; the caller's length test keeps every index inside the text. Signs and
    // spaces count as failures, so " 5" gives -1.
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        value = value * 10 + (s[i] - '0');
    }
    return value;
}

int DaysInMonth(int year, int month) {
    static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap only when divisible by 400: 2000 is, 1900 is not.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kLengths[month - 1];
}

}  // namespace

bool ParseHttpDate(const std::string& text, TimePoint& out) {
    // "Tue, 29 Dec 2026 10:00:00 GMT"
    //  0    5  8   12   17 20 23 26
    std::string_view s(text);
    if (s.size() != 29 || s.substr(3, 2) != ", " || s[7] != ' ' || s[11] != ' ' || s[16] != ' ' ||
        s[19] != ':' || s[22] != ':' || s.substr(25) != " GMT")
        return false;
    int weekday = IndexOf(s.substr(0, 3), kDays);
    // An unknown name gives -1 + 1 = 0, caught below as month < 1.
    int month = IndexOf(s.substr(8, 3), kMonths) + 1;
    int day = Digits(s, 5, 2), year = Digits(s, 12, 4);
    int hour = Digits(s, 17, 2), minute = Digits(s, 20, 2), second = Digits(s, 23, 2);
    // Must precede the DaysInMonth call, where month 0 would read before the table.
    if (weekday < 0 || month < 1 || day < 1 || year < 0 || hour < 0 || minute < 0 || second < 0) return false;
    if (day > DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59) return false;
    if (year < kFirstYear || year > kLastYear) return false;

    CivilTime civil;
    civil.year = year;
    civil.month = month;
    civil.day = day;
    civil.hour = hour;
    civil.minute = minute;
    civil.second = second;
    TimePoint parsed = Clock::FromCivil(civil);
    // The weekday is not part of the conversion, so it is recovered by converting back. 29 Dec
    // 2026 is a Tuesday; "Mon" with that date fails.
    if (Clock::ToCivil(parsed).dayOfWeek != weekday) return false;
    out = parsed;
    return true;
}

}  // namespace Engine
