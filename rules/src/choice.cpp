#include "diradez/choice.h"

#include "diradez/region.h"

namespace diradez {

std::optional<Chosen> readRegion(std::string_view text) {
    if (text == kAnyWord) return Chosen{};
    if (text.size() == 1) {
        if (const std::optional<int> index = regionIndexOf(text[0])) return Chosen{index};
    }
    for (int index = 0; index < kRegionCount; ++index) {
        if (regionTable()[static_cast<std::size_t>(index)].listText == text) return Chosen{index};
    }
    return std::nullopt;
}

std::optional<Chosen> readSex(std::string_view text) {
    if (text == kAnyWord) return Chosen{};
    for (std::size_t sex = 0; sex < kSexWords.size(); ++sex) {
        if (text == kSexWords[sex].digit || text == kSexWords[sex].name) return Chosen{static_cast<int>(sex) + 1};
    }
    return std::nullopt;
}

}  // namespace diradez
