#include "diradez/layout.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "diradez/layout_check.h"
#include "diradez/region.h"

namespace diradez {

void refuseLayout(Layout layout) {
    throw std::invalid_argument("layout: " + std::to_string(static_cast<int>(layout)) + " is not a layout");
}

void refuseSex(int sex) {
    throw std::invalid_argument("sex: " + std::to_string(sex) + " is not 1 (male) or 2 (female)");
}

void refuseVariant(int variant) {
    throw std::invalid_argument("variant: " + std::to_string(variant) + " is not one of the layout's characters");
}

std::string_view layoutName(Layout layout) {
    const auto row = static_cast<std::size_t>(layout);
    if (row >= std::size(kIdentifierRows)) refuseLayout(layout);
    return kIdentifierRows[row].name;
}

std::string_view faultName(LayoutFault fault) {
    switch (fault) {
        case LayoutFault::none:
            return {};
        case LayoutFault::length:
            return "length";
        case LayoutFault::regionLetter:
            return "region-letter";
        case LayoutFault::secondCharacter:
            return "second-character";
        case LayoutFault::nonDigit:
            return "non-digit";
        case LayoutFault::checkDigit:
            return "check-digit";
    }
    throw std::invalid_argument("fault: " + std::to_string(static_cast<int>(fault)) + " is not a layout fault");
}

std::optional<SecondCharacterMeaning> secondCharacterMeaning(char c) {
    // A letter in either case: the region table holds it in upper case.
    if (const std::optional<int> letter = regionIndexOf(c)) c = regionTable()[static_cast<std::size_t>(*letter)].letter;
    for (int number = 0; number < kLayoutCount; ++number) {
        const auto layout = static_cast<Layout>(number);
        const std::size_t at = secondCharacters(layout).find(c);
        if (at != std::string_view::npos)
            return SecondCharacterMeaning{layout, static_cast<int>(at % 2) + 1, static_cast<int>(at / 2)};
    }
    return std::nullopt;
}

int secondCharacterValue(char c) {
    if (!secondCharacterMeaning(c)) {
        throw std::invalid_argument("second character: '" + std::string(1, c) +
                                    "' is none of the layouts' characters of position 2");
    }
    const std::optional<int> letter = regionIndexOf(c);
    return letter ? regionTable()[static_cast<std::size_t>(*letter)].code.units : c - '0';
}

void checkLayoutSet(LayoutSet accepted) {
    if ((accepted & ~kAllLayouts) != 0) {
        throw std::invalid_argument("accepted: " + std::to_string(accepted) + " holds a bit of no layout");
    }
}

std::optional<Layout> layoutOf(std::string_view text) {
    return judgeLayout(text).layout;
}

const LayoutChecker& layoutChecker(LayoutSet accepted) {
    checkLayoutSet(accepted);
    // One checker for every set of layouts, all made when one is first asked for.
    static const std::vector<LayoutChecker> checkers = [] {
        std::vector<LayoutChecker> made;
        made.reserve(kAllLayouts + 1);
        for (LayoutSet set = 0; set <= kAllLayouts; ++set)
            made.emplace_back(set);
        return made;
    }();
    return checkers[accepted];
}

LayoutJudgement judgeLayout(std::string_view text, LayoutSet accepted) {
    return layoutChecker(accepted).judge(text);
}

}  // namespace diradez
