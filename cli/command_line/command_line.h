// A command's command line in one pass: --help and --format, which every command takes, and
// the command's own options, each with what to do with its value.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "output/format.h"

namespace diradez::cli {

struct Option {
    std::string_view name;  // "--count"
    // Called with the option's value; a flag's is empty. May throw UsageError for a bad value.
    std::function<void(const std::string& value)> take;
    bool flag = false;
};

struct CommandLine {
    std::string_view command;  // "generate", as messages name it
    std::string_view help;     // printed for --help
    std::vector<Option> options;
    // Where operands go; nullptr when the command takes none.
    std::vector<std::string>* operands = nullptr;
};

// Reads the arguments. Returns false when --help was given and the help printed: the command
// then has nothing more to do. UsageError for an unknown option, a value missing or given to a
// flag, or an operand the command does not take.
bool readCommandLine(const CommandLine& line, std::vector<std::string> arguments, Format& format);

}  // namespace diradez::cli
