// The identity number layouts in use today, judged strictly (no conversion, no exception). Each
// is a row of the identifier table (identifier_table.h):
//
//   layout        position 1     position 2                        positions 3 to 10
//   national      region letter  1 male, 2 female                  8 digits
//   resident-new  region letter  8 male, 9 female                  8 digits (resident
//                                                                  certificates since 2021)
//   resident-old  region letter  A or C male, B or D female        8 digits (the earlier
//                                                                  resident certificates)
//
// All three end in the check digit of the desktop check, with position 2 as the first of the
// weighted digits; a letter in position 2 counts as the units digit of its own region code
// (A 0, B 1, C 2, D 3). Letters are taken in either case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "diradez/identifier_table.h"

namespace diradez {

// A row of the identifier table, by its index; the named values are today's rows.
enum class Layout : unsigned char { national, residentNew, residentOld };

inline constexpr int kLayoutCount = kIdentifierCount;
// A layout set is a bit per layout, and a checker is made for every set.
static_assert(kLayoutCount <= 8);

// Throw std::invalid_argument naming the argument; for the checks below.
[[noreturn]] void refuseLayout(Layout layout);
[[noreturn]] void refuseSex(int sex);
[[noreturn]] void refuseVariant(int variant);

// The row's name: "national", "resident-new" or "resident-old". A value of no row throws
// std::invalid_argument.
[[nodiscard]] std::string_view layoutName(Layout layout);

// The characters position 2 takes in a layout, as pairs of a male and a female one: "12",
// "89", or "ABCD" (A and B on the Taiwan Area resident certificate, C and D on the alien
// resident certificate). A value of no row throws std::invalid_argument.
[[nodiscard]] constexpr std::string_view secondCharacters(Layout layout) {
    const auto row = static_cast<std::size_t>(layout);
    if (row >= std::size(kIdentifierRows)) refuseLayout(layout);
    return kIdentifierRows[row].sexCharacters;
}

// How many characters of each sex position 2 offers: 2 for resident-old, else 1.
[[nodiscard]] constexpr int variantCount(Layout layout) {
    return static_cast<int>(secondCharacters(layout).size()) / 2;
}

// The sex as position 2 of a national number tells it: 1 male, 2 female. Made from any other
// int, it throws std::invalid_argument, so a function that takes one need not check it again.
class SexDigit {
public:
    constexpr SexDigit(int sex) : sex_(sex) {
        if (sex != 1 && sex != 2) refuseSex(sex);
    }
    constexpr operator int() const { return sex_; }

private:
    int sex_;
};

// The character of a layout for this sex and variant. The variant must be 0 to
// variantCount(layout) - 1, else std::invalid_argument is thrown.
[[nodiscard]] constexpr char secondCharacter(Layout layout, SexDigit sex, int variant) {
    if (variant < 0 || variant >= variantCount(layout)) refuseVariant(variant);
    return secondCharacters(layout)[static_cast<std::size_t>(2 * variant + sex - 1)];
}

// What a character in position 2 tells, in either case: its layout, the sex, and which of the
// sex's characters in secondCharacters() it is.
struct SecondCharacterMeaning {
    Layout layout;
    int sex;      // 1 male, 2 female
    int variant;  // 0, or 1 for C and D
};
[[nodiscard]] std::optional<SecondCharacterMeaning> secondCharacterMeaning(char c);

// What a character of secondCharacters() adds to the weighted sum, before its weight of 8: a
// digit itself, a letter the units digit of its own region code. Any other character throws
// std::invalid_argument.
[[nodiscard]] int secondCharacterValue(char c);

// Layouts as a set of bits, bit i for layout i.
using LayoutSet = unsigned;
constexpr LayoutSet layoutBit(Layout layout) {
    return LayoutSet{1} << static_cast<unsigned>(layout);
}
inline constexpr LayoutSet kAllLayouts = (LayoutSet{1} << kLayoutCount) - 1;

// Why a text is not a valid number of the layouts asked for: the first of these that fails.
enum class LayoutFault : unsigned char {
    none,             // it is valid
    length,           // not ten characters
    regionLetter,     // position 1 is no region letter
    secondCharacter,  // position 2 is none of the asked layouts' characters
    nonDigit,         // positions 3 to 10 are not all digits
    checkDigit,       // position 10 is not the check digit of the others
};

inline constexpr int kLayoutFaultCount = static_cast<int>(LayoutFault::checkDigit) + 1;

// "length", "region-letter", "second-character", "non-digit", "check-digit"; empty for none. A
// value outside LayoutFault throws std::invalid_argument.
[[nodiscard]] std::string_view faultName(LayoutFault fault);

struct LayoutJudgement {
    // The layout whose shape the text has, whether or not its check digit is right and whether
    // or not it was asked for; nothing when it has none of the three.
    std::optional<Layout> layout;
    LayoutFault fault = LayoutFault::none;

    [[nodiscard]] bool valid() const { return fault == LayoutFault::none; }
};

// Throws std::invalid_argument when a set holds a bit of no layout.
void checkLayoutSet(LayoutSet accepted);

// The layout of a text, as LayoutJudgement::layout.
[[nodiscard]] std::optional<Layout> layoutOf(std::string_view text);

// Judges a text against the asked layouts: valid only as a number of one of them. Positions
// are characters of UTF-8 (a byte that begins no well-formed character is one), so a text of
// ten characters with one of several bytes is wrong for that position, not for its length. A
// set with a bit of no layout throws std::invalid_argument.
[[nodiscard]] LayoutJudgement judgeLayout(std::string_view text, LayoutSet accepted = kAllLayouts);

}  // namespace diradez
