// generate --unique's two methods, chosen by the count: redrawing repeats costs little until
// half the numbers that exist are taken; past that, a shuffle of them all.
#pragma once

#include <cstdint>

#include "generating/generate_options.h"
#include "generating/number_writer.h"

namespace diradez::cli {

// Up to half: numbers drawn as without --unique, a number written before dropped and the next
// drawn in its place.
void writeRedrawnUnique(NumberWriter& writer,
                        const GenerateOptions& options,
                        std::uint32_t seed,
                        const MadeSoFar& madeSoFar);

// Above half: the first count numbers of the seed's order of every number the options allow,
// with nothing drawn twice.
void writeShuffledNumbers(NumberWriter& writer,
                          const GenerateOptions& options,
                          std::uint32_t seed,
                          const MadeSoFar& madeSoFar);

}  // namespace diradez::cli
