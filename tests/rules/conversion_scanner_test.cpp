/*
 * Holds a scanner that takes text in pieces to the same verdict as the conversion of the whole
 * text. The conversion that returns an optional is first tied to the throwing one, then serves as
 * the reference for the scanner. Short texts are enumerated exhaustively, while long runs and
 * values beside the 32-bit limits are listed by hand.
 */
#include "diradez/conversion_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diradez/integer_conversion.h"

namespace diradez {
namespace {

// Every text over the characters that matter to the syntax, up to `length` characters.
std::vector<std::string> allTexts(std::string_view alphabet, std::size_t length) {
    std::vector<std::string> texts{""};
    std::size_t begin = 0;
    for (std::size_t size = 1; size <= length; ++size) {
        // The end is fixed before the loop appends, so a round extends only the texts of the
        // previous length: 11 characters give 11, then 121, then 1331 new texts. Indexes stay
        // usable when push_back reallocates, where iterators would not.
        const std::size_t end = texts.size();
        for (std::size_t i = begin; i < end; ++i) {
            for (char c : alphabet)
                texts.push_back(texts[i] + c);
        }
        begin = end;
    }
    return texts;
}

bool scannerAccepts(std::string_view text, std::size_t pieceSize) {
    ConversionScanner scanner;
    // pieceSize must be above 0, or the loop would not advance. An empty text feeds nothing, so
    // converts() then judges a scanner without input.
    for (std::size_t at = 0; at < text.size(); at += pieceSize)
        scanner.feed(text.substr(at, pieceSize));
    return scanner.converts();
}

TEST(TryToInt32, GivesToInt32sValueOrNothingWhereItThrows) {
    for (const std::string& text : allTexts(" +-$xX019fg", 4)) {
        SCOPED_TRACE(testing::Message() << "'" << text << "'");
        const auto value = tryToInt32(text);
        if (value) {
            EXPECT_EQ(toInt32(text), *value);
        } else {
            EXPECT_THROW(toInt32(text), ConversionError);
        }
    }
}

TEST(ConversionScanner, AgreesWithTheConversionOnEveryShortText) {
    for (const std::string& text : allTexts(" +-$xX019fg", 5)) {
        SCOPED_TRACE(testing::Message() << "'" << text << "'");
        const bool converts = tryToInt32(text).has_value();
        // Size plus one gives a single piece and stays above 0 for the empty text.
        ASSERT_EQ(scannerAccepts(text, text.size() + 1), converts);
        ASSERT_EQ(scannerAccepts(text, 1), converts);
    }
}

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts)
        text.append(part);
    return text;
}

TEST(ConversionScanner, AgreesWithTheConversionAtTheLimits) {
    const std::string blanks(100000, ' ');
    const std::string zeros(100000, '0');
    const std::string cases[] = {
        "2147483647",
        "2147483648",
        "-2147483648",
        "-2147483649",
        "+2147483647",
        "99999999999",
        "$FFFFFFFF",
        "$100000000",
        "0x7fffffff",
        "0X0FFFFFFFF",
        "x123456789",
        "X00000000000",
        blanks,
        joined({blanks, "12"}),
        joined({blanks, "12", blanks}),
        joined({zeros, "2147483647"}),
        joined({zeros, "2147483648"}),
        joined({"-", zeros, "2147483648"}),
        joined({"$", zeros, "FFFFFFFF"}),
        joined({"0x", zeros, "100000000"}),
        joined({zeros, "x1"}),
        joined({"0", blanks}),
        joined({blanks, "0x", zeros}),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(testing::Message() << "'" << text.substr(0, 40) << "' of " << text.size());
        const bool converts = tryToInt32(text).has_value();
        // Pieces of 4096 cut a run of 100,000 into 25 parts, so the scanner has to carry its state
        // across them.
        for (std::size_t pieceSize : {std::size_t{1}, std::size_t{3}, std::size_t{4096}, text.size() + 1}) {
            EXPECT_EQ(scannerAccepts(text, pieceSize), converts) << "pieces of " << pieceSize;
        }
    }
}

}  // namespace
}  // namespace diradez
