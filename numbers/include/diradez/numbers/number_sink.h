// What generate's numbers are written into: a front end's own writer (the command line's rows)
// or a TextSink, which writes each number's text where its front end keeps it.
#pragma once

#include <cstdint>

#include "diradez/draw_stream.h"
#include "diradez/identifier_table.h"
#include "diradez/layout_generate.h"

namespace diradez::numbers {

// A sink takes a persons' number as drawn, a code at its place, and a run of count numbers of
// one region and sex drawn from the stream (with drawSerials, whose loop it holds so that what
// stays the same for the run stays in registers).
template <typename Sink>
concept NumberSink =
    requires(Sink& sink, const LayoutDraw& draw, const CodeRow& row, std::uint64_t place, DrawStream& stream) {
    sink.write(draw);
    sink.writeCode(row, place);
    sink.template writeDrawnSerials<0>(stream, 0, 1, place);
    sink.template writeDrawnSerials<1>(stream, 0, 1, place);
};

}  // namespace diradez::numbers
