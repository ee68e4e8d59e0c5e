/*
 * Pins down which date header texts the parser accepts: one fixed form, with a real calendar day,
 * the matching weekday and a year in range. Accepted texts are compared with times built from
 * their separate fields, and a rejected text must leave the output as it was.
 */
#include <gtest/gtest.h>

#include "engine/net/HttpDate.h"

using namespace Engine;

namespace {

TimePoint Utc(int y, int mo, int d, int h, int mi, int s) {
    CivilTime c;
    c.year = y, c.month = mo, c.day = d, c.hour = h, c.minute = mi, c.second = s;
    return Clock::FromCivil(c);
}

TEST(HttpDate, ParsesTheServerForm) {
    struct Case {
        const char* text;
        TimePoint expected;
    } cases[] = {
        {"Tue, 29 Dec 2026 10:00:00 GMT", Utc(2026, 12, 29, 10, 0, 0)},
        {"Thu, 01 Jan 1970 00:00:00 GMT", Utc(1970, 1, 1, 0, 0, 0)},
        {"Thu, 29 Feb 2024 23:59:59 GMT", Utc(2024, 2, 29, 23, 59, 59)},
        {"Tue, 29 Feb 2000 12:30:45 GMT", Utc(2000, 2, 29, 12, 30, 45)},
        {"Tue, 31 Dec 2261 23:59:59 GMT", Utc(2261, 12, 31, 23, 59, 59)},
    };
    for (const Case& c : cases) {
        TimePoint out{};
        EXPECT_TRUE(ParseHttpDate(c.text, out)) << c.text;
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

TEST(HttpDate, RejectsEverythingElseAndLeavesTheOutputAlone) {
    // Some entries have the right form and fail on their values alone. 29 and 30 Feb 2026 carry
    // the weekdays of 1 and 2 March, the days they would roll over to, so a weekday check after
    // such a roll would let them pass. The date in 9999 is a real Friday and is refused for its
    // year.
    const char* bad[] = {
        "",
        "Tuesday, 29-Dec-26 10:00:00 GMT",  // RFC 850
        "Tue Dec 29 10:00:00 2026",         // asctime
        "Tue, 29 Dec 2026 10:00:00 UTC",
        "Tue, 29 Dec 2026 10:00:00 +0000",
        "Tue, 29 Dec 2026 10:00:00 GMT ",
        " Tue, 29 Dec 2026 10:00:00 GMT",
        "Tue, 9 Dec 2026 10:00:00 GMT",
        "Tue, 29 Dec 26 10:00:00 GMT",
        "Tue, 29 Dec 2026 10:00 GMT",
        "Tue, 29 dec 2026 10:00:00 GMT",  // names are case-sensitive
        "TUE, 29 Dec 2026 10:00:00 GMT",
        "Tue, 29 Dez 2026 10:00:00 GMT",
        "Wed, 29 Dec 2026 10:00:00 GMT",  // 29 Dec 2026 is a Tuesday
        "Mon, 30 Feb 2026 10:00:00 GMT",
        "Sun, 29 Feb 2026 10:00:00 GMT",  // not a leap year
        "Mon, 29 Feb 1900 10:00:00 GMT",
        "Tue, 00 Dec 2026 10:00:00 GMT",
        "Thu, 31 Apr 2026 10:00:00 GMT",
        "Tue, 29 Dec 2026 24:00:00 GMT",
        "Tue, 29 Dec 2026 10:60:00 GMT",
        "Tue, 29 Dec 2026 10:00:60 GMT",  // leap seconds cannot be represented
        "Tue, 29 Dec 2026 1a:00:00 GMT",
        "Tue, 29 Dec 2026 10:00:00 GMTX",
        "Tue; 29 Dec 2026 10:00:00 GMT",
        "Fri, 31 Dec 9999 23:59:59 GMT",
    };
    // Any known time unlike the tested dates will do; a parser that wrote fields before it
    // finished checking would change it.
    const TimePoint sentinel = Utc(2001, 2, 3, 4, 5, 6);
    for (const char* text : bad) {
        TimePoint out = sentinel;
        EXPECT_FALSE(ParseHttpDate(text, out)) << '"' << text << '"';
        EXPECT_EQ(out, sentinel) << text;
    }
}

}  // namespace
