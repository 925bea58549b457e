#include "diradez/check.h"

#include "diradez/integer_conversion.h"
#include "diradez/number.h"

namespace diradez {
namespace {

bool isContinuationByte(unsigned char c) {
    return (c & 0xC0u) == 0x80u;
}

// Bytes taken by the first character of UTF-8 text: a whole well-formed sequence, otherwise
// one byte, so malformed text still splits somewhere sensible.
std::size_t firstCharacterLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    if (length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuationByte(static_cast<unsigned char>(text[i]))) return 1;
    }
    return length;
}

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
    return verdict == Verdict::correct ? "身份證字號正確!" : "身份證字號錯誤!";
}

DialogKind verdictDialogKind(Verdict verdict) {
    return verdict == Verdict::correct ? DialogKind::plain : DialogKind::error;
}

Verdict checkNumber(std::string_view text) {
    if (!hasNumberShape(text)) {
        toInt32(text.substr(firstCharacterLength(text)));  // a rest that is no integer throws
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
    return text.substr(firstCharacterLength(text));
}

}  // namespace diradez
