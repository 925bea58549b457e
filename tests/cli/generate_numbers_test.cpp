// The single-threaded entry to generate's rows, and the numbers library's texts as the other
// front ends take them, give the program's output byte for byte; and the program's numbers do
// not depend on its threads.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "diradez/identifier_table.h"
#include "diradez/numbers/generate_numbers.h"
#include "diradez/numbers/text_sink.h"
#include "generating/generate_rows.h"
#include "output/fixed_piece.h"
#include "run_cli.h"

namespace diradez::cli::testing {
namespace {

using numbers::GenerateOptions;

// The options are spelled out as fields here and as arguments for the program, and both must
// describe the same request. Regions are indexes counted from A, so B is 1 and C is 2. With region
// and sex fixed, a national number has seven free digits, its last being the check digit, so ten
// million exist and 6000000 is above half.
TEST(GenerateRows, GivesTheProgramsRowsOnOneThread) {
    struct {
        std::vector<std::string> arguments;
        GenerateOptions options;
        Format format;
    } cases[] = {
        {{"--count", "40000"}, {Layout::national, std::nullopt, std::nullopt, 40000, false}, Format::text},
        {{"--count", "30000", "--region", "B", "--sex", "2", "--format", "csv"},
         {Layout::national, 1, 2, 30000, false},
         Format::csv},
        {{"--count", "20000", "--kind", "resident-old", "--region", "C", "--sex", "1", "--format", "json"},
         {Layout::residentOld, 2, 1, 20000, false},
         Format::json},
        {{"--count", "20000", "--kind", "resident-new", "--unique", "--format", "json"},
         {Layout::residentNew, std::nullopt, std::nullopt, 20000, true},
         Format::json},
        {{"--count", "6000000", "--region", "A", "--sex", "1", "--unique"},  // above half: the shuffle
         {Layout::national, 0, 1, 6000000, true},
         Format::text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        std::vector<std::string> arguments{"generate", "--seed", "77"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CliRun run = runCli(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::string rows;
        std::uint64_t lastMade = 0;
        // The output collects rows into blocks and hands each block to this function, which
        // appends it to one string for the comparison.
        Output output(Output::kBlockSize, [&](std::string_view block) { rows.append(block); });
        generateRows(c.options, c.format, 77, output, [&](std::uint64_t made) { lastMade = made; });
        // The last block is seldom full and would stay behind without this, leaving the rows short
        // of the program's.
        output.flush();
        // The largest case is 6000000 rows of 11 bytes, about 66 MB, so the texts are compared as
        // a truth value and not printed when they differ.
        EXPECT_TRUE(rows == run.out) << "the rows differ";
        // Progress may be reported in steps, so the last report is held only to the upper limit
        // and need not reach the count.
        EXPECT_LE(lastMade, c.options.count);
    }
}

// Each way of drawing: any region and sex, one region and sex (with two characters for a sex),
// codes, --unique (its shuffle writes through the same two calls as its redraws).
TEST(TextSink, HandsOverTheProgramsNumbersOneByOne) {
    const std::vector<std::vector<std::string>> cases = {
        {"--count", "20000"},
        {"--count", "20000", "--kind", "resident-old", "--region", "C", "--sex", "1"},
        {"--count", "20000", "--kind", "business-number"},
        {"--count", "5000", "--kind", "donation-code", "--unique"},
        {"--count", "20000", "--kind", "national", "--region", "Z", "--sex", "2", "--unique"},
        {"--count", "3000", "--kind", "resident-new", "--region", "A", "--sex", "1", "--unique"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.back());
        std::vector<std::string> command{"generate", "--seed", "31"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const CliRun run = runCli(command);
        ASSERT_EQ(run.exitCode, 0) << run.err;

        GenerateOptions options;
        options.count = std::stoull(arguments[1]);
        // The count is taken from index 1 above, and the rest is read in pairs from index 2. A
        // lone --unique at the end has no partner, so the loop stops before it and the last
        // argument is looked at separately.
        for (std::size_t i = 2; i + 1 < arguments.size(); i += 2) {
            const std::string& value = arguments[i + 1];
            // The result is dereferenced unchecked, so a new case must name a kind that generate
            // knows. The kind has to be chosen before the sink below is built from options.kind.
            if (arguments[i] == "--kind") options.choose(*findGenerateKind(value));
            if (arguments[i] == "--region") options.region = value[0] - 'A';
            if (arguments[i] == "--sex") options.sex = std::stoi(value);
        }
        options.unique = arguments.back() == "--unique";
        // The receiving side of the sink: room() lends a buffer for one text, and wrote() takes
        // over as many characters as were put there. The buffer is used again for the next text
        // and has no terminator to rely on, so the length decides what is copied.
        struct Lines {
            std::string text;
            std::uint64_t count = 0;
            char room_[numbers::kLongestText];

            char* room() { return room_; }
            void wrote(std::size_t length) {
                text.append(room_, length);
                text += '\n';
                ++count;
            }
        } lines;
        numbers::TextSink sink(options.kind, lines);
        numbers::generateNumbers(sink, options, 31);
        EXPECT_EQ(lines.count, options.count);
        // Equal text means equal order too, with the line end added in wrote() standing for the
        // program's own.
        EXPECT_TRUE(lines.text == run.out) << "the numbers differ";
    }
}

TEST(Generate, TheNumbersAreTheSameOnAnyNumberOfThreads) {
    const std::vector<std::string> base{"generate", "--seed", "5", "--count", "200000", "--format", "csv"};
    // The vector type is written out because two string literals in braces could also build a
    // std::string from a pair of pointers, and runCli takes a string in this place too.
    const CliRun one = runCli(base, std::vector<std::string>{"--threads", "1"});
    ASSERT_EQ(one.exitCode, 0) << one.err;
    // 200000 does not divide evenly by 3 or 7, so unequal shares are covered as well. The CSV
    // header must appear once, however many threads write rows.
    for (const char* threads : {"2", "3", "7"}) {
        SCOPED_TRACE(threads);
        const CliRun run = runCli(base, std::vector<std::string>{"--threads", threads});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out == one.out) << "the numbers differ";
    }
}

TEST(FixedPiece, APieceThatDoesNotFitIsRefused) {
    // A text that fills the piece exactly is accepted, with no room set aside for a terminator;
    // one character more must throw instead of being cut short.
    EXPECT_EQ(FixedPiece<4>("1234").length, 4u);
    EXPECT_THROW(FixedPiece<4>("12345"), std::logic_error);
}

}  // namespace
}  // namespace diradez::cli::testing
