// --progress: the line's text, and end to end that it stays on standard error and changes
// nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "output/progress.h"
#include "run_cli.h"

namespace diradez::cli::testing {
namespace {

using namespace std::chrono_literals;

// Each case pairs a state with the exact line it must give. The rate is the count over the elapsed
// time, and the time left follows from the share done: 999 lines in 10 s at a share of 0.001 give
// 100/s and 10 × 0.999 / 0.001 = 9990 s, shown as 2:46:30. Without a share, or with a share of 0,
// no time left is shown, as there is nothing to divide by. A share above 1, here 1.2, is shown as
// 100.0% with nothing left.
TEST(ProgressLine, SaysCountRateShareAndTimeLeft) {
    // With a total, the noun follows the total and not the count, so 0 of 1 is "number"; without
    // one it follows the count.
    struct {
        ProgressState state;
        const char* line;
    } cases[] = {
        {{"generate", "number", 1200, 4800, 0.25, 1s},
         "generate: 1,200 of 4,800 numbers (25.0%), 1.2k/s, 0:00:03 left"},
        {{"generate", "number", 1'000'000'000, 2'000'000'000, 0.5, 20s},
         "generate: 1,000,000,000 of 2,000,000,000 numbers (50.0%), 50.0M/s, 0:00:20 left"},
        {{"check", "line", 3000, std::nullopt, 0.5, 1500ms}, "check: 3,000 lines (50.0%), 2.0k/s, 0:00:02 left"},
        {{"check", "line", 12'345'678, std::nullopt, std::nullopt, 2s}, "check: 12,345,678 lines, 6.2M/s"},
        {{"check", "line", 999, std::nullopt, 0.001, 10s}, "check: 999 lines (0.1%), 100/s, 2:46:30 left"},
        {{"generate", "number", 0, 10, 0.0, 0s}, "generate: 0 of 10 numbers (0.0%), 0/s"},
        {{"check", "line", 5'000'000'000, std::nullopt, 1.2, 2s},
         "check: 5,000,000,000 lines (100.0%), 2.5G/s, 0:00:00 left"},
        {{"generate", "number", 0, 1, 0.0, 1s}, "generate: 0 of 1 number (0.0%), 0/s"},
        {{"check", "line", 1, std::nullopt, std::nullopt, 1s}, "check: 1 line, 1/s"},
    };
    for (const auto& c : cases) {
        // Names the case by its expected line, so that a failure in the loop shows which row of
        // the table it came from.
        SCOPED_TRACE(c.line);
        EXPECT_EQ(progressLine(c.state), c.line);
    }
}

// The summary gives the count, the whole time and the mean rate, and leaves out the total and the
// share. 3700 s becomes 1:01:40, and 7 lines in that time round down to 0/s. The last field of the
// state, when set, is appended after "with".
TEST(ProgressLine, SummarySaysHowManyInHowLong) {
    EXPECT_EQ(summaryLine({"generate", "number", 4800, 4800, 1.0, 4s}),
              "diradez-cli generate: 4,800 numbers in 0:00:04, 1.2k/s");
    EXPECT_EQ(summaryLine({"check", "line", 7, std::nullopt, std::nullopt, 3700s}),
              "diradez-cli check: 7 lines in 1:01:40, 0/s");
    EXPECT_EQ(summaryLine({"check", "text", 1, 1, 1.0, 1s}), "diradez-cli check: 1 text in 0:00:01, 1/s");
    EXPECT_EQ(summaryLine({"generate", "number", 3, 3, 1.0, 1s, "--seed 1234"}),
              "diradez-cli generate: 3 numbers in 0:00:01, 3/s, with --seed 1234");
}

// What stays on a terminal: the text after the last \r of the last line.
std::string lastShownLine(std::string err) {
    // The final \n has to go first, or the search below would find it and return an empty text.
    if (!err.empty() && err.back() == '\n') err.pop_back();
    // When there is neither \r nor \n, find_last_of returns npos, and npos + 1 wraps to 0, so the
    // whole text is returned.
    return err.substr(err.find_last_of("\r\n") + 1);
}

// Runs each command line twice, without and with --progress, and compares the exit code and
// standard output byte for byte. The exit codes are compared with each other and not with 0,
// because check also returns 1 when a text is wrong.
TEST(Progress, ChangesNothingButStandardError) {
    const std::string longLine(100'000, '7');
    // Four lines with mixed ends: a plain one, one with a trailing space, one of 100,000 digits
    // before \r\n, and a last one with \r\n. The summary must count 4 whatever their length or
    // ending.
    const std::string input = "A123456789\nA12345678 \n" + longLine + "\r\nZ299999992\r\n";
    struct {
        std::vector<std::string> arguments;
        std::string input;
        const char* summary;
    } cases[] = {
        {{"generate", "--count", "70000", "--seed", "9"}, "", "generate: 70,000 numbers"},
        {{"generate", "--count", "70000", "--seed", "9", "--unique", "--region", "A", "--sex", "2"},
         "",
         "generate: 70,000 numbers"},
        {{"generate", "--count", "0"}, "", "generate: 0 numbers"},
        {{"generate", "--count", "3", "--seed", "1", "--format", "json"}, "", "generate: 3 numbers"},
        {{"check", "--kind", "desktop"}, input, "check: 4 lines"},
        {{"check", "--kind", "desktop", "--format", "csv", "--explain"}, input, "check: 4 lines"},
        {{"check", "--kind", "desktop"}, "", "check: 0 lines"},
        {{"check", "--kind", "desktop", "A123456789", "A1"}, "", "check: 2 texts"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> withProgress = c.arguments;
        withProgress.push_back("--progress");
        SCOPED_TRACE(c.summary);
        const CliRun plain = runCli(c.arguments, c.input);
        const CliRun run = runCli(withProgress, c.input);
        EXPECT_EQ(run.exitCode, plain.exitCode);
        EXPECT_EQ(run.out, plain.out);
        // Without the flag nothing at all may reach standard error, so what the second run writes
        // there comes from --progress alone.
        EXPECT_EQ(plain.err, "");
        ASSERT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.back(), '\n');
        // generate without --seed names the seed it chose; see SummaryNamesTheSeedARunChose.
        const bool choseSeed =
            c.arguments.front() == "generate" && std::ranges::find(c.arguments, "--seed") == c.arguments.end();
        // regex_match has to cover the whole line, so a seed named when one was given, or left out
        // when none was, fails as well. Times and rates differ from run to run, so only their form
        // is checked.
        EXPECT_TRUE(std::regex_match(lastShownLine(run.err),
                                     std::regex("diradez-cli " + std::string(c.summary) +
                                                R"( in \d+:\d\d:\d\d, \d+(\.\d[kMG])?/s)" +
                                                (choseSeed ? ", with --seed \\d+" : ""))))
            << run.err;
    }
}

// A run that chose its own seed names it in the summary, and that seed makes the same numbers.
TEST(Progress, SummaryNamesTheSeedARunChose) {
    // Neither command line has --seed, which is what makes the program choose one. The second adds
    // --unique and another kind and format, so that the seed is shown to be enough there too.
    const std::vector<std::vector<std::string>> runs = {
        {"generate", "--count", "40000", "--region", "any"},
        {"generate", "--count", "5", "--unique", "--kind", "resident-old", "--format", "csv"}};
    for (const std::vector<std::string>& arguments : runs) {
        SCOPED_TRACE(arguments.back());
        std::vector<std::string> withProgress = arguments;
        withProgress.push_back("--progress");
        const CliRun run = runCli(withProgress);
        std::smatch seed;
        const std::string summary = lastShownLine(run.err);
        // The assertion stops the test before seed[1] is used, since without a match there would
        // be no digits to pass on. The $ requires the seed to be the last thing on the line.
        ASSERT_TRUE(std::regex_search(summary, seed, std::regex(R"(/s, with --seed (\d+)$)"))) << run.err;
        // Starts from the arguments without --progress, so the repeated run differs only in having
        // the seed given and no progress shown.
        std::vector<std::string> again = arguments;
        again.insert(again.end(), {"--seed", seed[1].str()});
        // Comparing inside EXPECT_TRUE keeps a failure short; EXPECT_EQ would print both outputs,
        // up to 40,000 lines each.
        EXPECT_TRUE(runCli(again).out == run.out);
    }
}

// The pieces of text that a terminal shows on one row at a time: between line ends and \r.
std::vector<std::string> rowsOf(const std::string& shown) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    // Goes one step past the last character, so that the end of the text closes a row just as \r
    // or \n does. "\rab\rcd\n" gives "", "ab", "cd" and "", and an empty text gives one empty row.
    for (std::size_t at = 0; at <= shown.size(); ++at) {
        if (at == shown.size() || shown[at] == '\r' || shown[at] == '\n') {
            rows.push_back(shown.substr(start, at - start));
            start = at + 1;
        }
    }
    return rows;
}

// Has no place for a named seed, so under regex_match it fits only runs that were given --seed.
const std::regex kGenerateSummary(R"(diradez-cli generate: [\d,]+ numbers in \d+:\d\d:\d\d, \d+(\.\d[kMG])?/s)");

TEST(ProgressOnATerminal, FitsTheTerminalsWidth) {
    const TerminalRun run =
        runCliOnTerminal({"generate", "--count", "3000000", "--seed", "1", "--progress"}, {.columns = 40});
    ASSERT_EQ(run.exitCode, 0) << run.terminal;
    // Each number takes ten characters and a \n, so 3,000,000 of them make 33,000,000 bytes. A
    // progress frame that strayed into standard output would change the size.
    EXPECT_EQ(run.out.size(), 11u * 3000000u);
    const std::vector<std::string> rows = rowsOf(run.terminal);
    // Without this check the width loop below would pass on a run that drew nothing. The summary
    // begins with "diradez-cli" and so does not count as a drawn row.
    EXPECT_GT(std::count_if(rows.begin(), rows.end(), [](const std::string& row) { return row.starts_with("generate: "); }),
              0)
        << "no progress line was drawn: " << run.terminal;
    // The summary is a line of its own, which may wrap; what is drawn in place may not.
    for (const std::string& row : rows) {
        // The summary for this count is longer than 40 characters by itself, so it has to be left
        // out before the width is checked. Other rows may have 39 at most, which keeps them off
        // the last column.
        if (!std::regex_match(row, kGenerateSummary)) {
            EXPECT_LT(row.size(), 40u) << row;
        }
    }
}

// Numbers and progress on one terminal would land in each other's rows: only the summary shows,
// after the last number.
TEST(ProgressOnATerminal, DrawsNothingAmongTheOutputOfTheSameTerminal) {
    const TerminalRun run =
        runCliOnTerminal({"generate", "--count", "200000", "--seed", "1", "--progress"}, {.outputOnTerminal = true});
    ASSERT_EQ(run.exitCode, 0) << run.terminal;
    const std::vector<std::string> lines = linesOf(run.terminal);
    // 200,000 numbers and one summary. linesOf splits at \n only, so a frame drawn with \r would
    // stay inside a line and fail the pattern below.
    ASSERT_EQ(lines.size(), 200001u);
    const std::regex number("[A-Z][12][0-9]{8}");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end() - 1,
                            [&](const std::string& line) { return !std::regex_match(line, number); }),
              0);
    EXPECT_TRUE(std::regex_match(lines.back(), kGenerateSummary)) << lines.back();
}

// Lines that trickle in are counted on the terminal while the run waits for more, not only
// every few thousand lines.
TEST(ProgressOnATerminal, MovesOnWhileTheInputWaits) {
    // Standard output stays on a pipe and only standard error is on the terminal, so the rows read
    // later hold no results.
    TerminalSetup setup;
    setup.input = "A123456789\nA123456788\nZ299999991\n";
    setup.inputHeldOpen = std::chrono::milliseconds(1500);
    const TerminalRun run = runCliOnTerminal({"check", "--kind", "desktop", "--progress"}, setup);
    // Two of the three numbers are wrong, which makes check return 1 even though the run itself
    // went well.
    ASSERT_EQ(run.exitCode, 1) << run.terminal;
    EXPECT_EQ(run.out, "A123456789\tcorrect\nA123456788\twrong\nZ299999991\twrong\n");
    const std::vector<std::string> rows = rowsOf(run.terminal);
    // The comma right after "lines" matches a count shown without a share. The summary cannot
    // satisfy this, as it starts with "diradez-cli".
    EXPECT_GT(std::count_if(rows.begin(), rows.end(),
                            [](const std::string& row) { return row.starts_with("check: 3 lines, "); }),
              0)
        << "no progress line was drawn while the input waited: " << run.terminal;
}

// A log gets whole lines: no \r frames, and the summary at the end.
TEST(Progress, WritesPlainLinesWhereStandardErrorIsNoTerminal) {
    const TerminalRun run = runCliOnTerminal({"generate", "--count", "3000000", "--seed", "1", "--progress"},
                                             {.errorOnTerminal = false});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find('\r'), std::string::npos) << run.err;
    const std::vector<std::string> lines = linesOf(run.err);
    // Has to stop the test here, because back() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(std::regex_match(lines.back(), kGenerateSummary)) << run.err;
}

// The size of the list shows that no number was dropped, and the size of the set that none was
// repeated, for instance where one step of the work ends and the next begins.
TEST(Progress, GenerateMakesEveryNumberAcrossProgressSteps) {
    const CliRun run = runCli({"generate", "--count", "200000", "--unique", "--region", "B", "--progress"});
    const std::vector<std::string> lines = linesOf(run.out);
    EXPECT_EQ(lines.size(), 200000u);
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 200000u);
}

// A value given to the flag is a usage error in both commands: exit code 2, with the argument
// quoted as it was typed.
TEST(Progress, IsAFlag) {
    for (const char* command : {"generate", "check"}) {
        SCOPED_TRACE(command);
        const CliRun run = runCli({command, "--progress=yes"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, "diradez-cli: --progress takes no value, but was given '--progress=yes'\n");
    }
}

}  // namespace
}  // namespace diradez::cli::testing
