// diradez-cli generate: valid numbers by the million, reproducible with --seed.
#pragma once

#include <string>
#include <vector>

namespace diradez::cli {

// Returns the exit code, 0. UsageError for a bad command line.
int runGenerate(std::vector<std::string> arguments);

// The most threads a run without --unique takes, however many are asked for: as many as the
// threads' bounded memory holds (see laneCount).
unsigned mostGenerateThreads();

}  // namespace diradez::cli
