// How far the grammar of the integer conversion has read a text: the state that
// ConversionScanner keeps between pieces, and that the grammar (rules/src/conversion_grammar.h)
// advances.
#pragma once

#include <cstdint>

namespace diradez::conversion {

enum class State : unsigned char {
    blanks,       // nothing but spaces so far
    sign,         // a + or - after the spaces
    leadingZero,  // a 0 right after the spaces: a decimal 0 or the start of 0x
    decimal,      // one or more decimal digits, within range so far
    hexPrefix,    // $, x, X, 0x or 0X
    hex,          // one or more hexadecimal digits, at most eight significant so far
    rejected,     // nothing that follows can make it convert
};

// Sixteen bytes, so that it travels in two registers.
struct Progress {
    std::int64_t magnitude = 0;  // the decimal magnitude, or the hexadecimal bit pattern, so far
    State state = State::blanks;
    bool negative = false;
    unsigned char significantHexDigits = 0;
};

}  // namespace diradez::conversion
