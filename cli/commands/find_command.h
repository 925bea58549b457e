// diradez-cli find: where valid identifiers stand in files or standard input.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "command_line/option_table.h"

namespace diradez::cli {

int runFind(std::vector<std::string> arguments);
void describeFind(const std::function<void(const CommandTable&)>& show);

}  // namespace diradez::cli
