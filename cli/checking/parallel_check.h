// check over standard input that is a regular file, on every core. The file is split into
// pieces at line ends; each thread checks a piece at a time into its own block of output and
// writes that block when every earlier piece is written, so the results come in input order,
// byte for byte as the streaming reader gives them. A line longer than a piece is read through
// a LineReader of its own. Memory stays a piece and an output block per thread, whatever the
// file holds, for at most as many threads as a bounded total holds (see laneCount).
#pragma once

#include <cstddef>
#include <cstdint>

#include "checking/check_settings.h"
#include "input/input_source.h"
#include "output/output.h"

namespace diradez::cli {

struct ParallelCheckSettings {
    unsigned threads = 1;
    // A piece is checked in about a tenth of a millisecond: long enough to outweigh handing it
    // over, short enough that a thread's output for it (up to about 12 bytes for each byte
    // read, in JSON with --explain) mostly fits the output block. Tests make it small, so that
    // small inputs take the paths of large ones.
    std::size_t pieceSize = std::size_t{256} << 10;
};

// How many threads a parallel check of length bytes would use: settings.threads, or 1 when
// they hold too few pieces to share, and the streaming reader does better.
unsigned parallelCheckThreads(std::uint64_t length, const ParallelCheckSettings& settings);

// The most threads a check of standard input takes, however many are asked for: as many as
// the bounded total holds (see laneCount).
unsigned mostParallelCheckThreads();

struct ParallelCheckResult {
    bool allCorrect = true;
    std::uint64_t end = 0;  // where the input ended
};

// Checks every line of the input from start, giving each block of results to destination in
// order. Throws what reading or destination threw.
ParallelCheckResult checkInParallel(const PlacedInput& input,
                                    std::uint64_t start,
                                    const ParallelCheckSettings& parallel,
                                    const CheckSettings& settings,
                                    const Output::Destination& destination);

}  // namespace diradez::cli
