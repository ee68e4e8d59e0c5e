// The HTTP date parser: a date it accepts prints back to exactly its text, a rejected text leaves
// the output alone, and every second a time point can hold prints to a text that parses back to it.
#include <array>
#include <chrono>
#include <cstdio>

#include "engine/net/HttpDate.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::string Print(Engine::TimePoint t) {
    static constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const Engine::CivilTime c = Engine::Clock::ToCivil(t);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[c.dayOfWeek], c.day,
                  kMonths[c.month - 1], c.year, c.hour, c.minute, c.second);
    return text;
}

}  // namespace

FUZZ_TARGET {
    using namespace std::chrono;
    Tavorin::Fuzz::Input input(data, size);
    // 1678-01-01 to 2261-12-31, the years the parser promises.
    constexpr long long kFirst = -9214560000LL, kLast = 9214646399LL;
    const Engine::TimePoint chosen{seconds(input.Int(kFirst, kLast))};
    const std::string printed = Print(chosen);
    Engine::TimePoint back{};
    FUZZ_CHECK(Engine::ParseHttpDate(printed, back) && back == chosen, printed);

    const std::string text = input.Rest();
    const Engine::TimePoint untouched{seconds(12345)};
    Engine::TimePoint parsed = untouched;
    if (Engine::ParseHttpDate(text, parsed)) {
        FUZZ_CHECK(Print(parsed) == text, "\"", text, "\" parsed as ", Print(parsed));
        FUZZ_CHECK(parsed.time_since_epoch() % seconds(1) == nanoseconds(0));
    } else {
        FUZZ_CHECK(parsed == untouched, text);
    }
    return 0;
}
