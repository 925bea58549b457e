#include "diradez/integer_conversion.h"

#include <optional>

namespace diradez {
namespace {

std::optional<unsigned> hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    return std::nullopt;
}

// digits: one or more hexadecimal digits and nothing else, at most eight of them significant.
std::optional<std::int32_t> parseHex(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (char c : digits) {
        const auto digit = hexDigitValue(c);
        if (!digit) return std::nullopt;
        if (value != 0 || *digit != 0) {
            if (++significant > 8) return std::nullopt;
        }
        value = (value << 4) | *digit;
    }
    return static_cast<std::int32_t>(value);
}

// text: an optional sign and one or more decimal digits, within the signed 32-bit range.
std::optional<std::int32_t> parseDecimal(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    const std::int64_t limit = negative ? std::int64_t{2147483648} : std::int64_t{2147483647};
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::optional<std::int32_t> parse(std::string_view text) {
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start);
    if (text.front() == '$' || text.front() == 'x' || text.front() == 'X') {
        return parseHex(text.substr(1));
    }
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        return parseHex(text.substr(2));
    }
    return parseDecimal(text);
}

}  // namespace

std::string conversionMessage(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 32);
    message.append("'").append(text).append("' is not a valid integer value");
    return message;
}

ConversionError::ConversionError(std::string_view text) : std::runtime_error(conversionMessage(text)), text_(text) {}

std::int32_t toInt32(std::string_view text) {
    if (const auto value = parse(text)) {
        return *value;
    }
    throw ConversionError(text);
}

std::optional<std::int32_t> tryToInt32(std::string_view text) {
    return parse(text);
}

}  // namespace diradez
