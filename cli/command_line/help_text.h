// --help of the program and of each command, written from their tables, every line within 80
// columns; and an option's help with its choices, which the man page shares.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "command_line/option_table.h"

namespace diradez::cli {

// How a help text is written out: its plain text, and the literal words (the choices).
struct TextStyle {
    std::function<std::string(std::string_view)> plain;
    std::function<std::string(std::string_view)> literal;
};

// The option's help paragraph with {choices} replaced by its choices and {range} by its
// range ("1 to 256"), in the style given.
std::string optionHelp(const Option& option, const TextStyle& style);

// Columns a UTF-8 text takes on a terminal: two for a wide East Asian character.
std::size_t displayWidth(std::string_view text);

// The text of diradez-cli COMMAND --help.
std::string commandHelp(const CommandTable& command);

// The text of diradez-cli --help.
std::string programHelp(const ProgramTable& program);

}  // namespace diradez::cli
