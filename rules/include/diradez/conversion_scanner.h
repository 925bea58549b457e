// The grammar of the integer conversion, read a character at a time: toInt32 runs it over a
// whole text, and a checked file's reader feeds it the pieces of a line too long to keep whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace diradez {

class ConversionScanner {
public:
    // Reads the next piece of the text.
    void feed(std::string_view piece);

    // True when the whole text fed so far is what toInt32 accepts.
    bool converts() const;

    // The value of the text fed so far, or nothing when it does not convert.
    std::optional<std::int32_t> value() const;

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

private:
    Progress progress_;
};

}  // namespace diradez
