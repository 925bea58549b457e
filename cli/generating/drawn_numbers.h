// generate without --unique: each number drawn from the seed's stream as the desktop batch
// draws it. Every number takes the same number of draws, so any stretch of the numbers can be
// made on its own, starting where the draws of the numbers before it end.
#pragma once

#include <cstdint>

#include "generating/generate_options.h"
#include "generating/number_writer.h"

namespace diradez::cli {

// The numbers first to first + count - 1 of the seed's run. A skip past 2^64 draws wraps as
// the draws themselves do.
void writeDrawnNumbers(NumberWriter& writer,
                       const GenerateOptions& options,
                       std::uint32_t seed,
                       std::uint64_t first,
                       std::uint64_t count);

}  // namespace diradez::cli
