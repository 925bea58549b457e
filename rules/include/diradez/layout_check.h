// Judging texts against the identity number layouts by the million, as a file checker does:
// the judgements of judgeLayout, worked out inline from tables made once.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "diradez/layout.h"
#include "diradez/region.h"

namespace diradez {

class LayoutChecker {
public:
    explicit LayoutChecker(LayoutSet accepted = kAllLayouts);

    LayoutJudgement judge(std::string_view text) const {
        constexpr std::uint64_t kZeros = 0x3030303030303030u;
        constexpr std::uint64_t kHighBits = 0x8080808080808080u;
        constexpr std::uint64_t kAboveNine = 0x7676767676767676u;  // lifts 10 and more into the high bit
        constexpr std::uint64_t kEvenBytes = 0x00FF00FF00FF00FFu;
        if (text.size() != 10) return {std::nullopt, LayoutFault::length};
        const unsigned region = regionSlotOf(text[0]);
        if (region >= letterSums_.size()) return {std::nullopt, LayoutFault::regionLetter};
        const Second second = seconds_[static_cast<unsigned char>(text[1])];
        // Positions 3 to 10 as the eight bytes of one word; a byte below '0' borrows and sets its
        // high bit, one above '9' sets it when lifted.
        std::uint64_t word;
        std::memcpy(&word, text.data() + 2, sizeof word);
        if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
        word -= kZeros;
        const bool digits = ((word | (word + kAboveNine)) & kHighBits) == 0;
        const std::optional<Layout> layout =
            second.layout != kNone && digits ? std::optional<Layout>(static_cast<Layout>(second.layout)) : std::nullopt;
        if (second.layout == kNone || !second.accepted) return {layout, LayoutFault::secondCharacter};
        if (!digits) return {std::nullopt, LayoutFault::nonDigit};
        // Positions 3, 5, 7, 9 and 4, 6, 8, 10 spread into 16-bit lanes; one multiplication each
        // gathers their weighted sum in the top lane: 7, 5, 3, 1 and 6, 4, 2, 1. With the check
        // digit at weight 1 the whole sum is a multiple of ten exactly when the number is valid.
        const std::uint64_t even = word & kEvenBytes;
        const std::uint64_t odd = (word >> 8) & kEvenBytes;
        const auto sum = static_cast<std::uint32_t>((even * 0x0007000500030001u) >> 48) +
                         static_cast<std::uint32_t>((odd * 0x0006000400020001u) >> 48) + letterSums_[region] +
                         second.weighted;
        return {layout, sum % 10 == 0 ? LayoutFault::none : LayoutFault::checkDigit};
    }

private:
    static constexpr unsigned char kNone = 0xFF;

    // What a byte in position 2 tells.
    struct Second {
        unsigned char layout = kNone;  // the layout it belongs to, or kNone
        bool accepted = false;         // whether that layout was asked for
        unsigned char weighted = 0;    // its value times its weight, 8
    };

    std::array<std::uint32_t, kRegionCount> letterSums_{};  // tens + 9 x units, by list index
    std::array<Second, 256> seconds_{};
};

}  // namespace diradez
