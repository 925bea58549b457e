// Checking text in bulk, as a file checker does: the verdicts of checkNumber without its
// exception, with the common case of a letter and nine digits worked out inline.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "diradez/check.h"
#include "diradez/digit_word.h"
#include "diradez/region.h"

namespace diradez {

// checkNumber's verdict, or that it would throw: the rest after the letter is no integer, and
// the message is conversionMessage(restAfterLetter(text)). One byte, so that it travels in a
// register where an optional verdict would not.
enum class Outcome : unsigned char { correct, wrong, conversionFailed };

class BulkChecker {
public:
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
        const unsigned region = regionSlotOf(text[0]);
        const unsigned last = static_cast<unsigned char>(text[9]) - unsigned{'0'};
        const DigitWord digits(text + 1);
        if (region >= letterSums_.size() || last > 9 || !digits.allDigits()) return Outcome::conversionFailed;
        // The number is correct when the check digit completes the sum to a multiple of ten.
        const std::uint32_t sum = digits.weightedSum<DigitWeights{8, 7, 6, 5, 4, 3, 2, 1}>() + letterSums_[region] + last;
        return sum % 10 == 0 ? Outcome::correct : Outcome::wrong;
    }

    Outcome checkOther(std::string_view text) const;

    std::array<std::uint32_t, kRegionCount> letterSums_ = regionLetterSums();
};

}  // namespace diradez
