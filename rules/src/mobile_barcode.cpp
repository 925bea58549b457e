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

std::string drawMobileBarcode(RandomSource& source) {
    char text[kMobileBarcodeLength];
    return std::string(text, writeDrawnMobileBarcode(source, text));
}

}  // namespace diradez
