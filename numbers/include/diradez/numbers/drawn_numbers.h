// generate without --unique: each number drawn from the seed's stream as the desktop batch
// draws it. Every number takes the same number of draws, so any stretch of the numbers can be
// made on its own, starting where the draws of the numbers before it end.
#pragma once

#include <cstddef>
#include <cstdint>

#include "diradez/draw_stream.h"
#include "diradez/identifier_table.h"
#include "diradez/layout_generate.h"
#include "diradez/numbers/generate_options.h"
#include "diradez/numbers/number_sink.h"

namespace diradez::numbers {

// count serials of one region and sex, drawn as drawLayout draws them: with VariantDraws 1 (a
// layout with two characters for a sex), a ranged draw of 2 picks the character before the
// serial's draws. write(variant, serial) takes each.
template <std::size_t VariantDraws, typename Write>
void drawSerials(DrawStream& stream, std::uint64_t count, Write write) {
    DrawLanes<VariantDraws + SerialDigits{}.size()> lanes(stream);
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto draws = lanes.next();
        SerialDigits serial;
        for (std::size_t digit = 0; digit < serial.size(); ++digit)
            serial[digit] = draws[VariantDraws + digit] % 10u;
        write(VariantDraws == 0 ? 0 : static_cast<int>(draws[0] % 2u), serial);
    }
}

// The numbers first to first + count - 1 of the seed's run. A skip past 2^64 draws wraps as
// the draws themselves do.
template <NumberSink Sink>
void writeDrawnNumbers(Sink& sink,
                       const GenerateOptions& options,
                       std::uint32_t seed,
                       std::uint64_t first,
                       std::uint64_t count) {
    DrawStream stream(seed);
    stream.skip(first * options.drawsPerNumber());
    if (options.code) {
        for (std::uint64_t i = 0; i < count; ++i)
            sink.writeCode(*options.code, options.code->drawPlace(stream));
        return;
    }
    if (options.region && options.sex) {
        if (variantCount(options.kind) == 1) {
            sink.template writeDrawnSerials<0>(stream, *options.region, *options.sex, count);
        } else {
            sink.template writeDrawnSerials<1>(stream, *options.region, *options.sex, count);
        }
        return;
    }
    const LayoutRequest request = options.request();
    for (std::uint64_t i = 0; i < count; ++i)
        sink.write(drawLayout(stream, request));
}

}  // namespace diradez::numbers
