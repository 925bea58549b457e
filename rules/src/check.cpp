#include "diradez/check.h"

#include <stdexcept>
#include <string>

#include "diradez/integer_conversion.h"
#include "diradez/number.h"
#include "diradez/utf8.h"

namespace diradez {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A region letter (either case) and nine decimal digits: the only texts that can be
// correct. Their rest always converts, to the value its nine digits spell.
bool hasNumberShape(std::string_view text) {
    if (text.size() != 10) return false;
    if (!regionIndexOf(text[0])) return false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!isDigit(text[i])) return false;
    }
    return true;
}

}  // namespace

std::string_view verdictMessage(Verdict verdict) {
    switch (verdict) {
        case Verdict::correct:
            return "身份證字號正確!";
        case Verdict::wrong:
            return "身份證字號錯誤!";
    }
    throw std::invalid_argument("verdict: " + std::to_string(static_cast<int>(verdict)) + " is not a verdict");
}

Verdict checkNumber(std::string_view text) {
    if (!hasNumberShape(text)) {
        toInt32(text.substr(characterLength(text)));  // a rest that is no integer throws
        return Verdict::wrong;
    }
    const RegionCode code = regionTable()[static_cast<std::size_t>(*regionIndexOf(text[0]))].code;
    BodyDigits digits{};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        digits[i] = text[i + 1] - '0';
    }
    return text[9] - '0' == checkDigit(code, digits) ? Verdict::correct : Verdict::wrong;
}

std::string_view restAfterLetter(std::string_view text) {
    return text.substr(characterLength(text));
}

std::string quotedRest(std::string_view head, std::uint64_t length) {
    std::string quoted(cutAtCharacter(head, kQuotedRestLimit));
    if (length > quoted.size()) quoted += "...";
    return quoted;
}

}  // namespace diradez
