// generate --unique's two methods, chosen by the count (GenerateOptions::redrawsRepeats):
// redrawing repeats while they are few and the numbers written fit a small set; past that, a
// shuffle of them all.
#pragma once

#include <cstdint>

#include "generating/generate_options.h"
#include "generating/number_writer.h"

namespace diradez::cli {

// Redrawn: numbers drawn as without --unique, a number written before dropped and the next
// drawn in its place.
void writeRedrawnUnique(NumberWriter& writer,
                        const GenerateOptions& options,
                        std::uint32_t seed,
                        const MadeSoFar& madeSoFar);

// Shuffled: the first count numbers of the seed's order of every number the options allow,
// with nothing drawn twice.
void writeShuffledNumbers(NumberWriter& writer,
                          const GenerateOptions& options,
                          std::uint32_t seed,
                          const MadeSoFar& madeSoFar);

}  // namespace diradez::cli
