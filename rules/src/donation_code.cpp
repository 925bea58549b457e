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

std::size_t writeDonationCodeAt(std::uint64_t place, char* out) {
    std::size_t length = kDonationCodeShortest;
    for (std::uint64_t codes = 1000; place >= codes; codes *= 10) {
        place -= codes;
        ++length;
    }
    for (std::size_t i = length; i > 0; --i) {
        out[i - 1] = static_cast<char>('0' + place % 10);
        place /= 10;
    }
    return length;
}

std::string drawDonationCode(RandomSource& source) {
    char text[kDonationCodeLongest];
    return std::string(text, writeDonationCodeAt(drawDonationCodePlace(source), text));
}

}  // namespace diradez
