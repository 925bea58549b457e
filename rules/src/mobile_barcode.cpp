#include "diradez/mobile_barcode.h"

#include "short_text.h"

namespace diradez {

CodeFault judgeMobileBarcode(std::string_view text) {
    const auto read = shortText<kMobileBarcodeLength>(text);
    if (!read || read->count != kMobileBarcodeLength) return CodeFault::length;
    if (read->characters[0] != '/') return CodeFault::prefix;
    if (read->view().substr(1).find_first_not_of(kMobileBarcodeAlphabet) != std::string_view::npos)
        return CodeFault::character;
    return CodeFault::none;
}

std::size_t writeMobileBarcodeAt(std::uint64_t place, char* out) {
    out[0] = '/';
    for (std::size_t i = kMobileBarcodeLength - 1; i > 0; --i) {
        out[i] = kMobileBarcodeAlphabet[static_cast<std::size_t>(place % kMobileBarcodeBase)];
        place /= kMobileBarcodeBase;
    }
    return kMobileBarcodeLength;
}

std::uint64_t mobileBarcodePlace(std::string_view code) {
    std::uint64_t place = 0;
    for (const char c : code.substr(1))
        place = place * kMobileBarcodeBase + kMobileBarcodeAlphabet.find(c);
    return place;
}

std::string drawMobileBarcode(RandomSource& source) {
    char text[kMobileBarcodeLength];
    return std::string(text, writeMobileBarcodeAt(drawMobileBarcodePlace(source), text));
}

}  // namespace diradez
