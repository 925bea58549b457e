// Why a text is not a valid code of the identifiers judged by their digits and characters alone
// (business numbers, e-invoice codes, certificate numbers): the first of these that fails.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace diradez {

enum class CodeFault : unsigned char {
    none,       // it is valid
    length,     // too few or too many characters
    prefix,     // it does not begin with its identifier's mark
    character,  // a character outside the identifier's alphabet or letters (lower case among them)
    nonDigit,   // a character that is not a decimal digit where only digits may stand
    checksum,   // the digits fail the identifier's check
};
inline constexpr std::size_t kCodeFaultCount = static_cast<std::size_t>(CodeFault::checksum) + 1;

// "length", "prefix", "character", "non-digit", "checksum"; empty for none. A value outside
// CodeFault throws std::invalid_argument.
[[nodiscard]] std::string_view codeFaultName(CodeFault fault);

// Which rules a correct business number passes; legacy alone is impossible.
enum class BusinessRules : unsigned char { current, currentAndLegacy };

// "current" or "current and legacy". A value outside BusinessRules throws std::invalid_argument.
[[nodiscard]] std::string_view businessRulesName(BusinessRules rules);

struct CodeJudgement {
    CodeFault fault = CodeFault::none;
    // For a business number correct under the rule asked for: the rules it passes, and whether
    // it passes only through the seventh-digit case (the same answer under both rules); else
    // nothing, as for every other code.
    std::optional<BusinessRules> rules;
    std::optional<bool> seventhDigitCase;

    [[nodiscard]] bool valid() const { return fault == CodeFault::none; }
};

}  // namespace diradez
