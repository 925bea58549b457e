// Making business numbers (see business_number.h) uniformly over every number a rule accepts,
// reproducibly from a seeded RandomSource or DrawStream, with no draw thrown away.
//
// Any six first digits have the same count of completions, the seventh and eighth digits that
// make a correct number: a seventh digit other than 7 leaves 2 last digits under the current
// rule, and 7 leaves 4 (the sum or the sum plus 1 divisible by 5): 9 x 2 + 4 = 22. Under the
// legacy rule, 9 x 1 + 2 = 11. So six ranged draws of 10 and one of the completions pick every
// correct number equally often (the seventh digit is 7 in 4 of 22, or 2 of 11).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "diradez/business_number.h"
#include "diradez/random_source.h"

namespace diradez {

// The completions of any six first digits: 22, or 11 for legacy. A value outside BusinessRule
// throws std::invalid_argument.
[[nodiscard]] inline std::uint32_t businessCompletions(BusinessRule rule) {
    return 110 / businessModulus(rule);
}

// How many numbers the rule accepts: 22 million, or 11 million for legacy.
[[nodiscard]] inline std::uint64_t businessNumberCount(BusinessRule rule) {
    return std::uint64_t{1'000'000} * businessCompletions(rule);
}

namespace detail {

// businessCompletions without its check of the rule, for loops by the million.
constexpr std::uint32_t completionsOf(BusinessRule rule) {
    return rule == BusinessRule::legacy ? 11 : 22;
}

}  // namespace detail

// The draws of one number, always this many: six digits, then the completion.
inline constexpr std::uint64_t kBusinessNumberDraws = 7;

// One number as drawn: its first six digits and which of their completions.
struct BusinessDraw {
    std::array<std::uint32_t, 6> digits{};  // 0 to 9
    std::uint32_t completion = 0;           // below businessCompletions(rule)
};

template <typename Source>
[[nodiscard]] BusinessDraw drawBusiness(Source& source, std::uint32_t completions) {
    BusinessDraw draw;
    for (std::uint32_t& digit : draw.digits)
        digit = source.random(10);
    draw.completion = source.random(completions);
    return draw;
}

namespace detail {

// What a completion fixes: the seventh digit, whether the sum or the sum plus 1 is to be
// divisible, and what the last digit adds to the least one that makes it so (0 or 5 under the
// current rule).
struct BusinessCompletion {
    std::uint8_t seventh;
    std::uint8_t plusOne;
    std::uint8_t lastAbove;
};

// A rule's completions, seventh digit first: with a modulus of 5, 0 and 1 have 0 as the seventh
// digit, ..., 16 and 17 have 9, and 18 to 21 have 7; with 10, 0 to 8 are the other digits and
// 9 and 10 are 7. Within a seventh digit, the case, then the last digit's place.
constexpr std::array<BusinessCompletion, 22> makeBusinessCompletions(unsigned modulus) {
    std::array<BusinessCompletion, 22> completions{};
    const unsigned perRemainder = 10 / modulus;  // last digits that leave one remainder: 2 or 1
    std::size_t at = 0;
    for (unsigned seventh : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 8u, 9u, 7u}) {
        for (unsigned plusOne = 0; plusOne <= (seventh == 7 ? 1u : 0u); ++plusOne) {
            for (unsigned place = 0; place < perRemainder; ++place)
                completions[at++] = {static_cast<std::uint8_t>(seventh), static_cast<std::uint8_t>(plusOne),
                                     static_cast<std::uint8_t>(modulus * place)};
        }
    }
    return completions;
}

// The least last digit that makes a sum of the first seven digits (plus 1) divisible.
constexpr std::array<std::uint8_t, kHighestBusinessSum + 2> makeLeastLastDigits(unsigned modulus) {
    std::array<std::uint8_t, kHighestBusinessSum + 2> digits{};
    for (unsigned sum = 0; sum < digits.size(); ++sum)
        digits[sum] = static_cast<std::uint8_t>((modulus - sum % modulus) % modulus);
    return digits;
}

// By the rule: current, legacy.
inline constexpr std::array<std::array<BusinessCompletion, 22>, 2> kBusinessCompletions = {makeBusinessCompletions(5),
                                                                                           makeBusinessCompletions(10)};
inline constexpr std::array<std::array<std::uint8_t, kHighestBusinessSum + 2>, 2> kLeastLastDigits = {
    makeLeastLastDigits(5), makeLeastLastDigits(10)};

}  // namespace detail

// Writes the eight digits of the drawn number to out; returns 8. The draw's fields must be in
// their ranges for the rule, as drawBusiness makes them; nothing is checked, for loops by the
// million.
inline std::size_t writeBusinessNumber(char* out, const BusinessDraw& draw, BusinessRule rule) {
    const std::size_t legacy = rule == BusinessRule::legacy;
    const detail::BusinessCompletion completion = detail::kBusinessCompletions[legacy][draw.completion];
    unsigned sum = kBusinessContributions[6][completion.seventh] + completion.plusOne;
    for (std::size_t i = 0; i < draw.digits.size(); ++i) {
        out[i] = static_cast<char>('0' + draw.digits[i]);
        sum += kBusinessContributions[i][draw.digits[i]];
    }
    out[6] = static_cast<char>('0' + completion.seventh);
    out[7] = static_cast<char>('0' + detail::kLeastLastDigits[legacy][sum] + completion.lastAbove);
    return kBusinessNumberLength;
}

// Every number correct under the rule at a place of its own below businessNumberCount(rule):
// its first six digits, as a number, times the completions, plus its completion.
template <typename Source>
[[nodiscard]] std::uint64_t drawBusinessPlace(Source& source, BusinessRule rule) {
    const std::uint32_t completions = detail::completionsOf(rule);
    const BusinessDraw draw = drawBusiness(source, completions);
    std::uint64_t digits = 0;
    for (const std::uint32_t digit : draw.digits)
        digits = digits * 10 + digit;
    return digits * completions + draw.completion;
}

// Writes the number at a place below businessNumberCount(rule) to out; returns 8. Inline, so
// that a caller with a constant rule divides by a constant.
inline std::size_t writeBusinessNumberAt(std::uint64_t place, BusinessRule rule, char* out) {
    const std::uint32_t completions = detail::completionsOf(rule);
    BusinessDraw draw;
    draw.completion = static_cast<std::uint32_t>(place % completions);
    place /= completions;
    for (auto digit = draw.digits.rbegin(); digit != draw.digits.rend(); ++digit) {
        *digit = static_cast<std::uint32_t>(place % 10);
        place /= 10;
    }
    return writeBusinessNumber(out, draw, rule);
}

// One number correct under the rule, each of them equally likely, from kBusinessNumberDraws
// draws of the source. A value outside BusinessRule throws std::invalid_argument.
[[nodiscard]] std::string drawBusinessNumber(RandomSource& source, BusinessRule rule);

}  // namespace diradez
