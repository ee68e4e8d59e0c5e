// The game's draws give one sequence for a seed whatever standard library the build uses.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/core/Random.h"

namespace {

#ifdef __GLIBCXX__
// The desktop's library: its distributions and ours agree draw for draw, so seeded runs (and the
// scripts written for their layouts) are the same as before.
TEST(RandomTest, DrawsMatchTheDesktopLibrarysDistributions) {
    struct Case {
        long long min, max;
    };
    for (Case c : std::vector<Case>{{0, 0}, {0, 1}, {0, 5}, {1, 64}, {-7, 300}, {0, 999999999}, {0, 4294967295LL},
                                    {-2147483648LL, 2147483647LL}, {0, 2147483648LL}}) {
        std::mt19937 ours(7), theirs(7);
        for (int i = 0; i < 20000; ++i) {
            const long long want = c.max <= 2147483647LL && c.min >= -2147483648LL
                                       ? std::uniform_int_distribution<int>(int(c.min), int(c.max))(theirs)
                                       : std::uniform_int_distribution<long long>(c.min, c.max)(theirs);
            ASSERT_EQ(Engine::UniformInt(ours, c.min, c.max), want) << c.min << ".." << c.max << " draw " << i;
        }
    }
    std::mt19937 ours(11), theirs(11);
    for (int i = 0; i < 20000; ++i) {
        ASSERT_EQ(Engine::UniformFloat(ours, -2.5f, 9.0f), std::uniform_real_distribution<float>(-2.5f, 9.0f)(theirs));
        ASSERT_EQ(Engine::UniformDouble(ours), std::uniform_real_distribution<double>(0, 1)(theirs));
    }
}
#endif

// What every build must draw from seed 1 (the figures of the desktop's run).
TEST(RandomTest, SeedOneGivesTheSameDrawsEverywhere) {
    std::mt19937 g(1);
    std::vector<long long> ints;
    for (int i = 0; i < 6; ++i) ints.push_back(Engine::UniformInt(g, 0, 9));
    EXPECT_EQ(ints, (std::vector<long long>{4, 9, 7, 9, 0, 1}));
    EXPECT_FLOAT_EQ(Engine::UniformFloat(g, 0, 1), 0.30233258f);
    EXPECT_DOUBLE_EQ(Engine::UniformDouble(g), 0.14675589278317999);
}

}  // namespace
