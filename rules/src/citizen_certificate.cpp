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

std::size_t writeCitizenCertificateAt(std::uint64_t place, char* out) {
    for (std::size_t i = kCitizenCertificateLength; i > 0; --i) {
        const bool letter = i - 1 < kCitizenCertificateLetters;
        const unsigned base = letter ? 26 : 10;
        out[i - 1] = static_cast<char>((letter ? 'A' : '0') + place % base);
        place /= base;
    }
    return kCitizenCertificateLength;
}

std::uint64_t citizenCertificatePlace(std::string_view number) {
    std::uint64_t place = 0;
    for (std::size_t i = 0; i < kCitizenCertificateLength; ++i) {
        const bool letter = i < kCitizenCertificateLetters;
        place = place * (letter ? 26 : 10) + static_cast<unsigned>(number[i] - (letter ? 'A' : '0'));
    }
    return place;
}

std::string drawCitizenCertificate(RandomSource& source) {
    char text[kCitizenCertificateLength];
    return std::string(text, writeCitizenCertificateAt(drawCitizenCertificatePlace(source), text));
}

}  // namespace diradez
