#include "diradez/check.h"

#include <gtest/gtest.h>

#include "diradez/integer_conversion.h"

namespace diradez {
namespace {

TEST(Verdict, Messages) {
    EXPECT_EQ(verdictMessage(Verdict::correct), "身份證字號正確!");
    EXPECT_EQ(verdictMessage(Verdict::wrong), "身份證字號錯誤!");
}

TEST(CheckNumber, JudgesTextThatConverts) {
    struct {
        const char* text;
        Verdict verdict;
    } cases[] = {
        {"A123456789", Verdict::correct},
        {"a123456789", Verdict::correct},  // the letter is upper-cased first
        {"A123456780", Verdict::wrong},
        {"A1234", Verdict::wrong},          // read as 000001234: expected 9, last digit 4
        {"I100000003", Verdict::correct},   // I counts 3 and 4
        {"I100000009", Verdict::wrong},     // ...not 1 and 8 as its place in the alphabet would
        {"O100000004", Verdict::correct},
        {"X100000009", Verdict::correct},
        {"Z299999992", Verdict::correct},
        {"A800000000", Verdict::wrong},     // any position 2 digit may pass, but not this one
        {"A800000005", Verdict::correct},
        {"A-12345678", Verdict::wrong},     // signed values are never correct
        {"A 12345678", Verdict::wrong},     // a leading blank converts
        {"A1234567890", Verdict::wrong},    // eleven characters
        {"152510024", Verdict::wrong},      // made before any region: '1' is no region letter
        {"1123456789", Verdict::wrong},     // ten characters, but no letter
        {"@123456789", Verdict::wrong},
        {"台123456789", Verdict::wrong},    // the first character, not byte, is the letter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(checkNumber(c.text), c.verdict);
    }
}

// Without the shape rule each of these would be judged correct: their rest converts to a value
// whose digits satisfy the sum.
TEST(CheckNumber, OnlyALetterAndNineDigitsCanBeCorrect) {
    for (const char* text : {"B0", "B-0", "Ax75BCD15", "A$75BCD15", "A0x75BCD15", "A+123456789", "A  123456789",
                             "A0123456789"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(checkNumber(text), Verdict::wrong);
    }
}

TEST(CheckNumber, RestThatIsNoIntegerRaisesTheConversionMessage) {
    struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "'' is not a valid integer value"},
        {"A", "'' is not a valid integer value"},
        {"A12345678 ", "'12345678 ' is not a valid integer value"},
        {"AB23456789", "'B23456789' is not a valid integer value"},
        {"A0000000-0", "'0000000-0' is not a valid integer value"},
        {"?12345678Z", "'12345678Z' is not a valid integer value"},  // reported before the letter
        {"台12x", "'12x' is not a valid integer value"},
        {"A\t123456789", "'\t123456789' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)checkNumber(c.text);
            ADD_FAILURE() << "gave a verdict";
        } catch (const ConversionError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(CheckNumber, MalformedUtf8SplitsAfterOneByte) {
    EXPECT_EQ(checkNumber("\xE5" "123"), Verdict::wrong);  // truncated lead byte
    EXPECT_EQ(checkNumber("\x80" "123"), Verdict::wrong);  // stray continuation byte
    EXPECT_THROW((void)checkNumber("\xE5\x80"), ConversionError);
}

}  // namespace
}  // namespace diradez
