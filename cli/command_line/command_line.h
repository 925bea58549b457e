// A command's command line in one pass, read by the command's table: --help (or -h), which
// every command takes, and the command's own options, each with what to do with its value.
#pragma once

#include <string>
#include <vector>

#include "command_line/option_table.h"

namespace diradez::cli {

// Reads the arguments. Returns false when --help or -h was given and the help printed: the
// command then has nothing more to do. UsageError for an unknown option, a value missing or
// given to a flag, or an operand the command does not take.
bool readCommandLine(const CommandTable& table, std::vector<std::string> arguments);

}  // namespace diradez::cli
