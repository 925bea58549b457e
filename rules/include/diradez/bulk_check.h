// Checking text in bulk, as a file checker does: the verdicts of checkNumber without its
// exception, with the common case of a letter and nine digits worked out inline.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "diradez/byte_order.h"
#include "diradez/check.h"
#include "diradez/region.h"

namespace diradez {

// checkNumber's verdict, or that it would throw: the rest after the letter is no integer, and
// the message is conversionMessage(restAfterLetter(text)). One byte, so that it travels in a
// register where an optional verdict would not.
enum class Outcome : unsigned char { correct, wrong, conversionFailed };

class BulkChecker {
public:
    BulkChecker();

    // Any text may be checked.
    [[nodiscard]] Outcome check(std::string_view text) const {
        if (text.size() == 10) {
            const Outcome outcome = shapedOutcome(text.data());
            if (outcome != Outcome::conversionFailed) return outcome;
        }
        return checkOther(text);
    }

private:
    // The verdict of a letter a-z or A-Z and nine decimal digits; conversionFailed stands for
    // "not of that shape" here. Positions 2 to 9 are worked on as the eight bytes of one word.
    Outcome shapedOutcome(const char* text) const {
        constexpr std::uint64_t kZeros = 0x3030303030303030u;
        constexpr std::uint64_t kHighBits = 0x8080808080808080u;
        constexpr std::uint64_t kAboveNine = 0x7676767676767676u;  // lifts 10 and more into the high bit
        constexpr std::uint64_t kEvenBytes = 0x00FF00FF00FF00FFu;
        const unsigned region = regionSlotOf(text[0]);
        const unsigned last = static_cast<unsigned char>(text[9]) - unsigned{'0'};
        const std::uint64_t word = loadLittleEndian64(text + 1) - kZeros;
        // A byte below '0' borrows and sets its high bit; one above '9' sets it when lifted.
        if (region >= letterSums_.size() || last > 9 || ((word | (word + kAboveNine)) & kHighBits) != 0) {
            return Outcome::conversionFailed;
        }
        // Positions 2, 4, 6, 8 and 3, 5, 7, 9 spread into 16-bit lanes; one multiplication each
        // gathers their weighted sum in the top lane: 8, 6, 4, 2 and 7, 5, 3, 1.
        const std::uint64_t even = word & kEvenBytes;
        const std::uint64_t odd = (word >> 8) & kEvenBytes;
        const auto sum = static_cast<std::uint32_t>((even * 0x0008000600040002u) >> 48) +
                         static_cast<std::uint32_t>((odd * 0x0007000500030001u) >> 48) + letterSums_[region] + last;
        // The number is correct when the check digit completes the sum to a multiple of ten.
        return sum % 10 == 0 ? Outcome::correct : Outcome::wrong;
    }

    Outcome checkOther(std::string_view text) const;

    // tens + 9 x units of each region, by list index.
    std::array<std::uint32_t, kRegionCount> letterSums_{};
};

}  // namespace diradez
