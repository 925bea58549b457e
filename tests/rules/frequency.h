// Expectations on how often a seeded generator makes something: within many standard
// deviations of a binomial count, so that a correct generator with another seed would pass too
// and a skewed one fails.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace diradez {

// Expects `count` of `total` draws near probability p: within eight standard deviations.
inline void expectFrequency(std::uint64_t count, std::uint64_t total, double p) {
    const double mean = static_cast<double>(total) * p;
    const double deviation = std::sqrt(mean * (1 - p));
    EXPECT_NEAR(static_cast<double>(count), mean, 8 * deviation) << "p " << p << " of " << total;
}

}  // namespace diradez
