// diradez-cli regions: the region table, one region per line.
#pragma once

#include <string>
#include <vector>

namespace diradez::cli {

// Returns the exit code, 0. UsageError for a bad command line.
int runRegions(std::vector<std::string> arguments);

}  // namespace diradez::cli
