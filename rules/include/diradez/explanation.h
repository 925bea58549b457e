// What a checked text's positions mean, as `diradez-cli check --explain` tells it: one answer
// for every program that explains a check (the command line, the WebAssembly module, the
// database extension), worked out here and worded from one table.
//
// The answers are small enums; explanationWord() gives each value's words exactly as the command
// line's JSON shows them. A value that stands for "nothing to tell" has empty words: the JSON
// writes null for it.
#pragma once

#include <array>
#include <string_view>

#include "diradez/bulk_check.h"
#include "diradez/layout.h"
#include "diradez/region.h"

namespace diradez {

// The desktop check: what the character after the letter tells.
enum class DesktopPositionTwo : unsigned char {
    missing,              // the text has no character after the letter
    male,                 // 1
    female,               // 2
    residentCertificate,  // 8 or 9
    unassigned,           // another digit
    notADigit,
};
inline constexpr int kDesktopPositionTwoCount = 6;

struct DesktopExplanation {
    int region = kRegionCount;  // the list index of the first byte's region; kRegionCount for none
    DesktopPositionTwo position2 = DesktopPositionTwo::missing;
};

// Explains a text for the desktop check: the region of its first byte, and what the first
// character of restAfterLetter(text) tells. Any text may be explained.
[[nodiscard]] DesktopExplanation explainDesktop(std::string_view text);

// The layouts: what a text's positions 1, 2 and 3 tell.
enum class Sex : unsigned char { none, male, female };
inline constexpr int kSexCount = 3;

// The holder's group that position 2 tells: 0 for none, then each holder of the identifier
// table's rows in order (national 1, resident-new 2, resident-old's A or B 3 and C or D 4).
enum class Holder : unsigned char { none };
inline constexpr int kHolderCount = [] {
    int count = 1;
    for (int row = 0; row < kLayoutCount; ++row)
        count += variantCount(static_cast<Layout>(row));
    return count;
}();

struct LayoutExplanation {
    int region = kRegionCount;  // the list index of position 1's region; kRegionCount for none
    Sex sex = Sex::none;
    Holder position2 = Holder::none;
    PositionThree position3 = PositionThree::none;
};

// Explains a text for the layouts: position 1's region, and the sex and holder that position 2
// tells, with what position 3 then holds. Positions are characters (counted as LayoutChecker
// counts them): a text that is not ten characters long has none of them, so every answer is
// none; a character of several bytes means nothing in any position. Any text may be explained.
[[nodiscard]] LayoutExplanation explainLayout(std::string_view text);

// The words of each value, as the command line's JSON has them: "missing", "male", "resident
// certificate", the holders' and position 3's words of the identifier table, and so on; empty for
// Sex::none, Holder::none and PositionThree::none. A value outside its enum throws
// std::invalid_argument.
[[nodiscard]] std::string_view explanationWord(DesktopPositionTwo meaning);
[[nodiscard]] std::string_view explanationWord(Sex sex);
[[nodiscard]] std::string_view explanationWord(Holder holder);
[[nodiscard]] std::string_view explanationWord(PositionThree meaning);

// The region's list text (for example "台北市(A)"); empty for kRegionCount, the region of none.
// Any other index outside 0 to 25 throws std::invalid_argument.
[[nodiscard]] std::string_view regionWord(int region);

// The verdict of the desktop check: "correct", "wrong", or "error" when the rest after the
// letter is no integer. A value outside Outcome throws std::invalid_argument.
[[nodiscard]] std::string_view outcomeWord(Outcome outcome);

// The names of check's fields, in order: the first three always, the rest with --explain.
inline constexpr std::array<std::string_view, 5> kDesktopFieldNames{"input", "verdict", "message", "region",
                                                                    "position2"};
inline constexpr std::array<std::string_view, 10> kLayoutFieldNames{
    "input", "verdict", "kind", "region", "sex", "reason", "position2", "position3", "rules", "seventh_digit_case"};
inline constexpr std::size_t kUnexplainedFieldCount = 3;

}  // namespace diradez
