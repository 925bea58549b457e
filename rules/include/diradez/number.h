// The layout of an identity number and its weighted check digit.
//
// A number is ten characters: a region letter, a sex digit (position 2), seven serial digits
// (positions 3 to 9) and a check digit (position 10).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "diradez/region.h"

namespace diradez {

// The digits at positions 2 to 9, in order.
using BodyDigits = std::array<std::int32_t, 8>;

// tens x 1 + units x 9 + p2 x 8 + p3 x 7 + ... + p9 x 1. Any values may be given, negative
// ones too; a sum outside the signed 32-bit range throws std::invalid_argument.
[[nodiscard]] std::int32_t weightedSum(RegionCode code, const BodyDigits& digits);

// The check digit that completes a sum: 0 when the sum is a multiple of ten, else
// 10 - (sum mod 10). The remainder takes the sum's sign, so a negative sum gives 11 to 19.
[[nodiscard]] std::int32_t checkDigitForSum(std::int32_t sum);

// The check digit of a number with this region code and these digits at positions 2 to 9.
[[nodiscard]] inline std::int32_t checkDigit(RegionCode code, const BodyDigits& digits) {
    return checkDigitForSum(weightedSum(code, digits));
}

// The number's text: the letter, then each digit in decimal. A letter of code 0 (no region
// chosen yet) adds no character, so the text is then nine characters long. A digit or check
// digit outside 0 to 9 throws std::invalid_argument.
[[nodiscard]] std::string numberText(char letter, const BodyDigits& digits, std::int32_t check);

}  // namespace diradez
