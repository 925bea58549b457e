// Making batch numbers by the million: the numbers drawBatchNumber makes, drawn from a
// DrawStream and written straight into the caller's buffer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "diradez/draw_stream.h"
#include "diradez/generate.h"

namespace diradez {

// Positions 3 to 9 of a number, as digits 0 to 9.
using SerialDigits = std::array<std::uint32_t, 7>;

// The seven ranged draws of 10 that drawBatchNumber makes for one number.
[[nodiscard]] inline SerialDigits drawSerialDigits(DrawStream& stream) {
    const std::array<std::uint32_t, 7> draws = stream.longDraws<7>();
    SerialDigits digits;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        digits[i] = draws[i] % 10u;
    }
    return digits;
}

// The serial digits read as one decimal number, 0 to 9999999.
[[nodiscard]] inline std::uint32_t serialIndex(const SerialDigits& digits) {
    std::uint32_t index = 0;
    for (std::uint32_t digit : digits) {
        index = index * 10 + digit;
    }
    return index;
}

inline constexpr std::size_t kMaxNumberLength = 10;

// Writes the seven serial digits and the check digit that completes `sum`, the weighted sum of
// the positions before them; returns 8. Each digit must be 0 to 9, as the draws above make
// them: this is the inner step of loops over millions of numbers, so it does not check.
inline std::size_t writeSerialAndCheckDigit(char* out, std::uint32_t sum, const SerialDigits& digits) {
    std::uint32_t weight = 7;
    std::size_t length = 0;
    for (std::uint32_t digit : digits) {
        sum += weight-- * digit;
        out[length++] = static_cast<char>('0' + digit);
    }
    const std::uint32_t remainder = sum % 10;
    out[length++] = static_cast<char>('0' + (remainder == 0 ? 0 : 10 - remainder));
    return length;
}

// Writes the number of this state and serial (as numberText would: no letter when its code
// is 0) to out, which has room for kMaxNumberLength characters; returns how many it wrote.
// The state must be one that checkGeneratorState accepts and the digits 0 to 9: called once a
// number, it does not check them; check the state once before the loop.
inline std::size_t writeNumber(char* out, const GeneratorState& state, const SerialDigits& digits) {
    std::size_t length = 0;
    if (state.letter != '\0') out[length++] = state.letter;
    const auto sex = static_cast<std::uint32_t>(state.sex);
    const std::uint32_t sum = static_cast<std::uint32_t>(state.code.tens + 9 * state.code.units) + 8 * sex;
    out[length++] = static_cast<char>('0' + sex);
    return length + writeSerialAndCheckDigit(out + length, sum, digits);
}

}  // namespace diradez
