/*
 * Pins the generated numbers by replacing the clock that seeds them, so that a given second yields
 * known texts. Tests set the shared seconds value first and then make a single number or a batch;
 * the two draw differently from the same seed. Further tests run the results through the number
 * check and cover empty batches and a state without a region.
 */
#include "diradez/generate.h"

#include <gtest/gtest.h>

#include "diradez/check.h"
#include "diradez/clock.h"

namespace diradez {
namespace {

GeneratorState stateFor(char letter, std::int32_t sex) {
    GeneratorState state;
    state.letter = letter;
    // The view needs its length of 1, because a lone char has no terminator. The letter must
    // belong to a region, as the result is dereferenced unchecked.
    state.code = *regionCodeOf(std::string_view(&letter, 1));
    state.sex = sex;
    return state;
}

// Puts a clock that always reads `seconds` in place for the lifetime of the fixture.
class FixedClock : public ::testing::Test {
protected:
    // Static, so that the lambda can read it without a capture. It keeps its value from one test
    // to the next, so a test that depends on the time must set it.
    static inline std::int64_t seconds = 0;
    void SetUp() override {
        setSecondsClock([] { return seconds; });
    }
    void TearDown() override { setSecondsClock(nullptr); }
};

using Generation = FixedClock;

TEST_F(Generation, SingleNumberComesFromShortDrawsOfTheClockSeed) {
    struct Case {
        std::int64_t seconds;
        char letter;
        std::int32_t sex;
        const char* number;
    } cases[] = {
        {1000, 'A', 1, "A152510023"},
        {1000, 'Z', 2, "Z252510026"},
        {-1, 'I', 1, "I111642571"},  // the clock's failure value seeds all 32 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // Letter and sex do not affect the draws: at second 1000 both A and Z get the serial
        // 5251002, and only the check digit differs.
        seconds = c.seconds;
        EXPECT_EQ(makeSingleNumber(stateFor(c.letter, c.sex)), c.number);
    }
}

TEST_F(Generation, BatchComesFromRangedDrawsOfTheClockSeed) {
    seconds = 1000;
    EXPECT_EQ(makeBatch(stateFor('A', 1), 3), (std::vector<std::string>{"A101285008", "A127132646", "A115141484"}));
    EXPECT_EQ(makeBatch(stateFor('Z', 2), 3), (std::vector<std::string>{"Z201285001", "Z227132649", "Z215141487"}));
    seconds = -1;
    EXPECT_EQ(makeBatch(stateFor('I', 1), 3), (std::vector<std::string>{"I144839468", "I154812344", "I142624987"}));
}

TEST_F(Generation, SameSecondGivesTheSameNumbers) {
    seconds = 1700000000;
    const GeneratorState state = stateFor('K', 2);
    EXPECT_EQ(makeSingleNumber(state), makeSingleNumber(state));
    EXPECT_EQ(makeBatch(state, 20), makeBatch(state, 20));
    const auto batch = makeBatch(state, 20);
    seconds = 1700000001;
    EXPECT_NE(makeBatch(state, 20), batch);
}

TEST_F(Generation, EveryNumberHasTheLayoutAndPassesTheCheck) {
    for (const Region& region : regionTable()) {
        for (std::int32_t sex : {1, 2}) {
            SCOPED_TRACE(testing::Message() << region.letter << sex);
            // The sex is 1 or 2, below the factor 3, so no two pairs of letter and sex share a
            // second.
            seconds = 1600000000 + region.letter * 3 + sex;
            std::vector<std::string> numbers = makeBatch(stateFor(region.letter, sex), 20);
            numbers.push_back(makeSingleNumber(stateFor(region.letter, sex)));
            ASSERT_EQ(numbers.size(), 21u);
            for (const std::string& number : numbers) {
                ASSERT_EQ(number.size(), 10u) << number;
                EXPECT_EQ(number[0], region.letter) << number;
                EXPECT_EQ(number[1], static_cast<char>('0' + sex)) << number;
                EXPECT_EQ(checkNumber(number), Verdict::correct) << number;
            }
        }
    }
}

TEST_F(Generation, BatchOfNothingIsEmpty) {
    EXPECT_TRUE(makeBatch(stateFor('A', 1), 0).empty());
    EXPECT_TRUE(makeBatch(stateFor('A', 1), -5).empty());
}

TEST_F(Generation, BeforeAnyRegionNumbersHaveNineCharactersAndCodeZero) {
    seconds = 1000;
    const GeneratorState none;  // letter code 0, region code 00, sex 1
    const std::string number = makeSingleNumber(none);
    // The weights 8 down to 1 give 8+35+12+25+4+0+0+2 = 86, and 4 completes 90. Region A, code 10,
    // adds 1, hence the 3 that ends "A152510023" above.
    EXPECT_EQ(number, "152510024");  // check digit from tens 0 and units 0
    for (const std::string& n : makeBatch(none, 5)) EXPECT_EQ(n.size(), 9u);
}

}  // namespace
}  // namespace diradez
