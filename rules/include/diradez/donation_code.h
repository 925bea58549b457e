// The e-invoice donation code: 3 to 7 decimal digits. A format rule: no check digit, so a
// well-formed code need not belong to a charity.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "diradez/code_fault.h"
#include "diradez/random_source.h"

namespace diradez {

inline constexpr std::size_t kDonationCodeShortest = 3;
inline constexpr std::size_t kDonationCodeLongest = 7;

// Length or non-digit, in that order, or none. Characters are counted as UTF-8, as business
// numbers' are. Throws nothing.
[[nodiscard]] CodeFault judgeDonationCode(std::string_view text);

// The draws of one code, always this many: its length, then seven digits, of which only the
// first `length` are written.
inline constexpr std::uint64_t kDonationCodeDraws = 1 + kDonationCodeLongest;

// Writes a code drawn from the source to out (room for 7); returns its length. Each length is
// equally likely, and each code of a length.
template <typename Source>
std::size_t writeDrawnDonationCode(Source& source, char* out) {
    constexpr auto kLengths = static_cast<std::uint32_t>(kDonationCodeLongest - kDonationCodeShortest + 1);
    const std::size_t length = kDonationCodeShortest + source.random(kLengths);
    for (std::size_t i = 0; i < kDonationCodeLongest; ++i) {
        const auto digit = static_cast<char>('0' + source.random(10));
        if (i < length) out[i] = digit;
    }
    return length;
}

[[nodiscard]] std::string drawDonationCode(RandomSource& source);

}  // namespace diradez
