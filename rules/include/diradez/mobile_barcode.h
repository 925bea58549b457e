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

// The draws of one code: one of the alphabet for each of the seven characters.
inline constexpr std::uint64_t kMobileBarcodeDraws = 7;

// Writes a code drawn from the source to out, each of them equally likely; returns 8.
template <typename Source>
std::size_t writeDrawnMobileBarcode(Source& source, char* out) {
    constexpr auto kSize = static_cast<std::uint32_t>(kMobileBarcodeAlphabet.size());
    out[0] = '/';
    for (std::size_t i = 1; i < kMobileBarcodeLength; ++i)
        out[i] = kMobileBarcodeAlphabet[source.random(kSize)];
    return kMobileBarcodeLength;
}

[[nodiscard]] std::string drawMobileBarcode(RandomSource& source);

}  // namespace diradez
