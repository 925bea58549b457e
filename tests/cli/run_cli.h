// Runs the built diradez-cli as a user's shell would: arguments, standard input, and what it
// writes and returns.
#pragma once

#include <chrono>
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

// Runs diradez-cli with standard input and standard output on one file that holds contents,
// output opened for appending (`< f >> f`) or truncated (`< f > f`); out is what the file holds
// after. The file may grow by 1 MiB at most, so that a run that reads its own output ends.
CliRun runCliOnOneFile(const std::vector<std::string>& arguments, std::string_view contents, bool append);

// The same as runCli, but standard input is a pipe fed as the program reads it, as in a pipeline.
CliRun runCliThroughPipe(const std::vector<std::string>& arguments, std::string_view input);

// diradez-cli running with standard input and output on pipes, fed and read a piece at a time
// as a slow producer and an interactive reader would.
class CliProcess {
public:
    explicit CliProcess(const std::vector<std::string>& arguments);
    ~CliProcess();
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;

    void write(std::string_view text);
    // The next line of output without its \n; what came so far, unfinished, when none is whole
    // within the limit.
    std::string readLine(std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Ends the input, reads the rest of the output and returns the exit code.
    int finish();

private:
    int pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;  // output read past the last line taken
};

// Where a run's output and errors go: a terminal of this many columns, or a pipe each. Output
// is read only after readerLag, so that the program waits on it and a long run's progress
// line is due before the run ends.
struct TerminalSetup {
    bool outputOnTerminal = false;
    bool errorOnTerminal = true;
    unsigned short columns = 80;
    std::chrono::milliseconds readerLag{600};
    // Standard input: none (/dev/null), or a pipe given this text at once and then held open for
    // inputHeldOpen before it ends, as a slow producer's.
    std::string input{};
    std::chrono::milliseconds inputHeldOpen{0};
};

struct TerminalRun {
    int exitCode = -1;
    std::string terminal;  // what the terminal was sent, byte for byte
    std::string out;       // standard output, when not on the terminal
    std::string err;       // standard error, when not on the terminal
};

TerminalRun runCliOnTerminal(const std::vector<std::string>& arguments, const TerminalSetup& setup);

// The lines of text, each without its \n.
std::vector<std::string> linesOf(std::string_view text);

}  // namespace diradez::cli::testing
