#include "diradez/business_number.h"

#include <stdexcept>
#include <string>

#include "diradez/byte_order.h"
#include "short_text.h"

namespace diradez {
namespace {

// Eight bytes that are all ASCII digits: a byte below '0' borrows into its high bit, one above
// '9' reaches it when lifted.
bool eightDigits(const char* text) {
    constexpr std::uint64_t kZeros = 0x3030303030303030u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    constexpr std::uint64_t kAboveNine = 0x7676767676767676u;
    const std::uint64_t word = loadLittleEndian64(text) - kZeros;
    return ((word | (word + kAboveNine)) & kHighBits) == 0;
}

BusinessNumberJudgement judgeDigits(const char* digits, BusinessRule rule) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < kBusinessNumberLength; ++i)
        sum += kBusinessContributions[i][static_cast<unsigned>(digits[i] - '0')];
    const bool seventhIsSeven = digits[6] == '7';
    const bool byFive = sum % 5 == 0;
    const bool current = byFive || (seventhIsSeven && (sum + 1) % 5 == 0);
    const bool legacy = sum % 10 == 0 || (seventhIsSeven && (sum + 1) % 10 == 0);
    if (rule == BusinessRule::legacy ? !legacy : !current) return {CodeFault::checksum, {}, {}};
    return {CodeFault::none, legacy ? BusinessRules::currentAndLegacy : BusinessRules::current, !byFive};
}

[[noreturn]] void refuseRule(BusinessRule rule) {
    throw std::invalid_argument("rule: " + std::to_string(static_cast<int>(rule)) + " is not a business number rule");
}

}  // namespace

unsigned businessModulus(BusinessRule rule) {
    switch (rule) {
        case BusinessRule::current:
            return 5;
        case BusinessRule::legacy:
            return 10;
    }
    refuseRule(rule);
}

std::string_view businessRulesName(BusinessRules rules) {
    switch (rules) {
        case BusinessRules::current:
            return "current";
        case BusinessRules::currentAndLegacy:
            return "current and legacy";
    }
    throw std::invalid_argument("rules: " + std::to_string(static_cast<int>(rules)) +
                                " is not a set of business number rules");
}

BusinessNumberJudgement judgeBusinessNumber(std::string_view text, BusinessRule rule) {
    if (text.size() == kBusinessNumberLength && eightDigits(text.data())) return judgeDigits(text.data(), rule);
    const auto read = shortText<kBusinessNumberLength>(text);
    if (!read || read->count != kBusinessNumberLength) return {CodeFault::length, {}, {}};
    // Eight characters, not all ASCII digits.
    return {CodeFault::nonDigit, {}, {}};
}

}  // namespace diradez
