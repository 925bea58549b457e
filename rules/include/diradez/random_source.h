// The pseudo-random source behind generation: two linear congruential draws that advance the
// same pair of 32-bit words, so a given seed always yields the same numbers.
#pragma once

#include <cstdint>

namespace diradez {

class RandomSource {
public:
    // Restarts both draws from this seed.
    void seed(std::uint32_t value) {
        low_ = value;
        high_ = 0;
    }

    // 0 to 32767: low = low x 22695477 + 1, then bits 16 to 30 of low.
    std::uint32_t shortDraw() {
        low_ = low_ * 22695477u + 1u;
        return (low_ >> 16) & 0x7FFFu;
    }

    // 0 to 2^31 - 1: the pair as one 64-bit number X = X x (346 x 2^32 + 20021) + 1, then
    // bits 32 to 62 of X.
    std::uint32_t longDraw() {
        constexpr std::uint64_t kMultiplier = (std::uint64_t{346} << 32) + 20021u;
        const std::uint64_t x = ((std::uint64_t{high_} << 32) | low_) * kMultiplier + 1u;
        low_ = static_cast<std::uint32_t>(x);
        high_ = static_cast<std::uint32_t>(x >> 32);
        return high_ & 0x7FFFFFFFu;
    }

    // 0 to n - 1 from the long draw; 0, with no draw, when n is 0.
    std::uint32_t random(std::uint32_t n) { return n == 0 ? 0 : longDraw() % n; }

private:
    std::uint32_t low_ = 0;
    std::uint32_t high_ = 0;
};

}  // namespace diradez
