// The identifiers the rules know, as one table: one row per identifier, in the order every
// list shows them, and the kinds a check may ask for (the desktop check, each row, and the
// groups of rows). Checking, explaining, generating and every list of names, help text and
// completion of the front ends are read from here, so a new identifier is one more row.
//
// Two sets of rows: the persons' layouts (a region letter, a sex character, eight digits, the
// last of them the check digit of the others), and the codes judged by their characters alone
// (business numbers, e-invoice codes, certificate numbers), which have no region, no sex and no
// meaning by position.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "diradez/code_fault.h"

namespace diradez {

class DrawStream;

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

// The longest code of any code row.
inline constexpr std::size_t kLongestCode = 16;

// How a scan of text finds a code row's codes (see identifier_scanner.h).
enum class FindShape : unsigned char {
    token,      // a whole token: a run of ASCII letters and digits
    markedRun,  // the mark, then a run of the alphabet, with none of the alphabet on either side
    never,      // not at all: its codes cannot be told apart from other words of text
};

struct TextShape {
    FindShape shape = FindShape::token;
    char mark = 0;                // for markedRun
    std::string_view alphabet;    // for markedRun: what the run after the mark may hold
    std::string_view whyNever;    // for never: why, for a user
};

// A code row: how to judge a text, and every code of the row, each at a place of its own below
// count, so that a drawn code is a drawn place, and --unique keeps or shuffles places.
struct CodeRow {
    std::string_view name;     // --kind's word: "business-number"
    std::string_view summary;  // what help says the kind is
    std::string_view chineseName;
    CodeJudgement (*judge)(std::string_view text);
    std::uint64_t count;
    std::uint64_t draws;  // of the stream, for every place drawn
    std::uint64_t (*drawPlace)(DrawStream& stream);
    // Writes the code at a place below count to out (room for kLongestCode); returns its length.
    std::size_t (*writeAt)(std::uint64_t place, char* out);
    TextShape textShape;
    // The place of a valid code of a format row, the inverse of writeAt, for stand-ins; nothing
    // for a row whose stand-ins keep more than the kind (business numbers keep their rule).
    std::uint64_t (*placeOf)(std::string_view code);
};

// The code rows, in the order lists show them.
[[nodiscard]] std::span<const CodeRow> codeRows();

enum class BusinessRule : unsigned char;

// The rule a business number row judges by, for a caller that judges many texts with
// judgeBusinessNumber inline rather than through judge; nothing for any other row.
[[nodiscard]] std::optional<BusinessRule> businessRuleOf(const CodeRow& row);

// A kind a check may ask for: the desktop check (neither rows nor a code), persons' rows (one
// or a group), or one code row.
struct CheckKind {
    std::string_view name;     // "desktop", "national", "resident", "any", "business-number"
    std::string_view summary;  // what help says it is
    // The persons' rows it accepts, bit i for row i.
    std::optional<unsigned> rows;
    std::optional<int> code;  // the index of its code row

    [[nodiscard]] bool isDesktop() const { return !rows && !code; }
};

// Every kind in the order lists show them: desktop, each persons' row, the groups resident
// (every row of kResidentGroup) and any (every persons' row), then each code row.
[[nodiscard]] std::span<const CheckKind> checkKinds();

// The kind of that name, or nothing.
[[nodiscard]] const CheckKind* findCheckKind(std::string_view name);

// The kind a check judges by when none is named, outside the desktop tool: any, every person's
// layout in use today.
[[nodiscard]] const CheckKind& defaultCheckKind();

// A kind generate makes: a persons' row or a code row, in the order lists show them.
struct GenerateKind {
    std::string_view name;
    std::string_view summary;
    std::optional<int> row;   // its index in kIdentifierRows
    std::optional<int> code;  // its index in codeRows()
};
[[nodiscard]] std::span<const GenerateKind> generateKinds();

// The kind of that name, or nothing.
[[nodiscard]] const GenerateKind* findGenerateKind(std::string_view name);

// The names of the kinds joined by separator: "desktop, national, ..., citizen-certificate".
[[nodiscard]] std::string checkKindNames(std::string_view separator);
[[nodiscard]] std::string generateKindNames(std::string_view separator);

}  // namespace diradez
