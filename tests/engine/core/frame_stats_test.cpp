// Frame figures: nearest-rank percentiles and the summary printed at quit.
#include <gtest/gtest.h>

#include "engine/core/FrameStats.h"

namespace Engine {
namespace {

// The result is the value at rank ceil(p / 100 * n) after sorting, never a blend of two. For p95
// of five values, 4.75 rounds up to the fifth; for p99 of twenty, 19.8 rounds up to the last. No
// values give 0.
TEST(FrameStatsTest, PercentilesAreNearestRank) {
    struct Case {
        std::vector<double> values;
        double p, expected;
    };
    const Case cases[] = {
        {{}, 50, 0},
        {{7}, 99, 7},
        {{5, 1, 4, 2, 3}, 50, 3},
        {{5, 1, 4, 2, 3}, 95, 5},
        {{1, 2, 3, 4}, 50, 2},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 100}, 95, 19},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 100}, 99, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameStats::Percentile(c.values, c.p), c.expected) << c.values.size() << " values, p" << c.p;
}

TEST(FrameStatsTest, SummarySplitsTheFrameIntoItsParts) {
    FrameStats stats;
    // One draw in a hundred takes 10 ms. Even p99 picks rank 99 of 100, so the summary shows 2.00
    // throughout and a total of 1 + 2 + 3 = 6 ms. Even indexes count as drawn, giving 50.
    for (int i = 0; i < 100; ++i) stats.Add({0.001, i == 99 ? 0.010 : 0.002, 0.003, i % 2 == 0});
    const std::string text = stats.Summary(2.0);
    EXPECT_NE(text.find("frames: 100 in 2.0 s (50.0 a second), 50 drawn"), std::string::npos) << text;
    EXPECT_NE(text.find("update            1.00     1.00     1.00"), std::string::npos) << text;
    EXPECT_NE(text.find("draw              2.00     2.00     2.00"), std::string::npos) << text;
    EXPECT_NE(text.find("total             6.00     6.00     6.00"), std::string::npos) << text;
    EXPECT_NE(text.find("peak memory: "), std::string::npos) << text;
    EXPECT_GT(FrameStats::PeakMemoryBytes(), 0);
}

}  // namespace
}  // namespace Engine
