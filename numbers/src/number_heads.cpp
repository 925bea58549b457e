/*
 * Builds a table of number heads for each layout, by region, sex and variant, so that callers look
 * heads up instead of composing them again.
 */
#include "diradez/numbers/number_heads.h"

#include <utility>

namespace diradez::numbers {
namespace {

template <std::size_t... Index>
std::array<NumberHeads, sizeof...(Index)> headsOfEveryLayout(std::index_sequence<Index...>) {
    return {NumberHeads(static_cast<Layout>(Index))...};
}

}  // namespace

NumberHeads::NumberHeads(Layout layout) {
    for (int region = 0; region < kRegionCount; ++region) {
        // Sex runs from 1, not 0, unlike region and variant; indexOf is given it as it stands.
        for (int sex = 1; sex <= 2; ++sex) {
            for (int variant = 0; variant < variantCount(layout); ++variant)
                heads_[indexOf(region, sex, variant)] = numberHead(region, secondCharacter(layout, sex, variant));
        }
    }
}

const NumberHeads& numberHeadsOf(Layout layout) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const auto heads = headsOfEveryLayout(std::make_index_sequence<kLayoutCount>{});
    return heads[static_cast<std::size_t>(layout)];
}

}  // namespace diradez::numbers
