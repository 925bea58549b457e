// diradez-cli mask: a copy of the input with every valid identifier starred or replaced by a
// stand-in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "command_line/option_table.h"

namespace diradez::cli {

int runMask(std::vector<std::string> arguments);
void describeMask(const std::function<void(const CommandTable&)>& show);

}  // namespace diradez::cli
