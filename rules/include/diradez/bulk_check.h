// Checking text in bulk, as a file checker does: the verdicts of checkNumber without its
// exception, with the common case of a letter and nine digits worked out inline.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "diradez/check.h"

namespace diradez {

class BulkChecker {
public:
    BulkChecker();

    // checkNumber's verdict, or nothing where checkNumber throws; the conversion error for that
    // is ConversionError(restAfterLetter(text)).
    std::optional<Verdict> check(std::string_view text) const {
        if (text.size() == 10) {
            if (const auto verdict = shapedVerdict(text.data())) return verdict;
        }
        return checkOther(text);
    }

private:
    // The verdict of a letter a-z or A-Z and nine decimal digits; nothing for other text.
    std::optional<Verdict> shapedVerdict(const char* text) const {
        const unsigned letter = static_cast<unsigned char>(text[0] | 0x20) - unsigned{'a'};
        if (letter >= letterSums_.size()) return std::nullopt;
        std::uint32_t digits[9];
        std::uint32_t outOfRange = 0;
        for (int i = 0; i < 9; ++i) {
            digits[i] = static_cast<std::uint32_t>(static_cast<unsigned char>(text[i + 1])) - unsigned{'0'};
            outOfRange |= digits[i] > 9 ? 1u : 0u;
        }
        if (outOfRange != 0) return std::nullopt;
        // The number is correct when the check digit completes the sum to a multiple of ten.
        const std::uint32_t sum = letterSums_[letter] + 8 * digits[0] + 7 * digits[1] + 6 * digits[2] +
                                  5 * digits[3] + 4 * digits[4] + 3 * digits[5] + 2 * digits[6] + digits[7] +
                                  digits[8];
        return sum % 10 == 0 ? Verdict::correct : Verdict::wrong;
    }

    std::optional<Verdict> checkOther(std::string_view text) const;

    // tens + 9 x units of each region, by letter.
    std::array<std::uint32_t, 26> letterSums_{};
};

}  // namespace diradez
