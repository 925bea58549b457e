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

// Every number at a place of its own: its letters, read as a number in base 26, before its 14
// digits.
inline constexpr std::uint64_t kCitizenCertificateCount = 26 * 26 * std::uint64_t{100'000'000'000'000};

// The draws of one number: one of 26 for each letter, one of 10 for each digit.
inline constexpr std::uint64_t kCitizenCertificateDraws = kCitizenCertificateLength;

// The place of a number drawn from the source, each of them equally likely.
template <typename Source>
std::uint64_t drawCitizenCertificatePlace(Source& source) {
    std::uint64_t place = 0;
    for (std::size_t i = 0; i < kCitizenCertificateLength; ++i) {
        const std::uint32_t base = i < kCitizenCertificateLetters ? 26 : 10;
        place = place * base + source.random(base);
    }
    return place;
}

// Writes the number at a place below kCitizenCertificateCount to out; returns 16.
std::size_t writeCitizenCertificateAt(std::uint64_t place, char* out);

// The place of a valid number: the inverse of writeCitizenCertificateAt.
[[nodiscard]] std::uint64_t citizenCertificatePlace(std::string_view number);

[[nodiscard]] std::string drawCitizenCertificate(RandomSource& source);

}  // namespace diradez
