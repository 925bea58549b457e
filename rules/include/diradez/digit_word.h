// Eight digits of a number worked on as the eight bytes of one word: whether they are all
// decimal digits, and their weighted sum. The checkers of every row that ends in the check digit
// of the region letter's code and the digits before it share it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "diradez/byte_order.h"
#include "diradez/region.h"

namespace diradez {

// The weight of each of the eight bytes, first byte first.
using DigitWeights = std::array<std::uint16_t, 8>;

class DigitWord {
public:
    // The eight bytes from `bytes` on, any values.
    explicit DigitWord(const char* bytes) : values_(loadLittleEndian64(bytes) - kZeros) {}

    // Whether all eight bytes are '0' to '9': a byte below '0' borrows and sets its high bit,
    // one above '9' sets it when lifted.
    [[nodiscard]] bool allDigits() const {
        constexpr std::uint64_t kHighBits = 0x8080808080808080u;
        constexpr std::uint64_t kAboveNine = 0x7676767676767676u;  // lifts 10 and more into the high bit
        return ((values_ | (values_ + kAboveNine)) & kHighBits) == 0;
    }

    // The sum of the digits times their weights; only when allDigits(). Bytes 0, 2, 4, 6 and 1,
    // 3, 5, 7 spread into 16-bit lanes; one multiplication each gathers their weighted sum in the
    // top lane.
    template <DigitWeights kWeights>
    [[nodiscard]] std::uint32_t weightedSum() const {
        constexpr std::uint64_t kEvenBytes = 0x00FF00FF00FF00FFu;
        constexpr std::uint64_t kEven = lanes(kWeights[0], kWeights[2], kWeights[4], kWeights[6]);
        constexpr std::uint64_t kOdd = lanes(kWeights[1], kWeights[3], kWeights[5], kWeights[7]);
        const std::uint64_t even = values_ & kEvenBytes;
        const std::uint64_t odd = (values_ >> 8) & kEvenBytes;
        return static_cast<std::uint32_t>((even * kEven) >> 48) + static_cast<std::uint32_t>((odd * kOdd) >> 48);
    }

private:
    static constexpr std::uint64_t kZeros = 0x3030303030303030u;

    // The multiplier that brings the lanes of bytes a, b, c, d (low lane first) to the top lane
    // times their weights: the first byte's weight goes in the top lane, the last's in the low.
    static constexpr std::uint64_t lanes(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d) {
        return a << 48 | b << 32 | c << 16 | d;
    }

    std::uint64_t values_;
};

// The region letter's part of the weighted sum, tens + 9 x units of its code, by list index.
[[nodiscard]] inline std::array<std::uint32_t, kRegionCount> regionLetterSums() {
    std::array<std::uint32_t, kRegionCount> sums{};
    for (std::size_t index = 0; index < sums.size(); ++index) {
        const RegionCode code = regionTable()[index].code;
        sums[index] = static_cast<std::uint32_t>(code.tens + 9 * code.units);
    }
    return sums;
}

}  // namespace diradez
