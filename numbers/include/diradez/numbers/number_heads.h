// The heads of a layout's numbers, one for each region, sex and character of the sex: what
// writing a drawn number needs beside its serial, worked out once for every run.
#pragma once

#include <array>
#include <cstddef>

#include "diradez/layout.h"
#include "diradez/layout_generate.h"
#include "diradez/region.h"

namespace diradez::numbers {

class NumberHeads {
public:
    explicit NumberHeads(Layout layout);

    const NumberHead& at(int region, int sex, int variant) const { return heads_[indexOf(region, sex, variant)]; }

private:
    static std::size_t indexOf(int region, int sex, int variant) {
        return static_cast<std::size_t>(region * 4 + variant * 2 + sex - 1);
    }

    std::array<NumberHead, kRegionCount * 4> heads_;
};

// The heads of each layout, made once.
const NumberHeads& numberHeadsOf(Layout layout);

}  // namespace diradez::numbers
