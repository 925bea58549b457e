// Runs the built diradez-cli as a user's shell would: arguments, standard input, and what it
// writes and returns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace diradez::cli::testing {

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs diradez-cli with these arguments and this text as standard input.
CliRun runCli(const std::vector<std::string>& arguments, std::string_view input = {});

// Runs diradez-cli with the first arguments followed by the rest, as a table of cases builds them.
CliRun runCli(std::vector<std::string> first, const std::vector<std::string>& rest, std::string_view input = {});

// Expects the run to have failed as a usage error: exit code 2, this one-line message on
// standard error, nothing on standard output.
void expectUsageError(const CliRun& run, std::string_view message);

// The lines of text, each without its \n.
std::vector<std::string> linesOf(std::string_view text);

}  // namespace diradez::cli::testing
