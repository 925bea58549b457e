#include "diradez/number.h"

#include <gtest/gtest.h>

namespace diradez {
namespace {

TEST(CheckDigit, WorkedExampleAOneToNine) {
    const BodyDigits digits{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(weightedSum({1, 0}, digits), 121);
    EXPECT_EQ(checkDigit({1, 0}, digits), 9);
}

TEST(CheckDigit, FollowsTheWeightsForEachRegionCode) {
    struct Case {
        RegionCode code;
        BodyDigits digits;
        std::int32_t sum;
        std::int32_t check;
    } cases[] = {
        {{1, 0}, {1, 2, 3, 4, 5, 6, 7, 8}, 121, 9},
        {{3, 4}, {0, 0, 0, 0, 0, 0, 0, 0}, 39, 1},   // I: 3 + 36
        {{3, 5}, {0, 0, 0, 0, 0, 0, 0, 0}, 48, 2},   // O: 3 + 45
        {{3, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, 3, 7},    // X: 3 + 0
        {{0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}, 8, 2},    // no region yet
        {{2, 9}, {9, 9, 9, 9, 9, 9, 9, 9}, 407, 3},  // every weight at its largest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sum);
        EXPECT_EQ(weightedSum(c.code, c.digits), c.sum);
        EXPECT_EQ(checkDigit(c.code, c.digits), c.check);
    }
}

TEST(CheckDigit, MultipleOfTenGivesZeroNeverTen) {
    for (std::int32_t sum : {0, 10, 120, 350, -10, -40}) {
        SCOPED_TRACE(sum);
        EXPECT_EQ(checkDigitForSum(sum), 0);
    }
    EXPECT_EQ(checkDigit({1, 0}, {1, 2, 3, 4, 5, 6, 7, 7}), 0);  // sum 120
}

TEST(CheckDigit, NegativeSumGivesElevenToNineteen) {
    EXPECT_EQ(checkDigitForSum(-1), 11);
    EXPECT_EQ(checkDigitForSum(-9), 19);
    EXPECT_EQ(checkDigitForSum(-23), 13);
}

TEST(NumberText, LetterThenEachDigit) {
    EXPECT_EQ(numberText('A', {1, 2, 3, 4, 5, 6, 7, 8}, 9), "A123456789");
    EXPECT_EQ(numberText('Z', {2, 0, 0, 0, 0, 0, 0, 0}, 0), "Z200000000");
}

TEST(NumberText, LetterCodeZeroAddsNoCharacter) {
    EXPECT_EQ(numberText('\0', {1, 2, 3, 4, 5, 6, 7, 8}, 9), "123456789");
}

}  // namespace
}  // namespace diradez
