// A sink that writes each number's text straight where a front end keeps it (a row of a table,
// an item of a list): texts.room() gives room for the longest number of the run's kind
// (kMaxNumberLength for persons' numbers, kLongestCode for codes; kLongestText for any), and
// texts.wrote(length) hears that the number written there is length bytes long.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>

#include "diradez/bulk_generate.h"
#include "diradez/draw_stream.h"
#include "diradez/identifier_table.h"
#include "diradez/layout.h"
#include "diradez/layout_generate.h"
#include "diradez/numbers/drawn_numbers.h"
#include "diradez/numbers/number_heads.h"

namespace diradez::numbers {

// The longest text a sink writes.
inline constexpr std::size_t kLongestText = std::max(kMaxNumberLength, kLongestCode);

template <typename Texts>
concept TextRoom = requires(Texts& texts, std::size_t length) {
    { texts.room() } -> std::same_as<char*>;
    texts.wrote(length);
};

template <TextRoom Texts>
class TextSink {
public:
    // The layout's numbers (a code row's need none: any layout serves).
    TextSink(Layout layout, Texts& texts) : heads_(numberHeadsOf(layout)), texts_(texts) {}

    void write(const LayoutDraw& draw) { writeNumber(heads_.at(draw.region, draw.sex, draw.variant), draw.serial); }

    void writeCode(const CodeRow& row, std::uint64_t place) { texts_.wrote(row.writeAt(place, texts_.room())); }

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
        texts_.wrote(writeLayoutNumber(texts_.room(), head, serial));
    }

    const NumberHeads& heads_;
    Texts& texts_;
};

}  // namespace diradez::numbers
