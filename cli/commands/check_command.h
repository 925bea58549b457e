// diradez-cli check: judges each operand, or each line of standard input, as the desktop
// tool's Check button does, and writes one verdict line per text.
#pragma once

#include <string>
#include <vector>

namespace diradez::cli {

// Returns the exit code: 0 when every text was correct, 1 otherwise. UsageError for a bad
// command line.
int runCheck(std::vector<std::string> arguments);

}  // namespace diradez::cli
