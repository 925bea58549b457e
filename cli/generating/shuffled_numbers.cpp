/*
 * Writes distinct numbers without remembering any: places 0 to count - 1 go through a seeded
 * shuffle, and each result is turned into a code or a layout.
 */
#include "generating/unique_methods.h"

#include "generating/number_space.h"
#include "generating/space_shuffle.h"

namespace diradez::cli {

void writeShuffledNumbers(NumberWriter& writer,
                          const GenerateOptions& options,
                          std::uint32_t seed,
                          const MadeSoFar& madeSoFar) {
    // The shuffle spans all the numbers that exist, not just count, so a larger count with the
    // same seed begins with the same rows.
    const SpaceShuffle shuffle(options.numbersThatExist(), seed);
    if (options.code) {
        for (std::uint64_t place = 0; place < options.count; ++place) {
            if (place % kMadeSoFarStep == 0) madeSoFar(place);
            writer.writeCode(*options.code, shuffle.at(place));
        }
        return;
    }
    const NumberSpace space(options.request());
    for (std::uint64_t place = 0; place < options.count; ++place) {
        if (place % kMadeSoFarStep == 0) madeSoFar(place);
        writer.write(space.at(shuffle.at(place)));
    }
}

}  // namespace diradez::cli
