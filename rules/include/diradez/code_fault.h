// Why a text is not a valid code of the identifiers judged by their digits and characters alone
// (business numbers, e-invoice codes, certificate numbers): the first of these that fails.
#pragma once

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

// "length", "prefix", "character", "non-digit", "checksum"; empty for none. A value outside
// CodeFault throws std::invalid_argument.
[[nodiscard]] std::string_view codeFaultName(CodeFault fault);

}  // namespace diradez
