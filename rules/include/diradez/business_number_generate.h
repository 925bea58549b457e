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

// Writes the eight digits of the drawn number to out; returns 8. The modulus is
// businessModulus(rule), and the draw's fields must be in their ranges, as drawBusiness makes
// them; nothing is checked, for loops by the million.
//
// Completions are numbered seventh digit first: with a modulus of 5, 0 and 1 have 0 as the
// seventh digit, ..., 16 and 17 have 9, and 18 to 21 have 7; with 10, 0 to 8 are the other
// digits and 9 and 10 are 7. Within a seventh digit, the case (the sum, or the sum plus 1,
// divisible), then the last digit's place among those of its remainder.
inline std::size_t writeBusinessNumber(char* out, const BusinessDraw& draw, unsigned modulus) {
    const std::uint32_t perResidue = 10 / modulus;  // last digits of one remainder: 2 or 1
    const std::uint32_t others = 9 * perResidue;    // completions whose seventh digit is not 7
    std::uint32_t seventh = 7;
    std::uint32_t plusOne = 0;
    std::uint32_t place = 0;
    if (draw.completion < others) {
        seventh = draw.completion / perResidue;
        if (seventh >= 7) ++seventh;
        place = draw.completion % perResidue;
    } else {
        plusOne = (draw.completion - others) / perResidue;
        place = (draw.completion - others) % perResidue;
    }
    unsigned sum = kBusinessContributions[6][seventh];
    for (std::size_t i = 0; i < draw.digits.size(); ++i) {
        out[i] = static_cast<char>('0' + draw.digits[i]);
        sum += kBusinessContributions[i][draw.digits[i]];
    }
    out[6] = static_cast<char>('0' + seventh);
    out[7] = static_cast<char>('0' + (modulus - (sum + plusOne) % modulus) % modulus + modulus * place);
    return kBusinessNumberLength;
}

// One number correct under the rule, each of them equally likely, from kBusinessNumberDraws
// draws of the source. A value outside BusinessRule throws std::invalid_argument.
[[nodiscard]] std::string drawBusinessNumber(RandomSource& source, BusinessRule rule);

}  // namespace diradez
