#include "diradez/mobile_barcode.h"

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
    {"/ABC+123", CodeFault::none},
    {"/0.-+Z9A", CodeFault::none},
    {"/.......", CodeFault::none},
    {"", CodeFault::length},
    {"/ABC123", CodeFault::length},
    {"/ABC12345", CodeFault::length},
    {"/", CodeFault::length},
    {"ABC+1234", CodeFault::prefix},
    {"\\ABC+123", CodeFault::prefix},
    {"／ABC+123", CodeFault::prefix},  // a full-width slash is one character, not the mark
    {"/abc+123", CodeFault::character},
    {"/ABC+12a", CodeFault::character},
    {"/ABC 123", CodeFault::character},
    {"/ABC_123", CodeFault::character},
    {"/ABC*123", CodeFault::character},
    {"/ABC/123", CodeFault::character},
    {"/ABC+12３", CodeFault::character},  // eight characters, ten bytes
    {"/ABC\xff"
     "123",
     CodeFault::character},
    {"/台ABC+123", CodeFault::length},
};

TEST(MobileBarcode, JudgesItsFormatAndSaysWhy) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(judgeMobileBarcode(c.text), c.fault);
    }
    EXPECT_EQ(codeFaultName(CodeFault::prefix), "prefix");
    EXPECT_EQ(codeFaultName(CodeFault::character), "character");
}

// Each of the 39 characters is as likely as any in each of the seven places, from seven draws
// a code.
TEST(MobileBarcode, DrawsEveryCharacterEquallyOftenInEachPlace) {
    constexpr int kCount = 39'000;
    RandomSource source;
    source.seed(5);
    DrawStream skipped(5);
    std::array<std::array<std::uint64_t, 39>, 7> seen{};
    for (int i = 0; i < kCount; ++i) {
        const std::string code = drawMobileBarcode(source);
        ASSERT_EQ(judgeMobileBarcode(code), CodeFault::none) << code;
        for (std::size_t place = 0; place < 7; ++place)
            ++seen[place][kMobileBarcodeAlphabet.find(code[place + 1])];
        skipped.skip(kMobileBarcodeDraws);
    }
    EXPECT_EQ(skipped.random(1'000'000'000), source.random(1'000'000'000));
    for (std::size_t place = 0; place < 7; ++place) {
        for (std::size_t character = 0; character < 39; ++character) {
            SCOPED_TRACE(std::to_string(place) + " " + kMobileBarcodeAlphabet[character]);
            expectFrequency(seen[place][character], kCount, 1.0 / 39);
        }
    }
}

}  // namespace
}  // namespace diradez
