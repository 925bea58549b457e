// A command's command line in one pass, read by the command's table: its own options, each
// with what to do with its value, and --help (or -h), which every command takes.
#pragma once

#include <string>
#include <vector>

#include "command_line/option_table.h"

namespace diradez::cli {

// Reads the arguments, all of them. Returns false when --help or -h was among them and the
// help printed: the command then has nothing more to do. UsageError for an unknown option, a
// value missing or given to a flag, a number out of its option's range, or an operand the
// command does not take.
bool readCommandLine(const CommandTable& table, std::vector<std::string> arguments);

}  // namespace diradez::cli
