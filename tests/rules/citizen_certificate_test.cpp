#include "diradez/citizen_certificate.h"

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

const Case kCases[] = {
    {"AB12345678901234", CodeFault::none},
    {"ZZ00000000000000", CodeFault::none},
    {"", CodeFault::length},
    {"AB1234567890123", CodeFault::length},
    {"AB123456789012345", CodeFault::length},
    {"ab12345678901234", CodeFault::character},
    {"Ab12345678901234", CodeFault::character},
    {"A112345678901234", CodeFault::character},
    {"@B12345678901234", CodeFault::character},  // the neighbours of the letters
    {"A[12345678901234", CodeFault::character},
    {"ＡB12345678901234", CodeFault::character},  // sixteen characters, eighteen bytes
    {"AB1234567890123４", CodeFault::nonDigit},
    {"ABC2345678901234", CodeFault::nonDigit},
    {"AB12345678 01234", CodeFault::nonDigit},
    {"aB1234567890123x", CodeFault::character},  // the letters are judged first
    {"AB\xff"
     "2345678901234",
     CodeFault::nonDigit},
    {"台B12345678901234", CodeFault::character},
    {"台B123456789012345", CodeFault::length},
};

TEST(CitizenCertificate, JudgesItsFormatAndSaysWhy) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(judgeCitizenCertificate(c.text), c.fault);
    }
}

// Each letter and each digit as likely as any in its place, from sixteen draws a number.
TEST(CitizenCertificate, DrawsEveryLetterAndDigitEquallyOftenInEachPlace) {
    constexpr int kCount = 26'000;
    RandomSource source;
    source.seed(3);
    DrawStream skipped(3);
    std::array<std::array<std::uint64_t, 26>, kCitizenCertificateLength> seen{};
    for (int i = 0; i < kCount; ++i) {
        const std::string number = drawCitizenCertificate(source);
        ASSERT_EQ(judgeCitizenCertificate(number), CodeFault::none) << number;
        for (std::size_t place = 0; place < number.size(); ++place)
            ++seen[place][static_cast<std::size_t>(number[place] - (place < kCitizenCertificateLetters ? 'A' : '0'))];
        skipped.skip(kCitizenCertificateDraws);
    }
    EXPECT_EQ(skipped.random(1'000'000'000), source.random(1'000'000'000));
    for (std::size_t place = 0; place < kCitizenCertificateLength; ++place) {
        const std::size_t values = place < kCitizenCertificateLetters ? 26 : 10;
        for (std::size_t value = 0; value < values; ++value) {
            SCOPED_TRACE(std::to_string(place) + " " + std::to_string(value));
            expectFrequency(seen[place][value], kCount, 1.0 / static_cast<double>(values));
        }
    }
}

}  // namespace
}  // namespace diradez
