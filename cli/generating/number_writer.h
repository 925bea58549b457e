// The rows of generated numbers, generate's sink: the number alone in text form; with its
// region and sex in the other forms, as one piece worked out once for each region and sex.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "diradez/layout.h"
#include "diradez/layout_generate.h"
#include "diradez/numbers/drawn_numbers.h"
#include "diradez/numbers/number_heads.h"
#include "diradez/region.h"
#include "output/fixed_piece.h"
#include "output/format.h"
#include "output/output.h"
#include "output/row_writer.h"

namespace diradez::cli {

class NumberWriter {
public:
    NumberWriter(Format format, Layout layout, Output& output);

    void writeHeader() { rows_.writeHeader(); }

    void write(const LayoutDraw& draw) {
        writeRow(rows_.output(), opening_, heads_.at(draw.region, draw.sex, draw.variant), draw.serial,
                 tails_[tailIndex(draw.region, draw.sex)]);
    }

    // The code at a place of the row: alone in text form, with no region or sex in the others.
    void writeCode(const CodeRow& row, std::uint64_t place) {
        Output& output = rows_.output();
        char* out = output.room(sizeof opening_.text + kLongestCode + sizeof codeTail_.text);
        std::memcpy(out, opening_.text, sizeof opening_.text);
        const std::size_t length = opening_.length + row.writeAt(place, out + opening_.length);
        std::memcpy(out + length, codeTail_.text, sizeof codeTail_.text);
        output.commit(length + codeTail_.length);
    }

    // count numbers of one region and sex. The pieces are copied into locals first: the bytes
    // written could alias the members, which would then be loaded again for every number.
    template <std::size_t VariantDraws>
    void writeDrawnSerials(DrawStream& stream, int region, int sex, std::uint64_t count) {
        const Opening opening = opening_;
        const std::array<NumberHead, 2> heads{heads_.at(region, sex, 0),
                                              heads_.at(region, sex, VariantDraws == 0 ? 0 : 1)};
        const Tail tail = tails_[tailIndex(region, sex)];
        Output& output = rows_.output();
        numbers::drawSerials<VariantDraws>(stream, count, [&](int variant, const SerialDigits& serial) {
            writeRow(output, opening, heads[static_cast<std::size_t>(variant)], serial, tail);
        });
    }

private:
    using Opening = FixedPiece<8>;
    using Tail = FixedPiece<32>;

    // The number goes straight into the output, between pieces worked out once and copied in
    // blocks of a fixed size.
    static void writeRow(Output& output,
                         const Opening& opening,
                         const NumberHead& head,
                         const SerialDigits& serial,
                         const Tail& tail) {
        char* out = output.room(sizeof opening.text + kMaxNumberLength + sizeof tail.text);
        std::memcpy(out, opening.text, sizeof opening.text);
        const std::size_t length = opening.length + writeLayoutNumber(out + opening.length, head, serial);
        std::memcpy(out + length, tail.text, sizeof tail.text);
        output.commit(length + tail.length);
    }

    static std::size_t tailIndex(int region, int sex) { return static_cast<std::size_t>(region * 2 + sex - 1); }

    RowWriter rows_;
    Opening opening_;
    numbers::NumberHeads heads_;
    std::array<Tail, kRegionCount * 2> tails_;
    Tail codeTail_;
};

}  // namespace diradez::cli
