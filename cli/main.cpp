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

const ProgramCommand& commandNamed(const std::string& word) {
    std::string names;
    for (const ProgramCommand& command : programTable().commands) {
        if (word == command.name) return command;
        names += (names.empty() ? "" : ", ") + std::string(command.name);
    }
    throw UsageError("unknown command '" + word + "' (commands: " + names + "; see diradez-cli --help)");
}

int run(std::vector<std::string> arguments) {
    if (arguments.empty()) throw UsageError("no command given (see diradez-cli --help)");
    const std::string word = arguments.front();
    arguments.erase(arguments.begin());
    for (const Option& option : programTable().options) {
        // "help" is taken as --help too, as a user new to options may type it.
        const bool help = option.name == "--help";
        if (word != option.name && (option.shortName.empty() || word != option.shortName) && !(help && word == "help"))
            continue;
        if (help && !arguments.empty()) {
            // --help generate asks for what generate --help tells.
            const ProgramCommand& command = commandNamed(arguments.front());
            arguments.front() = "--help";
            return command.run(std::move(arguments));
        }
        if (!arguments.empty()) {
            throw UsageError(std::string(option.name) + " takes no operand, but was given '" + arguments.front() +
                             "' (see diradez-cli --help)");
        }
        option.take({});
        return 0;
    }
    return commandNamed(word).run(std::move(arguments));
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
