/*
 * Converts between time points, calendar days and their stored text.
 */
#include "src/core/CalendarDate.h"

#include <charconv>

namespace Tavorin {

CalendarDate CalendarDate::Of(Engine::TimePoint time) {
    const Engine::CivilTime civil = Engine::Clock::ToCivil(time);
    return {civil.year, civil.month, civil.day};
}

// Leaves out untouched on failure. Leading zeros are accepted, so "05/03/2026" reads as 5 March
// and Text writes it back as "5/3/2026". A number too large for int fails.
bool CalendarDate::Parse(std::string_view text, CalendarDate& out) {
    int parts[3];
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        auto [next, ec] = std::from_chars(p, end, parts[i]);
        if (ec != std::errc() || next == p) return false;
        p = next;
        if (i < 2) {
            if (p == end || *p != '/') return false;
            ++p;
        }
    }
    if (p != end) return false;
    const CalendarDate date{parts[2], parts[1], parts[0]};
    // Month lengths are not checked: "31/2/2026" is accepted.
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) return false;
    out = date;
    return true;
}

std::string CalendarDate::Text() const {
    return std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year);
}

}  // namespace Tavorin
