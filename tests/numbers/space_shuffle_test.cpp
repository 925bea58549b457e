// The seeded order of generate --unique near the whole space.
#include "diradez/numbers/space_shuffle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace diradez::numbers {
namespace {

std::vector<std::uint64_t> orderOf(std::uint64_t size, std::uint32_t seed) {
    const SpaceShuffle shuffle(size, seed);
    std::vector<std::uint64_t> order;
    for (std::uint64_t place = 0; place < size; ++place)
        order.push_back(shuffle.at(place));
    return order;
}

// Every value once, whatever the size: a power of two, one past it, one short, and sizes too
// small for the network's halves.
TEST(SpaceShuffle, EveryValueComesExactlyOnce) {
    for (const std::uint64_t size : {1u, 2u, 3u, 5u, 17u, 64u, 65u, 1000u, 4095u, 4097u, 100'003u}) {
        for (const std::uint32_t seed : {0u, 1u, 4'294'967'295u}) {
            SCOPED_TRACE(::testing::Message() << "size " << size << ", seed " << seed);
            std::vector<bool> seen(size);
            for (const std::uint64_t value : orderOf(size, seed)) {
                ASSERT_LT(value, size);
                ASSERT_FALSE(seen[value]) << value << " comes twice";
                seen[value] = true;
            }
        }
    }
}

TEST(SpaceShuffle, TheSeedFixesTheOrder) {
    EXPECT_EQ(orderOf(10'000, 7), orderOf(10'000, 7));
    EXPECT_NE(orderOf(10'000, 7), orderOf(10'000, 8));
    // A shuffle, not the identity or a plain rotation.
    const std::vector<std::uint64_t> order = orderOf(10'000, 7);
    std::size_t inPlace = 0;
    std::size_t followOn = 0;
    for (std::size_t place = 0; place < order.size(); ++place) {
        inPlace += order[place] == place;
        followOn += place > 0 && order[place] == order[place - 1] + 1;
    }
    EXPECT_LT(inPlace, 20u);
    EXPECT_LT(followOn, 20u);
}

// The largest space generate shuffles: every region and sex.
TEST(SpaceShuffle, StaysInsideTheLargestSpace) {
    const std::uint64_t size = 520'000'000;
    const SpaceShuffle shuffle(size, 3);
    std::uint64_t highest = 0;
    for (std::uint64_t place = size - 100'000; place < size; ++place)
        highest = std::max(highest, shuffle.at(place));
    EXPECT_LT(highest, size);
    EXPECT_GT(highest, size - size / 100);
}

}  // namespace
}  // namespace diradez::numbers
