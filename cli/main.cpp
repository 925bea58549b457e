// diradez-cli: generates and checks identity numbers from the command line, for scripts and
// test-data pipelines.
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "command_line/usage_error.h"
#include "commands/check_command.h"
#include "commands/generate_command.h"
#include "commands/regions_command.h"
#include "output/standard_output.h"
#include "platform/platform.h"

namespace diradez::cli {
namespace {

constexpr std::string_view kHelp = R"help(Usage: diradez-cli COMMAND [OPTION...]

Generates and checks identity numbers: a region letter, a sex digit, seven serial digits and
a check digit.

Commands:
  generate   make valid numbers, reproducibly with --seed
  check      check numbers given as operands, or each line of standard input
  regions    list the region table

'diradez-cli COMMAND --help' describes a command; 'diradez-cli --version' prints the version.

Exit status: 0 when everything generated, or every text checked correct; 1 when a text was
wrong or failed to convert, or input or output failed; 2 for a usage error.
)help";

int run(std::vector<std::string> arguments) {
    if (arguments.empty()) throw UsageError("no command given (see diradez-cli --help)");
    const std::string command = arguments.front();
    arguments.erase(arguments.begin());
    if (command == "--help" || command == "-h" || command == "help") {
        print(kHelp);
        return 0;
    }
    if (command == "--version") {
        print("diradez-cli " DIRADEZ_VERSION "\n");
        return 0;
    }
    if (command == "generate") return runGenerate(std::move(arguments));
    if (command == "check") return runCheck(std::move(arguments));
    if (command == "regions") return runRegions(std::move(arguments));
    throw UsageError("unknown command '" + command + "' (commands: generate, check, regions; see diradez-cli --help)");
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
