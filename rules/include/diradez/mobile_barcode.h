// The e-invoice mobile barcode: "/" followed by seven characters of 0-9, A-Z (upper case only),
// ".", "+" and "-". A format rule: no check character, so a well-formed code need not have been
// issued.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "diradez/code_fault.h"
#include "diradez/random_source.h"

namespace diradez {

inline constexpr std::size_t kMobileBarcodeLength = 8;
inline constexpr std::string_view kMobileBarcodeAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ.+-";

// Length, prefix or character, in that order, or none. Characters are counted as UTF-8, as
// business numbers' are. Throws nothing.
[[nodiscard]] CodeFault judgeMobileBarcode(std::string_view text);

// Every code at a place of its own: its seven characters' places in the alphabet, read as a
// number in base 39.
inline constexpr auto kMobileBarcodeBase = static_cast<std::uint32_t>(kMobileBarcodeAlphabet.size());
inline constexpr std::uint64_t kMobileBarcodeCount = 137'231'006'679;  // 39^7

// The draws of one code: one of the alphabet for each of the seven characters.
inline constexpr std::uint64_t kMobileBarcodeDraws = 7;

// The place of a code drawn from the source, each of them equally likely.
template <typename Source>
std::uint64_t drawMobileBarcodePlace(Source& source) {
    std::uint64_t place = 0;
    for (std::uint64_t i = 0; i < kMobileBarcodeDraws; ++i)
        place = place * kMobileBarcodeBase + source.random(kMobileBarcodeBase);
    return place;
}

// Writes the code at a place below kMobileBarcodeCount to out; returns 8.
std::size_t writeMobileBarcodeAt(std::uint64_t place, char* out);

// The place of a valid code: the inverse of writeMobileBarcodeAt.
[[nodiscard]] std::uint64_t mobileBarcodePlace(std::string_view code);

[[nodiscard]] std::string drawMobileBarcode(RandomSource& source);

}  // namespace diradez
