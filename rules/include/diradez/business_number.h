// The Unified Business Number: eight decimal digits. Each digit is multiplied by its weight
// (1, 2, 1, 2, 1, 2, 4, 1) and each product adds the sum of its own digits (7 x 4 = 28 adds 10).
// Under the current rule (since 2023-04-01) the number is correct when that sum is divisible
// by 5, or, when the seventh digit is 7, when the sum plus 1 is: 28 may count as 1 or as 0.
// The legacy rule, for data judged before that date, is the same with 10; every number correct
// under it is correct under the current rule.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "diradez/code_fault.h"

namespace diradez {

enum class BusinessRule : unsigned char { current, legacy };

inline constexpr std::size_t kBusinessNumberLength = 8;

// The divisor of the rule's sum: 5, or 10 for legacy. A value outside BusinessRule throws
// std::invalid_argument.
[[nodiscard]] unsigned businessModulus(BusinessRule rule);

namespace detail {

constexpr std::array<std::array<std::uint8_t, 10>, kBusinessNumberLength> makeBusinessContributions() {
    constexpr unsigned kWeights[kBusinessNumberLength] = {1, 2, 1, 2, 1, 2, 4, 1};
    std::array<std::array<std::uint8_t, 10>, kBusinessNumberLength> table{};
    for (std::size_t position = 0; position < kBusinessNumberLength; ++position) {
        for (unsigned digit = 0; digit < 10; ++digit) {
            const unsigned product = digit * kWeights[position];
            table[position][digit] = static_cast<std::uint8_t>(product / 10 + product % 10);
        }
    }
    return table;
}

}  // namespace detail

// What a digit (0 to 9) in a position (0 to 7) adds to the sum: the digits of its weighted
// product, added.
inline constexpr std::array<std::array<std::uint8_t, 10>, kBusinessNumberLength> kBusinessContributions =
    detail::makeBusinessContributions();

// Which rules a correct number passes; legacy alone is impossible.
enum class BusinessRules : unsigned char { current, currentAndLegacy };

// "current" or "current and legacy". A value outside BusinessRules throws std::invalid_argument.
[[nodiscard]] std::string_view businessRulesName(BusinessRules rules);

struct BusinessNumberJudgement {
    CodeFault fault = CodeFault::none;  // length, non-digit or checksum
    // For a number correct under the rule asked for: the rules it passes, and whether it passes
    // only through the seventh-digit case (the same answer under both rules); else nothing.
    std::optional<BusinessRules> rules;
    std::optional<bool> seventhDigitCase;

    [[nodiscard]] bool valid() const { return fault == CodeFault::none; }
};

// Judges any text as a business number under the rule. Its characters are counted as UTF-8 (a
// byte that starts no well-formed character counts as one), so eight characters with a
// full-width digit are wrong for a non-digit, not for their length. Throws nothing.
[[nodiscard]] BusinessNumberJudgement judgeBusinessNumber(std::string_view text,
                                                          BusinessRule rule = BusinessRule::current);

}  // namespace diradez
