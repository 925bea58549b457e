// The rows of generated numbers: the number alone in text form; with its region and sex in the
// other forms, as one piece worked out once for each region and sex.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "diradez/layout.h"
#include "diradez/layout_generate.h"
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
        writeRow(rows_.output(), opening_, heads_[headIndex(draw.region, draw.sex, draw.variant)], draw.serial,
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

    // count numbers of one region and sex, drawn as drawLayout draws them: with VariantDraws 1
    // (a layout with two characters for a sex), a ranged draw of 2 picks the character before
    // the serial's draws. The pieces are copied into locals first: the bytes written could alias
    // the members, which would then be loaded again for every number.
    template <std::size_t VariantDraws>
    void writeDrawnSerials(DrawStream& stream, int region, int sex, std::uint64_t count) {
        const Opening opening = opening_;
        const std::array<NumberHead, 2> heads{heads_[headIndex(region, sex, 0)],
                                              heads_[headIndex(region, sex, VariantDraws == 0 ? 0 : 1)]};
        const Tail tail = tails_[tailIndex(region, sex)];
        Output& output = rows_.output();
        DrawLanes<VariantDraws + SerialDigits{}.size()> lanes(stream);
        for (std::uint64_t i = 0; i < count; ++i) {
            const auto draws = lanes.next();
            SerialDigits serial;
            for (std::size_t digit = 0; digit < serial.size(); ++digit)
                serial[digit] = draws[VariantDraws + digit] % 10u;
            writeRow(output, opening, heads[VariantDraws == 0 ? 0 : draws[0] % 2u], serial, tail);
        }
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
    static std::size_t headIndex(int region, int sex, int variant) {
        return static_cast<std::size_t>(region * 4 + variant * 2 + sex - 1);
    }

    RowWriter rows_;
    Opening opening_;
    std::array<NumberHead, kRegionCount * 4> heads_;
    std::array<Tail, kRegionCount * 2> tails_;
    Tail codeTail_;
};

}  // namespace diradez::cli
