/*
 * Checks the judgement of donation codes on fixed texts, then uses it to vet 50,000 drawn codes
 * before counting their lengths and digits. A second stream with the same seed skips ahead in step
 * with the source, which shows that a code uses up a fixed number of draws.
 */
#include "diradez/donation_code.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "diradez/draw_stream.h"
#include "frequency.h"

namespace diradez {
namespace {

struct Case {
    const char* text;
    CodeFault fault;
};

// Length counts characters, not bytes, and is judged before the digits: eight full-width digits
// give length, three give nonDigit. The characters '/' and ':' are the ASCII neighbours of '0' and
// '9'.
const Case kCases[] = {
    {"123", CodeFault::none},
    {"000", CodeFault::none},
    {"1234567", CodeFault::none},
    {"8585", CodeFault::none},
    {"", CodeFault::length},
    {"12", CodeFault::length},
    {"12345678", CodeFault::length},
    {"１２３", CodeFault::nonDigit},  // three characters of nine bytes
    {"12３", CodeFault::nonDigit},
    {"１２３４５６７８", CodeFault::length},
    {"12a", CodeFault::nonDigit},
    {"-123", CodeFault::nonDigit},
    {"12 34", CodeFault::nonDigit},
    {"123/", CodeFault::nonDigit},
    {"123:", CodeFault::nonDigit},
    {"\xff"
     "12",
     CodeFault::nonDigit},
};

TEST(DonationCode, JudgesItsFormatAndSaysWhy) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(judgeDonationCode(c.text), c.fault);
    }
}

// Each length from 3 to 7 as likely as any, each digit of a code as likely as any, from eight
// draws a code whatever its length.
TEST(DonationCode, DrawsEachLengthEquallyOftenAndItsDigitsUniformly) {
    constexpr int kCount = 50'000;
    RandomSource source;
    source.seed(11);
    DrawStream skipped(11);
    std::array<std::uint64_t, 8> lengths{};
    std::array<std::array<std::uint64_t, 10>, 7> digits{};
    for (int i = 0; i < kCount; ++i) {
        const std::string code = drawDonationCode(source);
        ASSERT_EQ(judgeDonationCode(code), CodeFault::none) << code;
        // The assertion above keeps this index within 3 to 7 and the places below within 0 to 6.
        ++lengths[code.size()];
        for (std::size_t place = 0; place < code.size(); ++place)
            ++digits[place][static_cast<std::size_t>(code[place] - '0')];
        skipped.skip(kDonationCodeDraws);
    }
    // Equal next draws mean both streams stand at the same position.
    EXPECT_EQ(skipped.random(1'000'000'000), source.random(1'000'000'000));
    for (std::size_t length = kDonationCodeShortest; length <= kDonationCodeLongest; ++length) {
        SCOPED_TRACE(length);
        // About 10,000 codes are expected, with a deviation near 89, so a count may be off by
        // about 715.
        expectFrequency(lengths[length], kCount, 1.0 / 5);
    }
    // A place is in every code longer than it.
    for (std::size_t place = 0; place < 7; ++place) {
        std::uint64_t codes = 0;
        for (std::size_t length = place + 1; length <= kDonationCodeLongest; ++length)
            codes += lengths[length];
        for (std::size_t digit = 0; digit < 10; ++digit) {
            SCOPED_TRACE(std::to_string(place) + " " + std::to_string(digit));
            expectFrequency(digits[place][digit], codes, 1.0 / 10);
        }
    }
}

}  // namespace
}  // namespace diradez
