// generate --unique for a count that does not redraw its repeats: the first count numbers of
// the seed's order of every number the options allow, with nothing drawn twice.
#pragma once

#include <cstdint>

#include "generating/generate_options.h"
#include "generating/number_writer.h"

namespace diradez::cli {

void writeShuffledNumbers(NumberWriter& writer,
                          const GenerateOptions& options,
                          std::uint32_t seed,
                          const MadeSoFar& madeSoFar);

}  // namespace diradez::cli
