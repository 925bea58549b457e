// diradez-cli regions: the region table, one region per line.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "command_line/option_table.h"

namespace diradez::cli {

// Returns the exit code, 0. UsageError for a bad command line.
int runRegions(std::vector<std::string> arguments);

// Calls show with regions' table, for the texts written from it.
void describeRegions(const std::function<void(const CommandTable&)>& show);

}  // namespace diradez::cli
