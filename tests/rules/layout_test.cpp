#include "diradez/layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "diradez/generate.h"
#include "diradez/layout_check.h"
#include "diradez/layout_generate.h"

namespace diradez {
namespace {

constexpr std::optional<Layout> kNoLayout;

struct JudgementCase {
    const char* text;
    std::optional<Layout> layout;
    LayoutFault fault;
};

const JudgementCase kCases[] = {
    {"AA00000009", Layout::residentOld, LayoutFault::none},
    {"AB00000001", Layout::residentOld, LayoutFault::none},
    {"AC00000003", Layout::residentOld, LayoutFault::none},
    {"AD00000005", Layout::residentOld, LayoutFault::none},
    {"A800000014", Layout::residentNew, LayoutFault::none},
    {"A900000007", Layout::residentNew, LayoutFault::none},
    {"A123456789", Layout::national, LayoutFault::none},
    {"Z299999992", Layout::national, LayoutFault::none},
    {"a123456789", Layout::national, LayoutFault::none},  // either case, in both letters
    {"ac00000003", Layout::residentOld, LayoutFault::none},
    {"aD00000005", Layout::residentOld, LayoutFault::none},
    {"I100000003", Layout::national, LayoutFault::none},  // I counts 3 and 4
    {"A123456780", Layout::national, LayoutFault::checkDigit},
    {"AA00000008", Layout::residentOld, LayoutFault::checkDigit},
    {"A800000015", Layout::residentNew, LayoutFault::checkDigit},
    {"A12345678", kNoLayout, LayoutFault::length},
    {"A1234567890", kNoLayout, LayoutFault::length},
    {"", kNoLayout, LayoutFault::length},
    // Characters, not bytes, are counted: a character of several bytes is one, and means
    // nothing in any position.
    {"台1234567", kNoLayout, LayoutFault::length},  // ten bytes, eight characters
    {"Ａ123456789", kNoLayout, LayoutFault::regionLetter},
    {"é123456789", kNoLayout, LayoutFault::regionLetter},
    {"A台23456789", kNoLayout, LayoutFault::secondCharacter},
    {"A1２3456789", kNoLayout, LayoutFault::nonDigit},
    {"A12345678９", kNoLayout, LayoutFault::nonDigit},
    {"Ａ1234567890", kNoLayout, LayoutFault::length},
    {"1123456789", kNoLayout, LayoutFault::regionLetter},
    {"@123456789", kNoLayout, LayoutFault::regionLetter},
    {"A323456789", kNoLayout, LayoutFault::secondCharacter},
    {"A023456789", kNoLayout, LayoutFault::secondCharacter},
    {"AE00000009", kNoLayout, LayoutFault::secondCharacter},
    {"Ae00000009", kNoLayout, LayoutFault::secondCharacter},
    {"A12345678x", kNoLayout, LayoutFault::nonDigit},
    {"AA0000000 ", kNoLayout, LayoutFault::nonDigit},
    {"A1/3456789", kNoLayout, LayoutFault::nonDigit},  // the neighbours of the digits
    {"A1:3456789", kNoLayout, LayoutFault::nonDigit},
    {"A8\xff"
     "0000014",
     kNoLayout, LayoutFault::nonDigit},
};

TEST(Layout, JudgesEachLayoutAndSaysWhyWrong) {
    const LayoutChecker checker;
    for (const JudgementCase& c : kCases) {
        SCOPED_TRACE(c.text);
        const LayoutJudgement judgement = judgeLayout(c.text);
        EXPECT_EQ(judgement.layout, c.layout);
        EXPECT_EQ(judgement.fault, c.fault);
        EXPECT_EQ(checker.judge(c.text).fault, c.fault);
        EXPECT_EQ(layoutOf(c.text), c.layout);
    }
}

// A valid number of a layout not asked for is wrong for its second character, and still names
// its layout.
TEST(Layout, OnlyTheAskedLayoutsAreValid) {
    struct {
        const char* text;
        LayoutSet accepted;
        LayoutFault fault;
    } cases[] = {
        {"A800000014", layoutBit(Layout::national), LayoutFault::secondCharacter},
        {"A800000014", layoutBit(Layout::residentNew) | layoutBit(Layout::residentOld), LayoutFault::none},
        {"AA00000009", layoutBit(Layout::residentNew), LayoutFault::secondCharacter},
        {"A123456789", layoutBit(Layout::residentNew) | layoutBit(Layout::residentOld), LayoutFault::secondCharacter},
        {"A123456780", layoutBit(Layout::residentOld), LayoutFault::secondCharacter},
        {"A1x3456789", layoutBit(Layout::residentOld), LayoutFault::secondCharacter},
        {"A1x3456789", layoutBit(Layout::national), LayoutFault::nonDigit},
        {"A123456789", 0, LayoutFault::secondCharacter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.accepted);
        EXPECT_EQ(judgeLayout(c.text, c.accepted).fault, c.fault);
        EXPECT_EQ(LayoutChecker(c.accepted).judge(c.text).fault, c.fault);
        EXPECT_EQ(judgeLayout(c.text, c.accepted).layout, judgeLayout(c.text).layout);
    }
}

// Every number of the three layouts with serial 0000000, worked out digit by digit here.
TEST(Layout, CheckDigitFollowsTheWeightsForEveryRegionAndSecondCharacter) {
    for (int number = 0; number < kLayoutCount; ++number) {
        const auto layout = static_cast<Layout>(number);
        for (const Region& region : regionTable()) {
            for (const char second : secondCharacters(layout)) {
                const int value = second >= 'A' ? second - 'A' : second - '0';  // A 0, B 1, C 2, D 3
                const int sum = region.code.tens + 9 * region.code.units + 8 * value;
                std::string text = {region.letter, second, '0', '0', '0', '0', '0', '0', '0'};
                text += static_cast<char>('0' + (10 - sum % 10) % 10);
                SCOPED_TRACE(text);
                EXPECT_TRUE(judgeLayout(text).valid());
                EXPECT_EQ(judgeLayout(text).layout, layout);
                for (int wrong = 1; wrong < 10; ++wrong) {
                    std::string other = text;
                    other[9] = static_cast<char>('0' + (text[9] - '0' + wrong) % 10);
                    ASSERT_EQ(judgeLayout(other).fault, LayoutFault::checkDigit) << other;
                }
            }
        }
    }
}

TEST(Layout, NamesAndCharacters) {
    EXPECT_EQ(layoutName(Layout::national), "national");
    EXPECT_EQ(layoutName(Layout::residentNew), "resident-new");
    EXPECT_EQ(layoutName(Layout::residentOld), "resident-old");
    EXPECT_EQ(faultName(LayoutFault::checkDigit), "check-digit");
    EXPECT_EQ(faultName(LayoutFault::none), "");
    EXPECT_EQ(secondCharacter(Layout::residentOld, 1, 1), 'C');
    EXPECT_EQ(secondCharacter(Layout::residentOld, 2, 0), 'B');
    EXPECT_EQ(secondCharacter(Layout::residentNew, 2, 0), '9');
}

TEST(LayoutGeneration, EveryNumberIsValidForItsLayoutRegionAndSex) {
    for (int number = 0; number < kLayoutCount; ++number) {
        const auto layout = static_cast<Layout>(number);
        for (int region = 0; region < kRegionCount; ++region) {
            for (int sex = 1; sex <= 2; ++sex) {
                SCOPED_TRACE(testing::Message() << layoutName(layout) << " " << region << " " << sex);
                RandomSource source;
                source.seed(static_cast<std::uint32_t>(region * 7 + sex));
                std::set<char> seconds;
                for (int i = 0; i < 40; ++i) {
                    const std::string text = drawLayoutNumber(source, {layout, region, sex});
                    ASSERT_TRUE(judgeLayout(text, layoutBit(layout)).valid()) << text;
                    ASSERT_EQ(text[0], regionTable()[static_cast<std::size_t>(region)].letter);
                    seconds.insert(text[1]);
                }
                // Both characters of the sex come up where the layout has two.
                std::set<char> expected;
                for (int variant = 0; variant < variantCount(layout); ++variant)
                    expected.insert(secondCharacter(layout, sex, variant));
                EXPECT_EQ(seconds, expected);
            }
        }
    }
}

TEST(LayoutGeneration, OpenRegionAndSexAreDrawnAndASeedRepeatsTheNumbers) {
    for (int number = 0; number < kLayoutCount; ++number) {
        const LayoutRequest request{static_cast<Layout>(number), std::nullopt, std::nullopt};
        RandomSource first;
        RandomSource second;
        first.seed(99);
        second.seed(99);
        std::set<char> letters;
        std::set<char> seconds;
        for (int i = 0; i < 3000; ++i) {
            const std::string text = drawLayoutNumber(first, request);
            ASSERT_EQ(drawLayoutNumber(second, request), text);
            ASSERT_EQ(judgeLayout(text).layout, request.layout) << text;
            ASSERT_TRUE(judgeLayout(text).valid()) << text;
            letters.insert(text[0]);
            seconds.insert(text[1]);
        }
        EXPECT_EQ(letters.size(), 26u);
        EXPECT_EQ(seconds.size(), secondCharacters(request.layout).size());
    }
}

// With a fixed region and sex a national number takes the desktop batch's draws.
TEST(LayoutGeneration, NationalNumbersAreTheDesktopBatch) {
    RandomSource layoutSource;
    RandomSource desktopSource;
    layoutSource.seed(1000);
    desktopSource.seed(1000);
    const GeneratorState state{'A', {1, 0}, 1, 0};
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(drawLayoutNumber(layoutSource, {Layout::national, 0, 1}), drawBatchNumber(desktopSource, state));
}

}  // namespace
}  // namespace diradez
