// The man page, from a template of its prose and the program's tables: the synopsis of each
// command and the option lists, worded as --help words them.
#pragma once

#include <string>
#include <string_view>

#include "command_line/option_table.h"

namespace diradez::cli {

// The template with each of its marker lines replaced:
//   .\" generated: synopsis               the synopsis of every command
//   .\" generated: options of COMMAND     the options of that command
//   .\" generated: options of diradez-cli the options that stand in place of a command
// std::runtime_error for a marker that names no command.
std::string manPage(std::string_view pageTemplate, const ProgramTable& program);

}  // namespace diradez::cli
