#include "diradez/citizen_certificate.h"

#include <algorithm>

#include "short_text.h"

namespace diradez {

CodeFault judgeCitizenCertificate(std::string_view text) {
    const auto read = shortText<kCitizenCertificateLength>(text);
    if (!read || read->count != kCitizenCertificateLength) return CodeFault::length;
    const auto digits = read->characters.begin() + kCitizenCertificateLetters;
    if (!std::all_of(read->characters.begin(), digits, isUpperCaseLetter)) return CodeFault::character;
    if (!std::all_of(digits, read->characters.end(), isDecimalDigit)) return CodeFault::nonDigit;
    return CodeFault::none;
}

std::string drawCitizenCertificate(RandomSource& source) {
    char text[kCitizenCertificateLength];
    return std::string(text, writeDrawnCitizenCertificate(source, text));
}

}  // namespace diradez
