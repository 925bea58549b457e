#include "run_cli.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

extern char** environ;

namespace diradez::cli::testing {
namespace {

// A file in the test's scratch folder, removed when done; the program's streams go through
// files so that neither side can block the other, whatever the sizes.
class ScratchFile {
public:
    explicit ScratchFile(std::string_view contents) {
        std::string pattern = std::string(::testing::TempDir()) + "diradez-cli-XXXXXX";
        const int fd = mkstemp(pattern.data());
        if (fd < 0) throw std::runtime_error("cannot create a scratch file in " + ::testing::TempDir());
        close(fd);
        path_ = pattern;
        std::ofstream(path_, std::ios::binary).write(contents.data(), static_cast<std::streamsize>(contents.size()));
    }
    ~ScratchFile() { unlink(path_.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return path_; }
    std::string contents() const {
        std::ostringstream text;
        text << std::ifstream(path_, std::ios::binary).rdbuf();
        return text.str();
    }

private:
    std::string path_;
};

}  // namespace

CliRun runCli(const std::vector<std::string>& arguments, std::string_view input) {
    const ScratchFile in(input);
    const ScratchFile out("");
    const ScratchFile err("");
    std::vector<char*> argv{const_cast<char*>(DIRADEZ_CLI)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.path().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.path().c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.path().c_str(), O_WRONLY | O_TRUNC, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, DIRADEZ_CLI, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error(std::string("cannot start ") + DIRADEZ_CLI);
    int status = 0;
    waitpid(pid, &status, 0);

    CliRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = out.contents();
    run.err = err.contents();
    return run;
}

CliRun runCli(std::vector<std::string> first, const std::vector<std::string>& rest, std::string_view input) {
    first.insert(first.end(), rest.begin(), rest.end());
    return runCli(first, input);
}

void expectUsageError(const CliRun& run, std::string_view message) {
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, message);
    EXPECT_EQ(run.out, "");
}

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
