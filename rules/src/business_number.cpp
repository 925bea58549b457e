#include "diradez/business_number.h"

#include <stdexcept>
#include <string>

#include "short_text.h"

namespace diradez {
namespace {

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

CodeJudgement detail::judgeBusinessCharacters(std::string_view text) {
    const auto read = shortText<kBusinessNumberLength>(text);
    if (!read || read->count != kBusinessNumberLength) return {CodeFault::length, {}, {}};
    // Eight characters, not all ASCII digits.
    return {CodeFault::nonDigit, {}, {}};
}

}  // namespace diradez
