// diradez-cli: generates and checks identity numbers from the command line, for scripts and
// test-data pipelines.
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "command_line/usage_error.h"
#include "commands/program_table.h"
#include "output/standard_output.h"
#include "platform/platform.h"

namespace diradez::cli {
namespace {

int run(std::vector<std::string> arguments) {
    if (arguments.empty()) throw UsageError("no command given (see diradez-cli --help)");
    const std::string word = arguments.front();
    arguments.erase(arguments.begin());
    const ProgramTable& program = programTable();
    for (const Option& option : program.options) {
        // "help" is taken as --help too, as a user new to options may type it.
        if (word == option.name || (!option.shortName.empty() && word == option.shortName) ||
            (word == "help" && option.name == "--help")) {
            option.take({});
            return 0;
        }
    }
    std::string names;
    for (const ProgramCommand& command : program.commands) {
        if (word == command.name) return command.run(std::move(arguments));
        names += (names.empty() ? "" : ", ") + std::string(command.name);
    }
    throw UsageError("unknown command '" + word + "' (commands: " + names + "; see diradez-cli --help)");
}

void report(std::string_view message) {
    try {
        writeAll(Stream::error, "diradez-cli: " + std::string(message) + "\n");
    } catch (const std::exception&) {
        // Nowhere left to say it; the exit code still tells.
    }
}

}  // namespace
}  // namespace diradez::cli

int main(int argc, char** argv) {
    using namespace diradez::cli;
    const ConsoleSession console;
    try {
        return run(utf8Arguments(argc, argv));
    } catch (const UsageError& error) {
        report(error.what());
        return 2;
    } catch (const std::exception& error) {
        report(error.what());
        return 1;
    }
}
