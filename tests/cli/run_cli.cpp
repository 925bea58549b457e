/*
 * Starts the built diradez-cli as a child process, connects its standard streams to files, pipes
 * or a pseudo-terminal, and collects what it wrote and how it ended. The runners share one
 * pattern: prepare the stream actions, let startCli spawn the child and destroy those actions,
 * close the child's ends in this process, move the data, then reap the child with exitCodeOf.
 * Closing those ends matters, since a pipe reports its end only when its last writer is gone. The
 * one-shot runners return a finished result, while CliProcess keeps the child alive between calls
 * until finish or its destructor.
 */
#include "run_cli.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

// Handed to posix_spawn, so that the program runs with the environment of the tests.
extern char** environ;

namespace diradez::cli::testing {
namespace {

// A file in the test's scratch folder, removed when done; the program's streams go through
// files so that neither side can block the other, whatever the sizes.
class ScratchFile {
public:
    explicit ScratchFile(std::string_view contents) {
        std::string pattern = std::string(::testing::TempDir()) + "diradez-cli-XXXXXX";
        // mkstemp creates the file and writes the name it chose over the X's, which is why the
        // pattern has to be a string of its own that can be changed.
        const int fd = mkstemp(pattern.data());
        if (fd < 0) throw std::runtime_error("cannot create a scratch file in " + ::testing::TempDir());
        close(fd);
        path_ = pattern;
        // The stream is a temporary that is flushed and closed at the end of this statement, so
        // the contents are on file before a program can open it.
        std::ofstream(path_, std::ios::binary).write(contents.data(), static_cast<std::streamsize>(contents.size()));
    }
    ~ScratchFile() { unlink(path_.c_str()); }
    // A copy would remove the same file a second time, and the first of the two to go would take
    // it from the other.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return path_; }
    std::string contents() const {
        // Opened at its end, so that tellg gives the size; the text is then made that long and
        // filled in one read from the start.
        std::ifstream file(path_, std::ios::binary | std::ios::ate);
        std::string text(static_cast<std::size_t>(file.tellg()), '\0');
        file.seekg(0).read(text.data(), static_cast<std::streamsize>(text.size()));
        return text;
    }

private:
    std::string path_;
};

// Starts diradez-cli with these arguments and these changes to its streams.
pid_t startCli(const std::vector<std::string>& arguments, posix_spawn_file_actions_t& actions) {
    // The array holds pointers into the caller's strings, with the program itself first and a null
    // pointer as the end that posix_spawn looks for.
    std::vector<char*> argv{const_cast<char*>(DIRADEZ_CLI)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, DIRADEZ_CLI, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error(std::string("cannot start ") + DIRADEZ_CLI);
    return pid;
}

// Waits for the program to end and reaps it, so it can be called once for each process. A program
// ended by a signal gives 128 plus the signal's number, as in a shell: SIGKILL, 9, gives 137.
int exitCodeOf(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

CliRun runCli(const std::vector<std::string>& arguments, std::string_view input) {
    const ScratchFile in(input);
    const ScratchFile out("");
    const ScratchFile err("");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.path().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.path().c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.path().c_str(), O_WRONLY | O_TRUNC, 0);
    const pid_t pid = startCli(arguments, actions);
    // Values in braces are evaluated from left to right, so the wait for the program comes before
    // its files are read. Reading them first could return output that is only partly written.
    return CliRun{exitCodeOf(pid), out.contents(), err.contents()};
}

CliRun runCliOnOneFile(const std::vector<std::string>& arguments, std::string_view contents, bool append) {
    const ScratchFile file(contents);
    const ScratchFile err("");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, file.path().c_str(), O_RDONLY, 0);
    // Input and output are opened separately and so have offsets of their own. With O_APPEND each
    // write lands behind the contents; with O_TRUNC the file is already empty when the program
    // begins to read.
    posix_spawn_file_actions_addopen(&actions, 1, file.path().c_str(), O_WRONLY | (append ? O_APPEND : O_TRUNC), 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.path().c_str(), O_WRONLY | O_TRUNC, 0);
    // The program inherits the limit; this process writes nothing while it is set.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit limited = before;
    // The limit is the size of the contents plus 1 MiB, unless a lower one is already in force. A
    // write past it raises SIGXFSZ in the program or fails with EFBIG, which ends a run that feeds
    // on its own output.
    limited.rlim_cur = std::min<rlim_t>(before.rlim_cur, contents.size() + (rlim_t{1} << 20));
    setrlimit(RLIMIT_FSIZE, &limited);
    const pid_t pid = startCli(arguments, actions);
    setrlimit(RLIMIT_FSIZE, &before);
    return CliRun{exitCodeOf(pid), file.contents(), err.contents()};
}

CliRun runCliThroughPipe(const std::vector<std::string>& arguments, std::string_view input) {
    const ScratchFile out("");
    const ScratchFile err("");
    int toProgram[2];
    // O_CLOEXEC keeps the original ends out of the program, while the copy that dup2 puts on
    // descriptor 0 stays open. If the program held the writing end itself, it would never see its
    // input end.
    if (pipe2(toProgram, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for diradez-cli");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toProgram[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.path().c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.path().c_str(), O_WRONLY | O_TRUNC, 0);
    pid_t pid = -1;
    try {
        pid = startCli(arguments, actions);
    } catch (...) {
        close(toProgram[0]);
        close(toProgram[1]);
        throw;
    }
    // With the reading end closed here, a write after the program has gone fails instead of
    // waiting for a reader.
    close(toProgram[0]);
    // A program that ends before reading everything makes the writes fail with EPIPE, which
    // only ends the feeding.
    const auto previousHandler = signal(SIGPIPE, SIG_IGN);
    // A write may take only part of the text, so the part that was taken is cut off and the rest
    // tried again. Output goes to files, so the program cannot block on it while it is being fed.
    while (!input.empty()) {
        const ssize_t written = write(toProgram[1], input.data(), input.size());
        if (written <= 0) break;
        input.remove_prefix(static_cast<std::size_t>(written));
    }
    // The handler belongs to the whole process, so the earlier one is put back once feeding is
    // over.
    signal(SIGPIPE, previousHandler);
    // This is the program's end of input, and it has to come before the wait below, or both sides
    // would wait for each other.
    close(toProgram[1]);
    return CliRun{exitCodeOf(pid), out.contents(), err.contents()};
}

// Standard error is not redirected, so the program's messages appear among those of the tests.
CliProcess::CliProcess(const std::vector<std::string>& arguments) {
    int toProgram[2];
    int fromProgram[2];
    if (pipe2(toProgram, O_CLOEXEC) != 0 || pipe2(fromProgram, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make pipes for diradez-cli");
    input_ = toProgram[1];
    output_ = fromProgram[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toProgram[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromProgram[1], 1);
    try {
        pid_ = startCli(arguments, actions);
    } catch (...) {
        close(toProgram[0]);
        close(fromProgram[1]);
        throw;
    }
    close(toProgram[0]);
    // If this process kept the writing end, reads from output_ would wait forever after the
    // program has ended.
    close(fromProgram[1]);
}

CliProcess::~CliProcess() {
    if (input_ >= 0) close(input_);
    if (output_ >= 0) close(output_);
    // After finish the id is -1 and nothing is left to stop. The check is also needed because kill
    // with -1 signals every process that it may.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

void CliProcess::write(std::string_view text) {
    while (!text.empty()) {
        // The :: picks the system call, as the member function of the same name would hide it. The
        // call blocks while the pipe is full.
        const ssize_t written = ::write(input_, text.data(), text.size());
        if (written < 0) throw std::runtime_error("cannot write to diradez-cli");
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string CliProcess::readLine(std::chrono::milliseconds limit) {
    // One deadline for the whole call: the time left is worked out anew in each round, so output
    // that arrives in small parts cannot stretch the limit.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Text kept from earlier reads is looked at first. If one read brought "a\nb", this call
        // returns "a" and leaves "b" for the next.
        if (const auto end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{output_, POLLIN, 0};
        // Leaves the loop when time is up or poll reports nothing. A closed pipe also counts as
        // ready, and then the read returns 0.
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) != 1) break;
        char buffer[4096];
        const ssize_t got = read(output_, buffer, sizeof buffer);
        if (got <= 0) break;
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
    // Hands over the unfinished text and empties the store, so that it is not returned twice.
    return std::exchange(pending_, {});
}

// The order matters: the input is closed so that the program can end, the output is drained so
// that it cannot block on a full pipe, and only then is it waited for. It may be called once,
// since the id is given up here and the destructor then leaves the process alone.
int CliProcess::finish() {
    close(input_);
    input_ = -1;
    char buffer[4096];
    while (read(output_, buffer, sizeof buffer) > 0) {
    }
    return exitCodeOf(std::exchange(pid_, -1));
}

TerminalRun runCliOnTerminal(const std::vector<std::string>& arguments, const TerminalSetup& setup) {
    int terminal = -1;
    int side = -1;
    winsize size{};
    size.ws_row = 24;
    size.ws_col = setup.columns;
    // The tests read from terminal, and side is the end that the program sees as its terminal,
    // with the size given here.
    if (openpty(&terminal, &side, nullptr, nullptr, &size) != 0)
        throw std::runtime_error("cannot open a terminal for diradez-cli");
    // Raw, so that what is read is what was written, \n not made \r\n.
    termios modes{};
    tcgetattr(side, &modes);
    cfmakeraw(&modes);
    tcsetattr(side, TCSANOW, &modes);
    // An end that stays -1 is not in use; the steps below test for that instead of asking the
    // setup again.
    int output[2] = {-1, -1};
    int error[2] = {-1, -1};
    if ((!setup.outputOnTerminal && pipe2(output, O_CLOEXEC) != 0) ||
        (!setup.errorOnTerminal && pipe2(error, O_CLOEXEC) != 0))
        throw std::runtime_error("cannot make pipes for diradez-cli");
    int input[2] = {-1, -1};
    // The input text is used only when inputHeldOpen is above zero; otherwise the program reads
    // from /dev/null.
    if (setup.inputHeldOpen.count() > 0 && pipe2(input, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe for diradez-cli");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input[0] >= 0) {
        posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    } else {
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    }
    posix_spawn_file_actions_adddup2(&actions, setup.outputOnTerminal ? side : output[1], 1);
    posix_spawn_file_actions_adddup2(&actions, setup.errorOnTerminal ? side : error[1], 2);
    const pid_t pid = startCli(arguments, actions);
    // While this process holds side or a writing end, the reading loop below would not see the
    // program's end.
    for (const int end : {side, output[1], error[1], input[0]})
        if (end >= 0) close(end);
    std::thread producer;
    if (input[1] >= 0) {
        // Feeds from a thread of its own, so that this one can read the output meanwhile. It
        // refers to the caller's setup, which stays valid because the thread is joined before the
        // function returns.
        producer = std::thread([&setup, to = input[1]] {
            for (std::string_view rest = setup.input; !rest.empty();) {
                const ssize_t wrote = ::write(to, rest.data(), rest.size());
                if (wrote <= 0) break;
                rest.remove_prefix(static_cast<std::size_t>(wrote));
            }
            std::this_thread::sleep_for(setup.inputHeldOpen);
            close(to);
        });
    }
    std::this_thread::sleep_for(setup.readerLag);

    TerminalRun run;
    // Pairs each descriptor with the field of run that collects its bytes, so run has to stay
    // where it is during the loop.
    std::vector<std::pair<pollfd, std::string*>> sources{{{terminal, POLLIN, 0}, &run.terminal}};
    if (output[0] >= 0) sources.push_back({{output[0], POLLIN, 0}, &run.out});
    if (error[0] >= 0) sources.push_back({{error[0], POLLIN, 0}, &run.err});
    while (!sources.empty()) {
        std::vector<pollfd> ready;
        for (const auto& source : sources)
            ready.push_back(source.first);
        poll(ready.data(), ready.size(), -1);
        // Goes backwards, so that erasing a source does not shift those still to be visited, and
        // ready and sources keep matching by index.
        for (std::size_t i = ready.size(); i-- > 0;) {
            if (ready[i].revents == 0) continue;
            char buffer[65536];
            const ssize_t got = read(ready[i].fd, buffer, sizeof buffer);
            // A terminal whose program has gone reads as an error (EIO), a pipe as its end.
            if (got > 0) {
                sources[i].second->append(buffer, static_cast<std::size_t>(got));
            } else {
                close(ready[i].fd);
                sources.erase(sources.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    if (producer.joinable()) producer.join();
    run.exitCode = exitCodeOf(pid);
    return run;
}

// The first list is taken by value, so the arguments kept in a table of cases are not changed by
// the insertion.
CliRun runCli(std::vector<std::string> first, const std::vector<std::string>& rest, std::string_view input) {
    first.insert(first.end(), rest.begin(), rest.end());
    return runCli(first, input);
}

void expectUsageError(const CliRun& run, std::string_view message) {
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, message);
    EXPECT_EQ(run.out, "");
}

// A final \n does not start another line: "a\n" gives "a", "a\n\nb" gives "a", "" and "b", and an
// empty text gives no lines. A \r is kept.
std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace diradez::cli::testing
