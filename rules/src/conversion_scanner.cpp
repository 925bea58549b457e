#include "diradez/conversion_scanner.h"

namespace diradez {
namespace {

bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexDigitValue(char c) {
    if (isDecimalDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void ConversionScanner::feed(std::string_view piece) {
    for (char c : piece) {
        if (state_ == State::rejected) return;
        step(c);
    }
}

void ConversionScanner::step(char c) {
    switch (state_) {
        case State::blanks:
            if (c == ' ') return;
            if (c == '+' || c == '-') {
                negative_ = c == '-';
                state_ = State::sign;
            } else if (c == '$' || c == 'x' || c == 'X') {
                state_ = State::hexPrefix;
            } else if (c == '0') {
                state_ = State::leadingZero;
            } else if (isDecimalDigit(c)) {
                magnitude_ = c - '0';
                state_ = State::decimal;
            } else {
                state_ = State::rejected;
            }
            return;
        case State::leadingZero:
            if (c == 'x' || c == 'X') {
                state_ = State::hexPrefix;
                return;
            }
            state_ = State::decimal;
            [[fallthrough]];
        case State::sign:
        case State::decimal: {
            if (!isDecimalDigit(c)) {
                state_ = State::rejected;
                return;
            }
            const std::int64_t limit = negative_ ? std::int64_t{2147483648} : std::int64_t{2147483647};
            magnitude_ = magnitude_ * 10 + (c - '0');
            state_ = magnitude_ > limit ? State::rejected : State::decimal;
            return;
        }
        case State::hexPrefix:
        case State::hex: {
            const int digit = hexDigitValue(c);
            if (digit < 0) {
                state_ = State::rejected;
                return;
            }
            if (significantHexDigits_ > 0 || digit != 0) ++significantHexDigits_;
            state_ = significantHexDigits_ > 8 ? State::rejected : State::hex;
            return;
        }
        case State::rejected:
            return;
    }
}

bool ConversionScanner::converts() const {
    return state_ == State::leadingZero || state_ == State::decimal || state_ == State::hex;
}

}  // namespace diradez
