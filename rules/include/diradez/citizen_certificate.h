// The citizen digital certificate number: two upper-case letters, then 14 decimal digits. A
// format rule: no check digit, so a well-formed number need not have been issued.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "diradez/code_fault.h"
#include "diradez/random_source.h"

namespace diradez {

inline constexpr std::size_t kCitizenCertificateLetters = 2;
inline constexpr std::size_t kCitizenCertificateLength = kCitizenCertificateLetters + 14;

// Length, character (the letters) or non-digit (the digits), in that order, or none.
// Characters are counted as UTF-8, as business numbers' are. Throws nothing.
[[nodiscard]] CodeFault judgeCitizenCertificate(std::string_view text);

// The draws of one number: one of 26 for each letter, one of 10 for each digit.
inline constexpr std::uint64_t kCitizenCertificateDraws = kCitizenCertificateLength;

// Writes a number drawn from the source to out, each of them equally likely; returns 16.
template <typename Source>
std::size_t writeDrawnCitizenCertificate(Source& source, char* out) {
    for (std::size_t i = 0; i < kCitizenCertificateLength; ++i) {
        out[i] = i < kCitizenCertificateLetters ? static_cast<char>('A' + source.random(26))
                                                : static_cast<char>('0' + source.random(10));
    }
    return kCitizenCertificateLength;
}

[[nodiscard]] std::string drawCitizenCertificate(RandomSource& source);

}  // namespace diradez
