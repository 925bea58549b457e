// Whether text converts with toInt32, told a piece at a time, for text too long to keep whole
// (a line of megabytes in a checked file).
#pragma once

#include <cstdint>
#include <string_view>

namespace diradez {

class ConversionScanner {
public:
    // Reads the next piece of the text.
    void feed(std::string_view piece);

    // True when the whole text fed so far is what toInt32 accepts.
    bool converts() const;

private:
    enum class State {
        blanks,       // nothing but spaces so far
        sign,         // a + or - after the spaces
        leadingZero,  // a 0 right after the spaces: a decimal 0 or the start of 0x
        decimal,      // one or more decimal digits, within range so far
        hexPrefix,    // $, x, X, 0x or 0X
        hex,          // one or more hexadecimal digits, at most eight significant so far
        rejected,     // nothing that follows can make it convert
    };

    void step(char c);

    State state_ = State::blanks;
    bool negative_ = false;
    std::int64_t magnitude_ = 0;
    int significantHexDigits_ = 0;
};

}  // namespace diradez
