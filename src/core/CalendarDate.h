#pragma once
// A calendar day as the game stores it in preferences: day, month and year in decimal without
// leading zeros, joined by "/" (25 December 2026 is "25/12/2026"). Dates compare as whole dates.
#include <compare>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace Tavorin {

struct CalendarDate {
    int year = 0, month = 0, day = 0;

    auto operator<=>(const CalendarDate&) const = default;

    // The date of a time point read as civil time (a UTC or a local "now").
    static CalendarDate Of(Engine::TimePoint time);
    // False for anything but "day/month/year" with a month of 1 to 12 and a day of 1 to 31.
    static bool Parse(std::string_view text, CalendarDate& out);
    std::string Text() const;
};

}  // namespace Tavorin
