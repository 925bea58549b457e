#include "diradez/donation_code.h"

#include <algorithm>

#include "short_text.h"

namespace diradez {

CodeFault judgeDonationCode(std::string_view text) {
    const auto read = shortText<kDonationCodeLongest>(text);
    if (!read || read->count < kDonationCodeShortest) return CodeFault::length;
    if (!std::all_of(read->characters.begin(), read->characters.begin() + read->count, isDecimalDigit))
        return CodeFault::nonDigit;
    return CodeFault::none;
}

std::string drawDonationCode(RandomSource& source) {
    char text[kDonationCodeLongest];
    return std::string(text, writeDrawnDonationCode(source, text));
}

}  // namespace diradez
