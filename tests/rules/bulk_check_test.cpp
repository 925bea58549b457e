#include "diradez/bulk_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diradez/integer_conversion.h"

namespace diradez {
namespace {

// checkNumber's verdict as text, or its conversion message.
std::string judged(std::string_view text) {
    try {
        return checkNumber(text) == Verdict::correct ? "correct" : "wrong";
    } catch (const ConversionError& error) {
        return conversionMessage(error.text());
    }
}

// The bulk checker's outcome in the same words.
std::string bulkJudged(const BulkChecker& checker, std::string_view text) {
    const Outcome outcome = checker.check(text);
    if (outcome == Outcome::conversionFailed) return conversionMessage(restAfterLetter(text));
    return outcome == Outcome::correct ? "correct" : "wrong";
}

TEST(BulkChecker, GivesCheckNumbersVerdictsAndMessages) {
    const BulkChecker checker;
    const std::string cases[] = {
        "A123456789",
        "a123456789",
        "A123456780",
        "z299999992",
        "I100000003",
        "O100000004",
        "X100000009",
        "A800000005",
        "A1234",
        "A-12345678",
        "A 12345678",
        "A1234567890",
        "152510024",
        "1123456789",
        "@123456789",
        "[123456789",
        "`123456789",
        "{123456789",
        "A12345678 ",
        "AB23456789",
        "A0000000-0",
        "?12345678Z",
        "A$75BCD15",
        "",
        "A",
        "台123456789",
        "台12x",
        "\xE5"
        "123",
        "\xE5\x80",
        "A12345:789",
        "A12345/789",
        std::string("A12345\0"
                    "789",
                    10),
        "\xC1"
        "123456789",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(bulkJudged(checker, text), judged(text));
    }
}

// Every letter and every single-digit change of a correct number, so each weight and each
// region sum is exercised both ways.
TEST(BulkChecker, AgreesOnEveryLetterAndDigitChange) {
    const BulkChecker checker;
    for (int byte = 0; byte < 256; ++byte) {
        for (const char* body : {"123456789", "299999992", "100000003", "000000000"}) {
            std::string text = std::string(1, static_cast<char>(byte)) + body;
            for (std::size_t position = 1; position < text.size(); ++position) {
                for (char digit = '0'; digit <= '9'; ++digit) {
                    std::string changed = text;
                    changed[position] = digit;
                    SCOPED_TRACE(changed);
                    ASSERT_EQ(bulkJudged(checker, changed), judged(changed));
                }
            }
        }
    }
}

TEST(ConversionMessage, IsTheErrorsMessageAndKeepsNulBytes) {
    EXPECT_STREQ(ConversionError("12x").what(), conversionMessage("12x").c_str());
    EXPECT_EQ(conversionMessage(std::string_view("1\0x", 3)),
              std::string_view("'1\0x' is not a valid integer value", 34));
}

TEST(RestAfterLetter, SkipsOneWholeCharacter) {
    struct {
        std::string text;
        std::string rest;
    } cases[] = {
        {"", ""},
        {"A", ""},
        {"A123", "123"},
        {"台12", "12"},
        {"\xE5"
         "12",
         "12"},
        {"\x80\x80", "\x80"},
        {"\xF0\x9F\x98\x80"
         "1",
         "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(restAfterLetter(c.text), c.rest);
    }
}

// A lead byte and continuation bytes make a character only when the sequence is well formed:
// no overlong forms, no surrogates, nothing above U+10FFFF. Otherwise the lead byte alone is
// the first character.
TEST(RestAfterLetter, TakesOnlyAWellFormedSequenceWhole) {
    struct {
        std::string first;
        bool whole;
    } cases[] = {
        {"\xC2\x80", true},          {"\xC1\xBF", false},          // overlong two bytes
        {"\xE0\xA0\x80", true},      {"\xE0\x9F\xBF", false},      // overlong three bytes
        {"\xED\x9F\xBF", true},      {"\xED\xA0\x80", false},      // U+D7FF; a surrogate
        {"\xED\xBF\xBF", false},     {"\xEE\x80\x80", true},
        {"\xF0\x90\x80\x80", true},  {"\xF0\x8F\xBF\xBF", false},  // overlong four bytes
        {"\xF4\x8F\xBF\xBF", true},  {"\xF4\x90\x80\x80", false},  // U+10FFFF; above it
        {"\xF5\x80\x80\x80", false}, {"\xE4\xB8", false},          // no such lead; cut short
    };
    const BulkChecker checker;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.first));
        const std::string text = c.first + "123";
        const std::string rest = c.whole ? "123" : text.substr(1);
        EXPECT_EQ(restAfterLetter(text), rest);
        EXPECT_EQ(judged(text), c.whole ? "wrong" : conversionMessage(rest));
        EXPECT_EQ(bulkJudged(checker, text), judged(text));
    }
}

}  // namespace
}  // namespace diradez
