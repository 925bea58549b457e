#include "diradez/business_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace diradez {
namespace {

using Rules = std::optional<BusinessRules>;
constexpr Rules kWrong;
constexpr Rules kCurrent = BusinessRules::current;
constexpr Rules kBoth = BusinessRules::currentAndLegacy;

struct JudgementCase {
    const char* text;
    CodeFault fault;        // under the current rule
    Rules rules;            // under the current rule
    bool seventhDigitCase;  // when correct
    CodeFault legacyFault;
};

const JudgementCase kCases[] = {
    // Sums of 35 and 25: issued since the rule changed, and refused by the legacy rule.
    {"04595252", CodeFault::none, kCurrent, false, CodeFault::checksum},
    {"10458570", CodeFault::none, kCurrent, false, CodeFault::checksum},
    {"22099131", CodeFault::none, kBoth, false, CodeFault::none},  // a sum of 30
    {"10458505", CodeFault::none, kBoth, false, CodeFault::none},
    {"10458500", CodeFault::none, kCurrent, false, CodeFault::checksum},
    // A seventh digit of 7 (28 counts 10): the sum plus 1 may be divisible instead.
    {"10458579", CodeFault::none, kCurrent, true, CodeFault::checksum},  // 34 + 1
    {"10458574", CodeFault::none, kBoth, true, CodeFault::none},         // 29 + 1
    {"10458575", CodeFault::none, kBoth, false, CodeFault::none},        // 30 itself
    {"10458576", CodeFault::checksum, kWrong, false, CodeFault::checksum},
    // The same sums of 34 and 29 without a 7 in the seventh place are wrong.
    {"10458509", CodeFault::checksum, kWrong, false, CodeFault::checksum},
    {"10458504", CodeFault::checksum, kWrong, false, CodeFault::checksum},
    {"", CodeFault::length, kWrong, false, CodeFault::length},
    {"1045857", CodeFault::length, kWrong, false, CodeFault::length},
    {"104585700", CodeFault::length, kWrong, false, CodeFault::length},
    {" 10458570", CodeFault::length, kWrong, false, CodeFault::length},
    // Characters, not bytes, are counted.
    {"台12345", CodeFault::length, kWrong, false, CodeFault::length},  // eight bytes, six characters
    {"１0458570", CodeFault::nonDigit, kWrong, false, CodeFault::nonDigit},
    {"1045857０", CodeFault::nonDigit, kWrong, false, CodeFault::nonDigit},
    {"１04585700", CodeFault::length, kWrong, false, CodeFault::length},
    {"\xff"
     "0458570",
     CodeFault::nonDigit, kWrong, false, CodeFault::nonDigit},
    {"1045857a", CodeFault::nonDigit, kWrong, false, CodeFault::nonDigit},
    {"1045857/", CodeFault::nonDigit, kWrong, false, CodeFault::nonDigit},  // the neighbours of the digits
    {"1045857:", CodeFault::nonDigit, kWrong, false, CodeFault::nonDigit},
    {"1045 570", CodeFault::nonDigit, kWrong, false, CodeFault::nonDigit},
    {"-1045857", CodeFault::nonDigit, kWrong, false, CodeFault::nonDigit},
};

TEST(BusinessNumber, JudgesUnderBothRulesAndSaysWhy) {
    for (const JudgementCase& c : kCases) {
        SCOPED_TRACE(c.text);
        const CodeJudgement current = judgeBusinessNumber(c.text);
        EXPECT_EQ(current.fault, c.fault);
        EXPECT_EQ(current.rules, c.rules);
        EXPECT_EQ(current.seventhDigitCase, c.rules ? std::optional<bool>(c.seventhDigitCase) : std::nullopt);

        const CodeJudgement legacy = judgeBusinessNumber(c.text, BusinessRule::legacy);
        EXPECT_EQ(legacy.fault, c.legacyFault);
        EXPECT_EQ(legacy.rules, legacy.valid() ? kBoth : kWrong);
        EXPECT_EQ(legacy.seventhDigitCase, legacy.valid() ? current.seventhDigitCase : std::nullopt);
    }
}

TEST(BusinessNumber, NamesItsRulesAndFaults) {
    EXPECT_EQ(businessRulesName(BusinessRules::current), "current");
    EXPECT_EQ(businessRulesName(BusinessRules::currentAndLegacy), "current and legacy");
    EXPECT_EQ(codeFaultName(CodeFault::length), "length");
    EXPECT_EQ(codeFaultName(CodeFault::nonDigit), "non-digit");
    EXPECT_EQ(codeFaultName(CodeFault::checksum), "checksum");
    EXPECT_EQ(codeFaultName(CodeFault::none), "");
    EXPECT_THROW((void)businessRulesName(static_cast<BusinessRules>(2)), std::invalid_argument);
    EXPECT_THROW((void)codeFaultName(static_cast<CodeFault>(6)), std::invalid_argument);
    EXPECT_THROW((void)businessModulus(static_cast<BusinessRule>(2)), std::invalid_argument);
}

// The rule as written, one step at a time, on ASCII text.
CodeJudgement referenceJudgement(const std::string& text, BusinessRule rule) {
    if (text.size() != 8) return {CodeFault::length, {}, {}};
    for (char c : text) {
        if (c < '0' || c > '9') return {CodeFault::nonDigit, {}, {}};
    }
    const int weights[] = {1, 2, 1, 2, 1, 2, 4, 1};
    int sum = 0;
    for (int i = 0; i < 8; ++i) {
        for (char c : std::to_string((text[i] - '0') * weights[i]))
            sum += c - '0';
    }
    const auto passes = [&](int divisor, bool plusOne) { return (sum + (plusOne ? 1 : 0)) % divisor == 0; };
    const bool seven = text[6] == '7';
    const bool current = passes(5, false) || (seven && passes(5, true));
    const bool legacy = passes(10, false) || (seven && passes(10, true));
    if (!(rule == BusinessRule::current ? current : legacy)) return {CodeFault::checksum, {}, {}};
    return {CodeFault::none, legacy ? kBoth : kCurrent, !passes(5, false)};
}

// Texts mostly of eight digits, a seventh digit of 7 one time in two, now and then a length or
// a character off.
TEST(BusinessNumber, AgreesWithTheRuleAsWrittenOnRandomTexts) {
    std::mt19937 random(2023'04'01);
    const std::string others = "0123456789/:a ";
    for (int i = 0; i < 200'000; ++i) {
        std::string text;
        const int length = random() % 16 == 0 ? static_cast<int>(random() % 10) : 8;
        for (int at = 0; at < length; ++at)
            text += static_cast<char>('0' + random() % 10);
        if (length == 8 && random() % 2 == 0) text[6] = '7';
        if (!text.empty() && random() % 16 == 0) text[random() % text.size()] = others[random() % others.size()];
        SCOPED_TRACE(text);
        for (BusinessRule rule : {BusinessRule::current, BusinessRule::legacy}) {
            const CodeJudgement expected = referenceJudgement(text, rule);
            const CodeJudgement judged = judgeBusinessNumber(text, rule);
            ASSERT_EQ(judged.fault, expected.fault);
            ASSERT_EQ(judged.rules, expected.rules);
            ASSERT_EQ(judged.seventhDigitCase, expected.seventhDigitCase);
        }
    }
}

}  // namespace
}  // namespace diradez
