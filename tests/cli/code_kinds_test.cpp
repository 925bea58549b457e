// diradez-cli check and generate for the code rows: business numbers under both rules, e-invoice
// codes and certificate numbers, end to end.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "run_cli.h"

namespace diradez::cli::testing {
namespace {

// Runs the program end to end and compares its printed rows and exit codes with expected ones. A
// table of single texts fixes the verdict, the reason and the rules for each kind. The later tests
// feed what generate printed back into check, so the two commands have to agree. Fixed seeds make
// the generated output repeatable. linesOf cuts that output into rows: getline drops the line end,
// and a final newline adds no empty entry, so the size of the result is the number of rows.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The CSV row of check --explain after the input: verdict, kind, the empty region, sex,
// reason, positions, then rules and the seventh-digit case.
TEST(CodeKinds, CheckAndExplainEachCode) {
    const struct {
        const char* kind;
        const char* text;
        // A text of the wrong shape leaves the kind column empty, while one that fails only its
        // checksum keeps the kind. For 04595252 the digit sum is 0+8+5+9+5+4+2+2 = 35, so the
        // current rule takes it and the legacy rule refuses it. For 93355971 the sum is 44, and
        // the seventh digit 7 allows one more: 45 is divisible by 5 but not by 10, hence current
        // alone with true.
        const char* row;
    } cases[] = {
        // Correct only since 2023-04-01: the sum divisible by 5, not by 10.
        {"business-number", "04595252", "correct,business-number,,,,,,current,false"},
        {"business-number", "10458570", "correct,business-number,,,,,,current,false"},
        {"business-number-legacy", "04595252", "wrong,business-number-legacy,,,checksum,,,,"},
        {"business-number-legacy", "10458570", "wrong,business-number-legacy,,,checksum,,,,"},
        {"business-number", "22099131", "correct,business-number,,,,,,current and legacy,false"},
        // Seventh digit 7: correct only through its case, under the current rule and under both.
        {"business-number", "93355971", "correct,business-number,,,,,,current,true"},
        {"business-number", "58782776", "correct,business-number,,,,,,current and legacy,true"},
        {"business-number-legacy", "58782776", "correct,business-number-legacy,,,,,,current and legacy,true"},
        {"business-number", "22099132", "wrong,business-number,,,checksum,,,,"},
        {"business-number", "0459525", "wrong,,,,length,,,,"},
        {"business-number", "0459525a", "wrong,,,,non-digit,,,,"},
        {"business-number", "０4595252", "wrong,,,,non-digit,,,,"},
        {"mobile-barcode", "/ABC+1.-", "correct,mobile-barcode,,,,,,,"},
        {"mobile-barcode", "/abc+123", "wrong,,,,character,,,,"},
        {"mobile-barcode", "ABC+1234", "wrong,,,,prefix,,,,"},
        {"mobile-barcode", "/ABC+12", "wrong,,,,length,,,,"},
        {"donation-code", "123", "correct,donation-code,,,,,,,"},
        {"donation-code", "1234567", "correct,donation-code,,,,,,,"},
        {"donation-code", "12", "wrong,,,,length,,,,"},
        {"donation-code", "12a4", "wrong,,,,non-digit,,,,"},
        {"citizen-certificate", "AB12345678901234", "correct,citizen-certificate,,,,,,,"},
        {"citizen-certificate", "ab12345678901234", "wrong,,,,character,,,,"},
        {"citizen-certificate", "AB1234567890123x", "wrong,,,,non-digit,,,,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.text);
        const CliRun run = runCli({"check", "--kind", c.kind, "--explain", "--format", "csv", c.text});
        // The input is joined to the row as it stands, which works because no text in the table
        // holds a comma or a quote that CSV would have to quote.
        EXPECT_EQ(run.out, "input,verdict,kind,region,sex,reason,position2,position3,rules,seventh_digit_case\n" +
                               std::string(c.text) + "," + c.row + "\n");
        // The exit code follows the verdict: 0 for a correct text, 1 for a wrong one. Later tests
        // rely on this to judge a whole list by its exit code.
        EXPECT_EQ(run.exitCode, std::string(c.row).starts_with("correct") ? 0 : 1);
    }
    // JSON: the fields a code lacks are null, the seventh-digit case a boolean.
    EXPECT_EQ(runCli({"check", "--kind", "business-number", "--explain", "--format", "json", "93355971"}).out,
              R"({"input":"93355971","verdict":"correct","kind":"business-number","region":null,"sex":null,)"
              R"("reason":null,"position2":null,"position3":null,"rules":"current","seventh_digit_case":true})"
              "\n");
    // Without operands the texts come from standard input, one a line. In the text format a text
    // of no kind shows the word none, where CSV leaves the column empty.
    EXPECT_EQ(runCli({"check", "--kind", "donation-code"}, "123\n=1+2\n").out,
              "123\tcorrect\tdonation-code\n=1+2\twrong\tnone\n");
}

// Every generated code is valid, each run reproducible by its seed; business numbers come as
// often as each rule allows them (about half of the current rule's are not legacy ones).
TEST(CodeKinds, GenerateValidCodesOfEveryKindAndFormat) {
    for (const char* kind :
         {"business-number", "business-number-legacy", "mobile-barcode", "donation-code", "citizen-certificate"}) {
        SCOPED_TRACE(kind);
        const CliRun run = runCli({"generate", "--kind", kind, "--count", "4000", "--seed", "9"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The same seed with three threads must give the same bytes, order included, so the split
        // among threads may not influence what is drawn.
        EXPECT_EQ(runCli({"generate", "--kind", kind, "--count", "4000", "--seed", "9", "--threads", "3"}).out,
                  run.out);
        // One wrong code among the 4000 would turn the exit code to 1, so the single comparison
        // covers the whole list; the rows are printed on failure to show which one it was.
        const CliRun checked = runCli({"check", "--kind", kind}, run.out);
        EXPECT_EQ(checked.exitCode, 0) << checked.out;
        // The first code of a run of one must equal the first of the run of 4000: with the same
        // seed, the count does not change what is drawn first.
        const CliRun json = runCli({"generate", "--kind", kind, "--count", "1", "--seed", "9", "--format", "json"});
        EXPECT_EQ(json.out, R"({"id":")" + linesOf(run.out)[0] + R"(","region":null,"sex":null})" + "\n");
    }
    const CliRun numbers = runCli({"generate", "--kind", "business-number", "--count", "22000", "--seed", "3"});
    // The exit code is not looked at here, because about half of these numbers are expected to be
    // wrong under the legacy rule.
    const CliRun legacy = runCli({"check", "--kind", "business-number-legacy"}, numbers.out);
    const std::vector<std::string> verdicts = linesOf(legacy.out);
    // The tab before the word ties the match to the verdict column of a text row such as 123, tab,
    // correct, tab, donation-code.
    const auto legacyCorrect = std::count_if(verdicts.begin(), verdicts.end(),
                                             [](const std::string& line) { return line.find("\tcorrect") != std::string::npos; });
    // A multiple of 5 is also a multiple of 10 about every second time, hence 0.5. The margin of
    // 0.02 admits 10560 to 11440 of the 22000 numbers, roughly six standard deviations, and the
    // fixed seed keeps the result the same from run to run.
    EXPECT_NEAR(static_cast<double>(legacyCorrect) / 22000, 0.5, 0.02);
}

TEST(CodeKinds, UniqueCodesNeverRepeatAndRegionOrSexIsAUsageError) {
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--kind", "donation-code", "--count", "5000"},           // redrawn repeats
             {"--kind", "citizen-certificate", "--count", "1000001"},  // past a million: the shuffle
         }) {
        // Index 3 is the value of --count, used here as the label and below as the expected number
        // of rows, so a new case must keep the same order of arguments.
        SCOPED_TRACE(arguments[3]);
        const CliRun run = runCli({"generate", "--unique", "--seed", "4"}, arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> lines = linesOf(run.out);
        EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size());
        // The set comparison alone would also pass on too few rows, or none, so the number of rows
        // is checked as well.
        EXPECT_EQ(lines.size(), std::stoul(arguments[3]));
    }
    // Codes of 3 to 7 digits, leading zeros included, number 1000 + 10000 + 100000 + 1000000 +
    // 10000000 = 11111000. The count asked for is one more than that, the smallest that cannot be
    // met without a repeat.
    expectUsageError(runCli({"generate", "--kind", "donation-code", "--unique", "--count", "11111001"}),
                     "diradez-cli: --unique: --count 11111001 asks for more numbers than exist: 11111000 of kind "
                     "donation-code\n");
    expectUsageError(runCli({"generate", "--kind", "business-number", "--region", "A"}),
                     "diradez-cli: --region, --sex: kind business-number has no region or sex; leave them out or "
                     "give any\n");
    // The value any asks for nothing particular, so a kind without region or sex accepts it,
    // whereas a given region such as A is refused above.
    EXPECT_EQ(runCli({"generate", "--kind", "mobile-barcode", "--region", "any", "--sex", "any"}).exitCode, 0);
}

}  // namespace
}  // namespace diradez::cli::testing
