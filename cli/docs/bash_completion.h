// The bash completion, from a template of its logic and the program's tables: the commands,
// each command's options and the words of the options that take fixed values.
#pragma once

#include <string>
#include <string_view>

#include "command_line/option_table.h"

namespace diradez::cli {

// The template with each line "# generated: WHAT" replaced by the case branches (or, for
// "program", the variables) that WHAT names: program, options, values, takes-value,
// either-case. std::runtime_error for another WHAT.
std::string bashCompletion(std::string_view completionTemplate, const ProgramTable& program);

}  // namespace diradez::cli
