// A sink that hands each number's text to take(std::string_view), for the front ends that keep
// numbers one by one (a row of a table, an item of a list). The text lives until take returns.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "diradez/bulk_generate.h"
#include "diradez/draw_stream.h"
#include "diradez/identifier_table.h"
#include "diradez/layout.h"
#include "diradez/layout_generate.h"
#include "diradez/numbers/drawn_numbers.h"
#include "diradez/numbers/number_heads.h"

namespace diradez::numbers {

// The longest text a sink hands over.
inline constexpr std::size_t kLongestText = std::max(kMaxNumberLength, kLongestCode);

template <typename Take>
class TextSink {
public:
    // The layout's numbers (a code row's need none: any layout serves).
    TextSink(Layout layout, Take take) : heads_(numberHeadsOf(layout)), take_(std::move(take)) {}

    void write(const LayoutDraw& draw) { writeNumber(heads_.at(draw.region, draw.sex, draw.variant), draw.serial); }

    void writeCode(const CodeRow& row, std::uint64_t place) {
        char text[kLongestCode];
        take_(std::string_view(text, row.writeAt(place, text)));
    }

    template <std::size_t VariantDraws>
    void writeDrawnSerials(DrawStream& stream, int region, int sex, std::uint64_t count) {
        const std::array<NumberHead, 2> heads{heads_.at(region, sex, 0),
                                              heads_.at(region, sex, VariantDraws == 0 ? 0 : 1)};
        drawSerials<VariantDraws>(stream, count, [&](int variant, const SerialDigits& serial) {
            writeNumber(heads[static_cast<std::size_t>(variant)], serial);
        });
    }

private:
    void writeNumber(const NumberHead& head, const SerialDigits& serial) {
        char text[kMaxNumberLength];
        take_(std::string_view(text, writeLayoutNumber(text, head, serial)));
    }

    const NumberHeads& heads_;
    Take take_;
};

}  // namespace diradez::numbers
