// Compares the integer conversion with an independent oracle (a regular expression for the
// accepted syntax and the C library for the value) over a large set of generated texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <regex>
#include <string>

#include "diradez/integer_conversion.h"

namespace diradez {
namespace {

std::optional<std::int32_t> oracle(const std::string& text) {
    static const std::regex decimal("^ *([+-]?[0-9]+)$");
    static const std::regex hex("^ *(\\$|x|X|0x|0X)0*([0-9a-fA-F]{1,8})$");
    std::smatch match;
    if (std::regex_match(text, match, decimal)) {
        const std::string digits = match[1].str();
        // strtoll saturates long inputs at its own limits, which lie far outside 32 bits.
        const long long value = std::strtoll(digits.c_str(), nullptr, 10);
        if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        return static_cast<std::int32_t>(value);
    }
    if (std::regex_match(text, match, hex)) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::strtoul(match[2].str().c_str(), nullptr, 16)));
    }
    return std::nullopt;
}

std::optional<std::int32_t> converted(const std::string& text) {
    try {
        return toInt32(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// Texts built mostly from the characters the syntax cares about, so that many of them are
// near misses of a valid integer.
std::string randomText(std::mt19937& random) {
    static const std::string alphabet = " +-$xX0123456789aAfFgG\t.";
    static const std::string digits = "0123456789abcdefABCDEF";
    std::string text;
    const int length = std::uniform_int_distribution<int>(0, 14)(random);
    const bool mostlyDigits = random() % 2 == 0;
    for (int i = 0; i < length; ++i) {
        const std::string& pool = mostlyDigits && i > 1 ? digits : alphabet;
        text += pool[random() % pool.size()];
    }
    return text;
}

TEST(ConversionOracle, AgreesOnGeneratedTexts) {
    std::mt19937 random(20261216);
    int disagreements = 0;
    for (int i = 0; i < 200000 && disagreements < 10; ++i) {
        const std::string text = randomText(random);
        const auto expected = oracle(text);
        const auto actual = converted(text);
        if (expected != actual) {
            ++disagreements;
            ADD_FAILURE() << "'" << text << "': oracle " << (expected ? std::to_string(*expected) : "fails")
                          << ", conversion " << (actual ? std::to_string(*actual) : "fails");
        }
    }
}

TEST(ConversionOracle, AgreesAroundTheRangeLimits) {
    for (long long value = INT32_MAX - 3LL; value <= INT32_MAX + 3LL; ++value) {
        const std::string digits = std::to_string(value);
        for (const char* sign : {"", "-", "+0"}) {
            const std::string text = std::string(sign).append(digits);
            SCOPED_TRACE(text);
            EXPECT_EQ(converted(text), oracle(text));
        }
    }
}

}  // namespace
}  // namespace diradez
