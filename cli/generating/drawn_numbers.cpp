/*
 * Writes one stretch of a seed's run: a fresh stream is moved to the stretch's first draw, then
 * one of three loops takes its draws in order, for a code row, a fixed region and sex, or a full
 * layout.
 */
#include "generating/drawn_numbers.h"

namespace diradez::cli {

void writeDrawnNumbers(NumberWriter& writer,
                       const GenerateOptions& options,
                       std::uint32_t seed,
                       std::uint64_t first,
                       std::uint64_t count) {
    DrawStream stream(seed);
    stream.skip(first * options.drawsPerNumber());
    if (options.code) {
        for (std::uint64_t i = 0; i < count; ++i)
            writer.writeCode(*options.code, options.code->drawPlace(stream));
        return;
    }
    // This tests that both were given, not their values, so region index 0 counts.
    if (options.region && options.sex) {
        if (variantCount(options.kind) == 1) {
            writer.writeDrawnSerials<0>(stream, *options.region, *options.sex, count);
        } else {
            writer.writeDrawnSerials<1>(stream, *options.region, *options.sex, count);
        }
        return;
    }
    const LayoutRequest request = options.request();
    for (std::uint64_t i = 0; i < count; ++i)
        writer.write(drawLayout(stream, request));
}

}  // namespace diradez::cli
