// What find and mask share: the kinds they look for, and how they report an input that failed
// while the others go on.
#pragma once

#include <functional>
#include <string_view>

#include "command_line/option_table.h"
#include "diradez/identifier_scanner.h"

namespace diradez::cli {

// --kind K[,K...], which sets kinds.
Option scanKindOption(ScanKinds& kinds);

// Writes "diradez-cli: COMMAND: MESSAGE" to standard error, as a run goes on past a failed
// input or ends with exit code 2; a failure to write it is let go (the exit code still tells).
void reportFailure(std::string_view command, std::string_view message);

// The exit code of run(), or 2 after reporting any failure it throws but a usage error, which
// goes on to the program's own report.
int exitTwoOnFailure(std::string_view command, const std::function<int()>& run);

}  // namespace diradez::cli
