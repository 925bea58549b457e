/*
 * Checks the table of identifier kinds: its order, its lookups by name and the words tied to its
 * rows. The order is compared both with a list built from the rows and with literal names, so that
 * a renamed or added row shows up. Lookups for checking and for generating are tested apart, since
 * the groups and the desktop kind can be checked but not generated.
 */
#include "diradez/identifier_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diradez/explanation.h"
#include "diradez/layout.h"

namespace diradez {
namespace {

std::vector<std::string> kindNames() {
    std::vector<std::string> names;
    for (const CheckKind& kind : checkKinds())
        names.emplace_back(kind.name);
    return names;
}

TEST(IdentifierTable, KindsAreDesktopEachRowThenTheGroupsThenEachCode) {
    // Built from the same rows as the table, this list follows a new row by itself; the literal
    // strings below do not and have to be extended.
    std::vector<std::string> expected{"desktop"};
    for (const IdentifierRow& row : kIdentifierRows)
        expected.emplace_back(row.name);
    expected.insert(expected.end(), {"resident", "any"});
    for (const CodeRow& row : codeRows())
        expected.emplace_back(row.name);
    EXPECT_EQ(kindNames(), expected);
    constexpr std::string_view kCodes =
        "business-number, business-number-legacy, mobile-barcode, donation-code, citizen-certificate";
    EXPECT_EQ(checkKindNames(", "),
              "desktop, national, resident-new, resident-old, resident, any, " + std::string(kCodes));
    EXPECT_EQ(generateKindNames(", "), "national, resident-new, resident-old, " + std::string(kCodes));
}

TEST(IdentifierTable, KindsAcceptTheirRows) {
    const struct {
        const char* name;
        // Rows and code are alternatives, and the desktop kind has neither. Being optional, code 0
        // stays distinct from no code.
        std::optional<LayoutSet> rows;
        // Position in the order of the code names: business-number is 0, donation-code 3 and
        // citizen-certificate 4.
        std::optional<int> code;
    } cases[] = {
        {"desktop", std::nullopt, std::nullopt},
        {"national", layoutBit(Layout::national), std::nullopt},
        {"resident-old", layoutBit(Layout::residentOld), std::nullopt},
        {"resident", layoutBit(Layout::residentNew) | layoutBit(Layout::residentOld), std::nullopt},
        {"any", kAllLayouts, std::nullopt},
        {"business-number", std::nullopt, 0},
        {"citizen-certificate", std::nullopt, 4},
    };
    for (const auto& c : cases) {
        const CheckKind* kind = findCheckKind(c.name);
        // Ends the test before a null result is dereferenced below.
        ASSERT_NE(kind, nullptr) << c.name;
        EXPECT_EQ(kind->rows, c.rows) << c.name;
        EXPECT_EQ(kind->code, c.code) << c.name;
    }
    // Names match exactly: neither another case nor a mere prefix is found.
    EXPECT_EQ(findCheckKind("Any"), nullptr);
    EXPECT_EQ(findCheckKind("resident-"), nullptr);
    ASSERT_NE(findGenerateKind("resident-new"), nullptr);
    // Rows count from 0, with national first.
    EXPECT_EQ(findGenerateKind("resident-new")->row, 1);
    EXPECT_EQ(findGenerateKind("donation-code")->code, 3);
    // The group covers two rows, so it names no single format to generate.
    EXPECT_EQ(findGenerateKind("resident"), nullptr);
    EXPECT_EQ(findGenerateKind("desktop"), nullptr);
}

TEST(IdentifierTable, RowsGiveNamesCharactersAndHolders) {
    for (int row = 0; row < kIdentifierCount; ++row) {
        const auto layout = static_cast<Layout>(row);
        EXPECT_EQ(layoutName(layout), kIdentifierRows[row].name);
        EXPECT_EQ(secondCharacters(layout), kIdentifierRows[row].sexCharacters);
    }
    EXPECT_THROW((void)layoutName(static_cast<Layout>(kIdentifierCount)), std::invalid_argument);
    // The holders count on from 1 through the rows, each pair of position 2 characters its own.
    const std::vector<std::string_view> holders{
        "national identification number",
        "resident certificate, format in use since 2021",
        "Taiwan Area resident certificate: national without household registration, or resident of mainland "
        "China, Hong Kong or Macau",
        "alien resident certificate: foreign national",
    };
    // Four holders for three rows, because resident-old has two, told apart by position 2. The
    // extra 1 is for value 0, which stands before the first holder.
    ASSERT_EQ(kHolderCount, 1 + static_cast<int>(holders.size()));
    for (std::size_t holder = 0; holder < holders.size(); ++holder)
        EXPECT_EQ(explanationWord(static_cast<Holder>(holder + 1)), holders[holder]);
}

}  // namespace
}  // namespace diradez
