#include "diradez/layout_check.h"

#include "ten_characters.h"

namespace diradez {

LayoutChecker::LayoutChecker(LayoutSet accepted) {
    checkLayoutSet(accepted);
    for (std::size_t byte = 0; byte < seconds_.size(); ++byte) {
        const auto meaning = secondCharacterMeaning(static_cast<char>(byte));
        if (!meaning) continue;
        const char second = secondCharacter(meaning->layout, meaning->sex, meaning->variant);
        seconds_[byte] = {static_cast<unsigned char>(meaning->layout), (accepted & layoutBit(meaning->layout)) != 0,
                          static_cast<unsigned char>(8 * secondCharacterValue(second))};
    }
}

LayoutJudgement LayoutChecker::judgeCharacters(std::string_view text) const {
    const std::optional<std::array<char, 10>> characters = tenCharacters(text);
    if (!characters) return {std::nullopt, LayoutFault::length};
    return judgeTen<false>(characters->data());
}

}  // namespace diradez
