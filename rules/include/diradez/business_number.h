// The Unified Business Number: eight decimal digits. Each digit is multiplied by its weight
// (1, 2, 1, 2, 1, 2, 4, 1) and each product adds the sum of its own digits (7 x 4 = 28 adds 10).
// Under the current rule (since 2023-04-01) the number is correct when that sum is divisible
// by 5, or, when the seventh digit is 7, when the sum plus 1 is: the 10 of 28 may count as 1.
// The legacy rule, for data judged before that date, is the same with 10; every number correct
// under it is correct under the current rule.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "diradez/byte_order.h"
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

namespace detail {

inline constexpr std::uint64_t kBusinessZeros = 0x3030303030303030u;

// Eight bytes less '0' each are all digits: a byte below '0' borrows into its high bit, one
// above '9' reaches it when lifted.
inline bool eightDigits(std::uint64_t digits) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    constexpr std::uint64_t kAboveNine = 0x7676767676767676u;
    return ((digits | (digits + kAboveNine)) & kHighBits) == 0;
}

// The weighted sum of eight digits, a byte each, worked out a word at a time: every digit once,
// those of weight 2 once more less 9 when the product has two digits, and the seventh its
// fourfold's sum instead.
inline unsigned businessWeightedSum(std::uint64_t digits) {
    constexpr std::uint64_t kBytes = 0x0101010101010101u;         // multiplying by it adds the bytes
    constexpr std::uint64_t kWeightTwo = 0x0000FF00FF00FF00u;     // the second, fourth and sixth digits
    constexpr std::uint64_t kFiveAndAbove = 0x00007B007B007B00u;  // lifts 5 and more into the high bit
    const std::uint64_t twice = digits & kWeightTwo;
    const std::uint64_t carries = ((twice + kFiveAndAbove) >> 7) & kWeightTwo & kBytes;
    const auto seventh = static_cast<unsigned>(digits >> 48) & 0xFFu;
    const auto sum =
        static_cast<unsigned>(((digits + twice) * kBytes) >> 56) - 9 * static_cast<unsigned>((carries * kBytes) >> 56);
    return sum - seventh + kBusinessContributions[6][seventh];
}

// The judgement of eight digits by the rule, whether the seventh is 7, and their weighted sum.
constexpr CodeJudgement judgeBusinessSum(BusinessRule rule, bool seventhIsSeven, unsigned sum) {
    const unsigned remainder = sum % 10;
    const bool byFive = remainder % 5 == 0;
    const bool current = byFive || (seventhIsSeven && remainder % 5 == 4);
    const bool legacy = remainder == 0 || (seventhIsSeven && remainder == 9);
    if (rule == BusinessRule::legacy ? !legacy : !current) return {CodeFault::checksum, {}, {}};
    return {CodeFault::none, legacy ? BusinessRules::currentAndLegacy : BusinessRules::current, !byFive};
}

// The highest weighted sum, of 99999979: 7 x 4 = 28 adds 10.
inline constexpr unsigned kHighestBusinessSum = 7 * 9 + 10;

// Every such judgement worked out before, so that judging digits takes no branch and no
// division: by the rule (current, legacy), whether the seventh digit is 7, and the sum.
inline constexpr auto kBusinessJudgements = [] {
    std::array<std::array<std::array<CodeJudgement, kHighestBusinessSum + 1>, 2>, 2> table{};
    for (unsigned sum = 0; sum <= kHighestBusinessSum; ++sum) {
        for (unsigned seven = 0; seven < 2; ++seven) {
            table[0][seven][sum] = judgeBusinessSum(BusinessRule::current, seven == 1, sum);
            table[1][seven][sum] = judgeBusinessSum(BusinessRule::legacy, seven == 1, sum);
        }
    }
    return table;
}();

inline CodeJudgement judgeBusinessDigits(std::uint64_t digits, BusinessRule rule) {
    const bool seventhIsSeven = ((digits >> 48) & 0xFFu) == 7;
    return kBusinessJudgements[rule == BusinessRule::legacy][seventhIsSeven][businessWeightedSum(digits)];
}

// A text that is not eight ASCII digits: wrong for its length or for a non-digit.
[[nodiscard]] CodeJudgement judgeBusinessCharacters(std::string_view text);

}  // namespace detail

// Judges any text as a business number under the rule. Its characters are counted as UTF-8 (a
// byte that starts no well-formed character counts as one), so eight characters with a
// full-width digit are wrong for a non-digit, not for their length. Throws nothing.
[[nodiscard]] inline CodeJudgement judgeBusinessNumber(std::string_view text,
                                                                 BusinessRule rule = BusinessRule::current) {
    if (text.size() == kBusinessNumberLength) {
        const std::uint64_t digits = loadLittleEndian64(text.data()) - detail::kBusinessZeros;
        if (detail::eightDigits(digits)) return detail::judgeBusinessDigits(digits, rule);
    }
    return detail::judgeBusinessCharacters(text);
}

}  // namespace diradez
