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

// Every code at a place of its own: the codes of 3 digits first (000 to 999), then those of 4,
// and so on.
inline constexpr std::uint64_t kDonationCodeCount = 11'111'000;

// The draws of one code, always this many: its length, then seven digits, of which only the
// first `length` count.
inline constexpr std::uint64_t kDonationCodeDraws = 1 + kDonationCodeLongest;

// The place of a code drawn from the source. Each length is equally likely, and each code of a
// length.
template <typename Source>
std::uint64_t drawDonationCodePlace(Source& source) {
    constexpr auto kLengths = static_cast<std::uint32_t>(kDonationCodeLongest - kDonationCodeShortest + 1);
    const std::size_t length = kDonationCodeShortest + source.random(kLengths);
    std::uint64_t value = 0;
    std::uint64_t before = 0;  // the codes of every shorter length
    std::uint64_t codes = 1;   // of each length, as i grows
    for (std::size_t i = 0; i < kDonationCodeLongest; ++i) {
        const std::uint32_t digit = source.random(10);
        if (i < length) value = value * 10 + digit;
        codes *= 10;
        if (i + 1 >= kDonationCodeShortest && i + 1 < length) before += codes;
    }
    return before + value;
}

// Writes the code at a place below kDonationCodeCount to out (room for 7); returns its length.
std::size_t writeDonationCodeAt(std::uint64_t place, char* out);

[[nodiscard]] std::string drawDonationCode(RandomSource& source);

}  // namespace diradez
