// The grammar of the integer conversion, defined once: the streaming ConversionScanner and
// toInt32 both run it over a Progress of their own. Inline, so that a whole-text conversion
// keeps its progress in registers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "diradez/conversion_progress.h"

namespace diradez::conversion {

inline bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of each byte as a hexadecimal digit of either case, or -1.
constexpr std::array<signed char, 256> kHexDigitValues = [] {
    std::array<signed char, 256> values{};
    values.fill(-1);
    for (int i = 0; i < 10; ++i)
        values['0' + i] = static_cast<signed char>(i);
    for (int i = 0; i < 6; ++i) {
        values['a' + i] = static_cast<signed char>(10 + i);
        values['A' + i] = static_cast<signed char>(10 + i);
    }
    return values;
}();

inline int hexDigitValue(char c) {
    return kHexDigitValues[static_cast<unsigned char>(c)];
}

// The largest decimal magnitude of each sign, and the most significant digits a hexadecimal
// pattern of 32 bits can have.
constexpr std::int64_t kMaxPositive = 2147483647;
constexpr std::int64_t kMaxNegative = 2147483648;
constexpr int kMaxHexDigits = 8;

// Decimal digits from `at` on, while the magnitude stays within the limit of its sign; returns
// where it stopped.
inline const char* readDecimal(Progress& p, const char* at, const char* end) {
    const std::int64_t limit = p.negative ? kMaxNegative : kMaxPositive;
    for (; at != end && isDecimalDigit(*at); ++at) {
        p.magnitude = p.magnitude * 10 + (*at - '0');
        if (p.magnitude > limit) {
            p.state = State::rejected;
            return at;
        }
        p.state = State::decimal;
    }
    return at;
}

// Hexadecimal digits from `at` on, while at most eight are significant; returns where it stopped.
inline const char* readHex(Progress& p, const char* at, const char* end) {
    for (; at != end; ++at) {
        const int digit = hexDigitValue(*at);
        if (digit < 0) return at;
        if (p.significantHexDigits > 0 || digit != 0) ++p.significantHexDigits;
        if (p.significantHexDigits > kMaxHexDigits) {
            p.state = State::rejected;
            return at;
        }
        p.magnitude = (p.magnitude << 4) | digit;
        p.state = State::hex;
    }
    return at;
}

// What the character after the blanks starts.
inline State startOf(Progress& p, char c) {
    if (c == '+' || c == '-') {
        p.negative = c == '-';
        return State::sign;
    }
    if (c == '$' || c == 'x' || c == 'X') return State::hexPrefix;
    if (c == '0') return State::leadingZero;
    if (isDecimalDigit(c)) {
        p.magnitude = c - '0';
        return State::decimal;
    }
    return State::rejected;
}

// The progress after the piece. The states repeat only in runs of blanks and of digits; each
// run is read in a loop of its own. The progress travels by value, so it stays in registers.
inline Progress advance(Progress p, std::string_view piece) {
    const char* at = piece.data();
    const char* const end = at + piece.size();
    while (at != end && p.state != State::rejected) {
        switch (p.state) {
            case State::blanks:
                while (at != end && *at == ' ')
                    ++at;
                if (at != end) p.state = startOf(p, *at++);
                break;
            case State::leadingZero:
                if (*at == 'x' || *at == 'X') {
                    p.state = State::hexPrefix;
                    ++at;
                    break;
                }
                [[fallthrough]];
            case State::sign:
            case State::decimal:
                at = readDecimal(p, at, end);
                if (at != end && p.state != State::rejected) p.state = State::rejected;  // not a digit
                break;
            case State::hexPrefix:
            case State::hex:
                at = readHex(p, at, end);
                if (at != end) p.state = State::rejected;
                break;
            case State::rejected:
                break;
        }
    }
    return p;
}

inline bool accepts(const Progress& p) {
    return p.state == State::leadingZero || p.state == State::decimal || p.state == State::hex;
}

inline std::optional<std::int32_t> valueOf(const Progress& p) {
    if (!accepts(p)) return std::nullopt;
    // Eight hexadecimal digits are a 32-bit two's-complement pattern.
    if (p.state == State::hex) return static_cast<std::int32_t>(static_cast<std::uint32_t>(p.magnitude));
    return static_cast<std::int32_t>(p.negative ? -p.magnitude : p.magnitude);
}

}  // namespace diradez::conversion
