// The numbers of a run of generate, made on the calling thread: the rows generate writes, byte
// for byte, for any program that links this part (no threads, files or platform calls here).
#pragma once

#include <cstdint>

#include "generating/generate_options.h"
#include "generating/number_writer.h"
#include "output/output.h"

namespace diradez::cli {

// The rows of the run (the CSV header first) into output: its destination gets each block as
// it fills, every block whole rows; what is left is the caller's to flush. madeSoFar, when
// set, hears now and then how many numbers are made. options.count at most numbersThatExist()
// with --unique.
void generateNumbers(const GenerateOptions& options,
                     std::uint32_t seed,
                     Output& output,
                     const MadeSoFar& madeSoFar = nullptr);

// The same rows, without the CSV header, through a writer of options.format and options.kind
// that a caller making many small runs keeps (making one costs more than a few numbers).
void generateNumbers(NumberWriter& writer,
                     const GenerateOptions& options,
                     std::uint32_t seed,
                     const MadeSoFar& madeSoFar = nullptr);

}  // namespace diradez::cli
