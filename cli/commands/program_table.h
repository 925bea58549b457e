// The program's own vocabulary: its commands, with what each does and how to run it, and the
// options that come in place of a command (--help, --version).
#pragma once

#include "command_line/option_table.h"

namespace diradez::cli {

// diradez-cli's table. Its options' actions print the help or the version.
const ProgramTable& programTable();

}  // namespace diradez::cli
