// generate --unique for a count that redraws its repeats: numbers drawn as without
// --unique, a number written before dropped and the next drawn in its place.
#pragma once

#include <cstdint>

#include "generating/generate_options.h"
#include "generating/number_writer.h"

namespace diradez::cli {

void writeRedrawnUnique(NumberWriter& writer,
                        const GenerateOptions& options,
                        std::uint32_t seed,
                        const MadeSoFar& madeSoFar);

}  // namespace diradez::cli
