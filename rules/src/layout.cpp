#include "diradez/layout.h"

#include <array>

#include "diradez/layout_check.h"

namespace diradez {

std::string_view layoutName(Layout layout) {
    switch (layout) {
        case Layout::national:
            return "national";
        case Layout::residentNew:
            return "resident-new";
        case Layout::residentOld:
            break;
    }
    return "resident-old";
}

std::string_view faultName(LayoutFault fault) {
    switch (fault) {
        case LayoutFault::none:
            break;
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
    return {};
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
    const std::optional<int> letter = regionIndexOf(c);
    return letter ? regionTable()[static_cast<std::size_t>(*letter)].code.units : c - '0';
}

LayoutChecker::LayoutChecker(LayoutSet accepted) {
    for (std::size_t index = 0; index < letterSums_.size(); ++index) {
        const RegionCode code = regionTable()[index].code;
        letterSums_[index] = static_cast<std::uint32_t>(code.tens + 9 * code.units);
    }
    for (std::size_t byte = 0; byte < seconds_.size(); ++byte) {
        const auto meaning = secondCharacterMeaning(static_cast<char>(byte));
        if (!meaning) continue;
        const char second = secondCharacter(meaning->layout, meaning->sex, meaning->variant);
        seconds_[byte] = {static_cast<unsigned char>(meaning->layout), (accepted & layoutBit(meaning->layout)) != 0,
                          static_cast<unsigned char>(8 * secondCharacterValue(second))};
    }
}

std::optional<Layout> layoutOf(std::string_view text) {
    return judgeLayout(text).layout;
}

LayoutJudgement judgeLayout(std::string_view text, LayoutSet accepted) {
    // One checker for each set of layouts, made when first asked for.
    static const std::array<LayoutChecker, kAllLayouts + 1> checkers{
        LayoutChecker(0), LayoutChecker(1), LayoutChecker(2), LayoutChecker(3),
        LayoutChecker(4), LayoutChecker(5), LayoutChecker(6), LayoutChecker(7),
    };
    return checkers[accepted & kAllLayouts].judge(text);
}

}  // namespace diradez
