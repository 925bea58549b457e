// check over standard input that is a regular file, on every core. The file is split into
// pieces at line ends; each thread checks a piece at a time into its own block of output and
// writes that block when every earlier piece is written, so the results come in input order,
// byte for byte as the streaming reader gives them. A line longer than a piece is read through
// a LineReader of its own. Memory stays a piece and an output block per thread, whatever the
// file holds.
#pragma once

#include "checking/check_settings.h"
#include "input/input_source.h"

namespace diradez::cli {

// How many threads a parallel check of the file would use: 1 when one core is all there is,
// or the file holds too few pieces to share, and the streaming reader does better.
unsigned parallelCheckThreads(const InputFile& file);

// Checks every line of the file, writing each result to standard output in order. Returns
// whether every line was correct. Throws std::system_error when reading or writing fails.
bool checkInParallel(const InputFile& file, unsigned threads, const CheckSettings& settings);

}  // namespace diradez::cli
