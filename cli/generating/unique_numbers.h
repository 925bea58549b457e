// The numbers already written by generate --unique: one bit per serial for each region and sex
// that has come up, 10^7 bits (1.25 MB) each, made when first needed.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "diradez/region.h"

namespace diradez::cli {

class UniqueNumbers {
public:
    // Serials 0 to 9999999: the seven digits between the sex digit and the check digit, which
    // together with the region and sex fix the number.
    static constexpr std::uint32_t kSerialCount = 10'000'000;

    // Marks the number; false when it was marked already.
    bool insert(int regionIndex, int sex, std::uint32_t serial) {
        std::vector<std::uint64_t>& bits = seen_[static_cast<std::size_t>(regionIndex * 2 + sex - 1)];
        if (bits.empty()) bits.resize((kSerialCount + 63) / 64);
        std::uint64_t& word = bits[serial / 64];
        const std::uint64_t bit = std::uint64_t{1} << (serial % 64);
        if ((word & bit) != 0) return false;
        word |= bit;
        return true;
    }

private:
    std::array<std::vector<std::uint64_t>, kRegionCount * 2> seen_;
};

}  // namespace diradez::cli
