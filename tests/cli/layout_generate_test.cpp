// diradez-cli generate --kind: numbers of the layouts in use today, end to end.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "diradez/layout.h"
#include "diradez/layout_generate.h"
#include "run_cli.h"

namespace diradez::cli::testing {
namespace {

// What the rules library draws from a source seeded the same way.
std::vector<std::string> libraryNumbers(std::uint32_t seed, const LayoutRequest& request, int count) {
    // The source is seeded once and then shared by all the draws. Number n depends on everything
    // drawn before it, so only the whole sequence can be compared with the program's output.
    RandomSource source;
    source.seed(seed);
    std::vector<std::string> numbers;
    for (int i = 0; i < count; ++i)
        numbers.push_back(drawLayoutNumber(source, request));
    return numbers;
}

TEST(GenerateKind, EachKindIsTheLibrarysDrawsForTheSeed) {
    struct {
        std::vector<std::string> arguments;
        LayoutRequest request;
    } cases[] = {
        {{"--kind", "resident-old"}, {Layout::residentOld, std::nullopt, std::nullopt}},
        {{"--kind", "resident-old", "--sex", "female"}, {Layout::residentOld, std::nullopt, 2}},
        {{"--kind", "resident-old", "--region", "z", "--sex", "1"}, {Layout::residentOld, 25, 1}},
        {{"--kind", "resident-new"}, {Layout::residentNew, std::nullopt, std::nullopt}},
        {{"--kind", "resident-new", "--region", "嘉义市(I)", "--sex", "2"}, {Layout::residentNew, 8, 2}},
        {{"--kind", "national", "--region", "A"}, {Layout::national, 0, std::nullopt}},
        {{}, {Layout::national, std::nullopt, std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? "default" : c.arguments.back());
        const CliRun run = runCli({"generate", "--seed", "42", "--count", "500"}, c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(linesOf(run.out), libraryNumbers(42, c.request, 500));
    }
}

// Large counts are made in chunks, on several threads where there are cores: the numbers on
// either side of every chunk's edge, and in a last chunk cut short, are still the draws in order.
TEST(GenerateKind, LargeCountsAreTheLibrarysDrawsInOrder) {
    struct {
        std::vector<std::string> arguments;
        LayoutRequest request;
    } cases[] = {
        {{"--region", "A", "--sex", "1"}, {Layout::national, 0, 1}},
        {{}, {Layout::national, std::nullopt, std::nullopt}},
        {{"--kind", "resident-old", "--sex", "2"}, {Layout::residentOld, std::nullopt, 2}},
        {{"--kind", "resident-old", "--region", "Z", "--sex", "1"}, {Layout::residentOld, 25, 1}},
    };
    // This is 196615: three times 65536 and seven more. A multiple of 65536 would leave no short
    // remainder at the end to try.
    constexpr int kCount = 3 * 65536 + 7;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? "default" : c.arguments.back());
        const CliRun run = runCli({"generate", "--seed", "4294967295", "--count", std::to_string(kCount)}, c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // The vectors are compared in order and length, so swapped, repeated or missing stretches
        // fail, not just wrong numbers. The request changes from case to case because a fixed
        // region or sex changes which draws a number takes.
        EXPECT_EQ(linesOf(run.out), libraryNumbers(4294967295u, c.request, kCount));
    }
}

TEST(GenerateKind, NationalIsTheDefault) {
    EXPECT_EQ(runCli({"generate", "--kind", "national", "--seed", "7", "--count", "300", "--format", "json"}).out,
              runCli({"generate", "--seed", "7", "--count", "300", "--format", "json"}).out);
}

// Every number checks correct as its kind, in its region and with its sex.
TEST(GenerateKind, EveryNumberIsValidForItsKindRegionAndSex) {
    // No seed is given, so the checks must hold for whatever numbers come. Each row is judged by
    // the library first, and the collected ids then go through the check command.
    for (const char* kind : {"national", "resident-new", "resident-old"}) {
        for (const char* sex : {"male", "female"}) {
            SCOPED_TRACE(std::string(kind) + " " + sex);
            const CliRun run = runCli({"generate", "--kind", kind, "--sex", sex, "--count", "2000", "--format", "csv"});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            const std::vector<std::string> rows = linesOf(run.out);
            // One header and 2000 rows, which is why the loop below starts at 1.
            ASSERT_EQ(rows.size(), 2001u);
            EXPECT_EQ(rows[0], "id,region,sex");
            std::string ids;
            std::set<char> letters;
            std::set<char> seconds;
            for (std::size_t i = 1; i < rows.size(); ++i) {
                const std::string id = rows[i].substr(0, 10);
                // The whole row is rebuilt from its id, so the region column must be the id's own
                // letter and the sex column the word that was asked for.
                ASSERT_EQ(rows[i], id + "," + id[0] + "," + sex);
                ASSERT_EQ(layoutOf(id), judgeLayout(id).layout);
                ASSERT_EQ(layoutName(*layoutOf(id)), kind);
                ASSERT_EQ(secondCharacterMeaning(id[1])->sex, std::string(sex) == "male" ? 1 : 2);
                letters.insert(id[0]);
                seconds.insert(id[1]);
                ids += id + "\n";
            }
            // Each letter is due about 77 times in 2000 numbers. The chance that a given one never
            // comes is 25/26 to the power 2000, around 1 in 10 to the 34th, so this does not fail
            // by luck.
            EXPECT_EQ(letters.size(), 26u);
            // The resident-old layout has two second letters for each sex and both must turn up;
            // the other layouts have a single digit for each sex.
            EXPECT_EQ(seconds.size(), std::string(kind) == "resident-old" ? 2u : 1u);
            // With --kind any this confirms only that the numbers are correct in some layout; the
            // layoutName check in the loop ties them to the kind asked for.
            const CliRun checked = runCli({"check", "--kind", "any"}, ids);
            EXPECT_EQ(checked.exitCode, 0);
            EXPECT_EQ(checked.out.find("wrong"), std::string::npos);
        }
    }
}

// Region B and one sex have 20 million resident-old numbers. Among 20000 plain draws from these
// about ten repeats are to be expected (20000 squared over 40 million), so the set would come out
// smaller than 20000 if --unique did nothing.
TEST(GenerateKind, UniqueCountsTheNumbersOfTheKind) {
    const CliRun unique = runCli({"generate", "--kind", "resident-old", "--unique", "--region", "B", "--sex", "2",
                                  "--count", "20000", "--seed", "5"});
    ASSERT_EQ(unique.exitCode, 0) << unique.err;
    const std::vector<std::string> numbers = linesOf(unique.out);
    EXPECT_EQ(std::set<std::string>(numbers.begin(), numbers.end()).size(), 20000u);
}

// The names resident and any are accepted by check, where they stand for several layouts, but
// generate needs a single one. An empty value is refused with the same message, quoted as ''.
TEST(GenerateKind, BadKindIsAUsageError) {
    for (const char* kind : {"resident", "any", "National", ""}) {
        SCOPED_TRACE(kind);
        expectUsageError(
            runCli({"generate", "--kind", kind}),
            "diradez-cli: --kind: '" + std::string(kind) +
                "' is not one of national, resident-new, resident-old, business-number, business-number-legacy, "
                "mobile-barcode, donation-code, citizen-certificate\n");
    }
}

}  // namespace
}  // namespace diradez::cli::testing
