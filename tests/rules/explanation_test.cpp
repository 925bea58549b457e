/*
 * Checks the words that explain a number, in two forms. The desktop form reads the first character
 * and the one after it, from a text of whatever length; the layout form needs ten characters and
 * also tells sex, holder and position 3. Both return values that regionWord and explanationWord
 * turn into text, and the last tests pin the verdict words and the refusal of values out of range.
 */
#include "diradez/explanation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace diradez {
namespace {

TEST(Explanation, DesktopTellsTheRegionAndTheCharacterAfterTheLetter) {
    // An unknown first character leaves the region empty but does not stop position 2 from being
    // read, as "@1" shows. A second character that is present but no digit is told apart from a
    // missing one, and the digit 0 from both.
    struct {
        const char* text;
        const char* region;
        const char* position2;
    } cases[] = {
        {"A123456789", "台北市(A)", "male"},
        {"b2", "台中市(B)", "female"},
        {"Z8", "连江县(Z)", "resident certificate"},
        {"Z9", "连江县(Z)", "resident certificate"},
        {"A0", "台北市(A)", "unassigned"},
        {"Ax", "台北市(A)", "not a digit"},
        {"A", "台北市(A)", "missing"},
        {"", "", "missing"},
        {"@1", "", "male"},
        {"台1", "", "male"},       // the rest starts after the whole first character
        {"\xff" "2", "", "female"},  // a byte that starts no character is one
    };
    // The trace names the failing text, since the expectations below are shared by the whole
    // table.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const DesktopExplanation explanation = explainDesktop(c.text);
        EXPECT_EQ(regionWord(explanation.region), c.region);
        EXPECT_EQ(explanationWord(explanation.position2), c.position2);
    }
}

TEST(Explanation, LayoutTellsRegionSexHolderAndPositionThree) {
    // The words depend on the characters at their positions, not on a valid number: "A12345678x"
    // has no check digit and is still explained in full.
    struct {
        const char* text;
        const char* region;
        const char* sex;
        // This character selects the row. In "AE00000009" the E belongs to none, so sex, position
        // 2 and position 3 are all empty while the region is still told.
        const char* position2;
        // Only the format in use since 2021 reads a category here, so an x leaves the word empty
        // in "A8x0000000" but not in "A1x0000000".
        const char* position3;
    } cases[] = {
        {"A123456789", "台北市(A)", "male", "national identification number", "identity category code"},
        {"b200000000", "台中市(B)", "female", "national identification number", "identity category code"},
        // Since 2021, position 3 of a resident certificate tells the holder's category.
        {"A800000014", "台北市(A)", "male", "resident certificate, format in use since 2021",
         "foreign or stateless person"},
        {"a960000000", "台北市(A)", "female", "resident certificate, format in use since 2021",
         "foreign or stateless person"},
        {"A870000000", "台北市(A)", "male", "resident certificate, format in use since 2021",
         "national without household registration"},
        {"A880000000", "台北市(A)", "male", "resident certificate, format in use since 2021",
         "Hong Kong or Macao resident"},
        {"A990000000", "台北市(A)", "female", "resident certificate, format in use since 2021",
         "mainland China resident"},
        {"A8x0000000", "台北市(A)", "male", "resident certificate, format in use since 2021", ""},
        {"A1x0000000", "台北市(A)", "male", "national identification number", "identity category code"},
        {"AA00000009", "台北市(A)", "male",
         "Taiwan Area resident certificate: national without household registration, or resident of mainland "
         "China, Hong Kong or Macau",
         "first serial digit"},
        {"Ad00000005", "台北市(A)", "female", "alien resident certificate: foreign national", "first serial digit"},
        {"AE00000009", "台北市(A)", "", "", ""},
        {"A12345678x", "台北市(A)", "male", "national identification number", "identity category code"},
        // Positions are characters: a text of other than ten has none of them.
        {"", "", "", "", ""},
        {"bad", "", "", "", ""},
        {"Z9", "", "", "", ""},
        {"A1234567890", "", "", "", ""},
        {"é123456789", "", "male", "national identification number", "identity category code"},
        {"A台23456789", "台北市(A)", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Ten characters may be more than ten bytes: "é123456789" has eleven bytes and is
        // explained, while "A1234567890" has eleven characters and gets only empty words.
        const LayoutExplanation explanation = explainLayout(c.text);
        EXPECT_EQ(regionWord(explanation.region), c.region);
        EXPECT_EQ(explanationWord(explanation.sex), c.sex);
        EXPECT_EQ(explanationWord(explanation.position2), c.position2);
        EXPECT_EQ(explanationWord(explanation.position3), c.position3);
    }
}

TEST(Explanation, WordsOfTheVerdicts) {
    EXPECT_EQ(outcomeWord(Outcome::correct), "correct");
    EXPECT_EQ(outcomeWord(Outcome::wrong), "wrong");
    EXPECT_EQ(outcomeWord(Outcome::conversionFailed), "error");
}

TEST(Explanation, ValuesOutsideTheirRangeAreRefused) {
    EXPECT_THROW((void)regionWord(-1), std::invalid_argument);
    // Region values run up to and including kRegionCount, so the first one refused is one above
    // it. The enumerations below are refused from their count on.
    EXPECT_THROW((void)regionWord(kRegionCount + 1), std::invalid_argument);
    EXPECT_THROW((void)explanationWord(static_cast<Sex>(kSexCount)), std::invalid_argument);
    EXPECT_THROW((void)explanationWord(static_cast<Holder>(kHolderCount)), std::invalid_argument);
    EXPECT_THROW((void)explanationWord(static_cast<PositionThree>(kPositionThreeCount)), std::invalid_argument);
    EXPECT_THROW((void)explanationWord(static_cast<DesktopPositionTwo>(kDesktopPositionTwoCount)),
                 std::invalid_argument);
    // The value 3 lies just past the three outcomes named in the test above.
    EXPECT_THROW((void)outcomeWord(static_cast<Outcome>(3)), std::invalid_argument);
}

}  // namespace
}  // namespace diradez
