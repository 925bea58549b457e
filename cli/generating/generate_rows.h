// The rows of a run of generate in one of the output's forms, made on the calling thread.
#pragma once

#include <cstdint>

#include "diradez/numbers/generate_options.h"
#include "output/format.h"
#include "output/output.h"

namespace diradez::cli {

// The rows of the run (the CSV header first) into output: its destination gets each block as
// it fills, every block whole rows; what is left is the caller's to flush. madeSoFar, when
// set, hears now and then how many numbers are made.
void generateRows(const numbers::GenerateOptions& options,
                  Format format,
                  std::uint32_t seed,
                  Output& output,
                  const numbers::MadeSoFar& madeSoFar = nullptr);

}  // namespace diradez::cli
