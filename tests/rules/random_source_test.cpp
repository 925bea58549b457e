#include "diradez/random_source.h"

#include <gtest/gtest.h>

#include <vector>

namespace diradez {
namespace {

struct DrawCase {
    std::uint32_t seed;
    std::vector<std::uint32_t> shortDraws;
    std::vector<std::uint32_t> longDraws;
};

// Sequences worked out by hand from the two recurrences.
const DrawCase kCases[] = {
    {0, {0, 346, 130, 10982, 1090}, {0, 346, 13854878, 1621890440, 816282396}},
    {1, {346, 130, 10982, 1090, 11656}, {346, 13854878, 1621890440, 816282396, 1778554774}},
    {12345, {15301, 24996, 10921, 23577, 19316}, {4271370, 1382990846, 2021515706, 1387358403, 189252802}},
    {0xFFFFFFFF, {32421, 561, 22046, 20874, 23292}, {19674, 386986254, 633379648, 1472523813, 1500523719}},
};

TEST(RandomSource, ShortDrawsFollowTheirRecurrence) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.seed);
        RandomSource source;
        source.seed(c.seed);
        for (std::uint32_t expected : c.shortDraws) EXPECT_EQ(source.shortDraw(), expected);
    }
}

TEST(RandomSource, LongDrawsFollowTheirRecurrence) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.seed);
        RandomSource source;
        source.seed(c.seed);
        for (std::uint32_t expected : c.longDraws) EXPECT_EQ(source.longDraw(), expected);
    }
}

TEST(RandomSource, SeedingRestartsBothDrawsFromTheSameState) {
    RandomSource source;
    source.seed(1);
    source.longDraw();  // moves the high word too
    source.seed(1);
    EXPECT_EQ(source.shortDraw(), 346u);
    source.seed(1);
    EXPECT_EQ(source.longDraw(), 346u);
}

TEST(RandomSource, RangedDrawIsTheLongDrawModN) {
    RandomSource source;
    source.seed(12345);
    EXPECT_EQ(source.random(10), 0u);    // 4271370
    EXPECT_EQ(source.random(1000), 846u);  // 1382990846
    EXPECT_EQ(source.random(0), 0u);
    EXPECT_EQ(source.random(7), 2021515706u % 7);  // random(0) drew nothing
}

}  // namespace
}  // namespace diradez
