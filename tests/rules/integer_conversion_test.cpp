/*
 * Pins which texts convert to a 32-bit integer and what the error says about the others. Accepted
 * forms are checked by value; rejected ones must throw an error that carries the text.
 */
#include "diradez/integer_conversion.h"

#include <gtest/gtest.h>

namespace diradez {
namespace {

TEST(IntegerConversion, AcceptsEverySupportedForm) {
    struct {
        const char* text;
        // Hexadecimal digits fill the 32 bits directly, so $FFFFFFFF, 4294967295 unsigned, becomes
        // -1. In decimal, 2147483648 is already out of range.
        std::int32_t value;
    } cases[] = {
        {"0", 0},
        {"123456789", 123456789},
        {"000000000123", 123},
        {"+7", 7},
        {"-0", 0},
        {"-42", -42},
        {"   15", 15},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$75BCD15", 123456789},
        {"x75bcd15", 123456789},
        {"X7FFFFFFF", 2147483647},
        {"0x1f", 31},
        {"0X1F", 31},
        {"$FFFFFFFF", -1},
        {"$80000000", -2147483647 - 1},
        {"$000000000000001", 1},  // leading zeros are not significant
        {"  $10", 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(toInt32(c.text), c.value);
    }
}

TEST(IntegerConversion, RejectsEverythingElseWithTheTextInItsMessage) {
    // Blanks may lead but not trail, and a sign does not combine with a hexadecimal prefix.
    for (const char* text : {
             "", " ", "   ", "+", "-", "$", "x", "0x", "12 ", "1 2", "\t12", "12a", "a12", "1.5", "1e3",
             "2147483648", "-2147483649", "99999999999", "$100000000", "0x123456789", "-$10", "+$10", "-0x10",
             "$G", "0xx1", "$ 1", "１２", "00x",
         }) {
        SCOPED_TRACE(text);
        try {
            // Reaching the next line means nothing was thrown.
            toInt32(text);
            ADD_FAILURE() << "converted";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid integer value");
            EXPECT_EQ(error.text(), text);
        }
    }
}

}  // namespace
}  // namespace diradez
