// The identifiers the rules know, as one table: one row per identifier, in the order every
// list shows them, and the kinds a check may ask for (the desktop check, each row, and the
// groups of rows). Checking, explaining, generating and every list of names, help text and
// completion of the front ends are read from here, so a new identifier is one more row.
//
// Today's rows are the persons' layouts: a region letter, a sex character, eight digits, the
// last of them the check digit of the others.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace diradez {

// What position 3 of a number holds. A resident certificate in use since 2021 tells there the
// holder's category, as the National Immigration Agency publishes them.
enum class PositionThree : unsigned char {
    none,
    identityCategory,
    firstSerialDigit,
    foreignOrStateless,
    nationalWithoutHouseholdRegistration,
    hongKongOrMacaoResident,
    mainlandChinaResident,
};
inline constexpr int kPositionThreeCount = 7;

// What position 3 of a row's numbers holds, by its digit.
using PositionThreeByDigit = std::array<PositionThree, 10>;

// The same meaning whatever the digit.
constexpr PositionThreeByDigit everyDigit(PositionThree meaning) {
    PositionThreeByDigit meanings{};
    meanings.fill(meaning);
    return meanings;
}

// The holders' categories of the resident certificate in use since 2021: 0 to 6 foreign or
// stateless, 7 nationals without household registration, 8 Hong Kong or Macao, 9 mainland China.
inline constexpr PositionThreeByDigit kResidentCategories = [] {
    PositionThreeByDigit meanings = everyDigit(PositionThree::foreignOrStateless);
    meanings[7] = PositionThree::nationalWithoutHouseholdRegistration;
    meanings[8] = PositionThree::hongKongOrMacaoResident;
    meanings[9] = PositionThree::mainlandChinaResident;
    return meanings;
}();

// The groups a row may belong to, as bits; a group is a kind of its own (see checkKinds).
enum IdentifierGroup : unsigned { kNoGroup = 0, kResidentGroup = 1 };

struct IdentifierRow {
    std::string_view name;     // --kind's word, and the kind a check names: "national"
    std::string_view summary;  // what help says the kind is
    // The characters position 2 takes, as pairs of a male and a female one ("12", or "ABCD" for
    // two characters of each sex).
    std::string_view sexCharacters;
    // What position 2 tells of the holder, by which pair of sexCharacters it comes from.
    std::array<std::string_view, 2> holders;
    PositionThreeByDigit position3;
    unsigned groups;  // IdentifierGroup bits
    std::string_view chineseName;  // what the web page calls it; empty: its name
};

// The position texts follow the public descriptions of each certificate.
inline constexpr IdentifierRow kIdentifierRows[] = {
    {"national", "the national identification number, 1 (male) or 2 (female) in position 2", "12",
     {"national identification number", ""}, everyDigit(PositionThree::identityCategory), kNoGroup, "国民身分证"},
    {"resident-new", "the resident certificate number in use since 2021, 8 (male) or 9 (female) in position 2", "89",
     {"resident certificate, format in use since 2021", ""}, kResidentCategories, kResidentGroup,
     "居留证(2021 年起)"},
    {"resident-old", "the earlier resident certificate number, A or C (male), B or D (female) in position 2", "ABCD",
     {"Taiwan Area resident certificate: national without household registration, or resident of mainland China, "
      "Hong Kong or Macau",
      "alien resident certificate: foreign national"},
     everyDigit(PositionThree::firstSerialDigit), kResidentGroup, "居留证(旧式)"},
#ifdef DIRADEZ_EXTRA_ROWS
// A test build may name a file of further rows (the CMake option DIRADEZ_EXTRA_ROWS).
#include DIRADEZ_EXTRA_ROWS
#endif
};

inline constexpr int kIdentifierCount = static_cast<int>(std::size(kIdentifierRows));

// A kind a check may ask for: the desktop check (no rows), one row, or a group of rows.
struct CheckKind {
    std::string_view name;     // "desktop", "national", "resident", "any"
    std::string_view summary;  // what help says it is
    // The rows it accepts, bit i for row i; nothing for the desktop check.
    std::optional<unsigned> rows;
};

// Every kind in the order lists show them: desktop, each row, then the groups resident (every
// row of kResidentGroup) and any (every row).
[[nodiscard]] std::span<const CheckKind> checkKinds();

// The kind of that name, or nothing.
[[nodiscard]] const CheckKind* findCheckKind(std::string_view name);

// The index of the row of that name, or nothing.
[[nodiscard]] std::optional<int> findIdentifier(std::string_view name);

// The names of the kinds, or of the rows, joined by separator: "desktop, national, ..., any".
[[nodiscard]] std::string checkKindNames(std::string_view separator);
[[nodiscard]] std::string identifierNames(std::string_view separator);

}  // namespace diradez
