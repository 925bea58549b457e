// diradez-cli generate, end to end.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "diradez/check.h"
#include "diradez/generate.h"
#include "diradez/region.h"
#include "run_cli.h"

namespace diradez::cli::testing {
namespace {

// The optional from regionCodeOf is dereferenced unchecked, so letter must be one it knows; the
// tests pass A to Z. The view points at the parameter itself and lives only for this call.
GeneratorState stateOf(char letter, int sex) {
    return GeneratorState{letter, *regionCodeOf(std::string_view(&letter, 1)), sex, 0};
}

// The desktop tool's batch: seeded, then drawBatchNumber for each number.
std::vector<std::string> desktopBatch(std::uint32_t seed, char letter, int sex, int count) {
    // One source serves the whole batch. Seeding it again inside the loop would give the same
    // number every time, while the GeneratorState is built anew for each number so that only the
    // source carries anything over.
    RandomSource source;
    source.seed(seed);
    std::vector<std::string> numbers;
    for (int i = 0; i < count; ++i)
        numbers.push_back(drawBatchNumber(source, stateOf(letter, sex)));
    return numbers;
}

// The cases also mix the ways of writing a request: a separate value or one after an equals sign,
// a small letter, a list text, sex as a digit or a word, options in another order, and the
// smallest and largest 32-bit seeds, 0 and 4294967295.
TEST(Generate, SeedWithFixedRegionAndSexGivesTheDesktopBatch) {
    struct {
        std::vector<std::string> arguments;
        std::uint32_t seed;
        char letter;
        int sex;
    } cases[] = {
        {{"--seed", "1000", "--region", "A", "--sex", "1"}, 1000, 'A', 1},
        {{"--seed=1000", "--region=z", "--sex=female"}, 1000, 'Z', 2},
        {{"--region", "嘉义市(I)", "--sex", "male", "--seed", "4294967295"}, 4294967295u, 'I', 1},
        {{"--seed", "0", "--region", "o", "--sex", "2"}, 0, 'O', 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        const CliRun run = runCli({"generate", "--count", "300"}, c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(linesOf(run.out), desktopBatch(c.seed, c.letter, c.sex, 300));
    }
}

TEST(Generate, CountOneIsTheFirstNumberOfTheBatch) {
    // No --count is given here, so this also fixes the default at one number. The check digit can
    // be followed by hand: A counts 1, the digits 1 0 1 2 8 5 0 0 weighted 8 down to 1 give 71,
    // and 72 needs an 8 to reach 80.
    EXPECT_EQ(runCli({"generate", "--seed", "1000", "--region", "A", "--sex", "1"}).out, "A101285008\n");
    EXPECT_EQ(runCli({"generate", "--seed", "1000", "--region", "A", "--sex", "1", "--count", "3"}).out,
              "A101285008\nA127132646\nA115141484\n");
}

// For any, each number takes a ranged draw of 26 for the region, then one of 2 for the sex,
// then the seven draws of the desktop batch.
TEST(Generate, AnyRegionAndSexTakeTheirDrawsBeforeTheSerial) {
    RandomSource source;
    source.seed(77);
    std::vector<std::string> expected;
    std::set<char> letters;
    std::set<char> sexes;
    for (int i = 0; i < 2000; ++i) {
        // The three steps stay in separate statements because each takes from the same source.
        // Swapping the region and sex draws, or joining them in one expression of unspecified
        // evaluation order, could change every number that follows.
        const auto region = static_cast<char>('A' + source.random(26));
        const auto sex = static_cast<int>(1 + source.random(2));
        expected.push_back(drawBatchNumber(source, stateOf(region, sex)));
        letters.insert(expected.back()[0]);
        sexes.insert(expected.back()[1]);
    }
    // With 2000 numbers each letter is due about 77 times, so a missing letter means that the
    // region draw does not cover its range. This checks the expected list itself before the
    // program's output is held against it.
    EXPECT_EQ(letters.size(), 26u);
    EXPECT_EQ(sexes.size(), 2u);
    EXPECT_EQ(linesOf(runCli({"generate", "--seed", "77", "--count", "2000"}).out), expected);
    // Saying any must take the same draws as leaving the option out, hence the same expected list.
    EXPECT_EQ(linesOf(runCli({"generate", "--seed", "77", "--count", "2000", "--region", "any", "--sex", "any"}).out),
              expected);
}

TEST(Generate, AnyRegionWithAFixedSexDrawsOnlyTheRegion) {
    RandomSource source;
    source.seed(5);
    std::vector<std::string> expected;
    for (int i = 0; i < 100; ++i) {
        const auto region = static_cast<char>('A' + source.random(26));
        // The sex is passed in without a draw. If the program still drew and discarded one for a
        // fixed sex, the serial of the first number and everything after it would shift.
        expected.push_back(drawBatchNumber(source, stateOf(region, 2)));
    }
    EXPECT_EQ(linesOf(runCli({"generate", "--seed", "5", "--count", "100", "--sex", "2"}).out), expected);
}

TEST(Generate, WithoutSeedTwoRunsDiffer) {
    const CliRun first = runCli({"generate", "--count", "5"});
    const CliRun second = runCli({"generate", "--count", "5"});
    // The inequality alone would also hold if one of the runs wrote nothing, so the number of
    // lines is checked as well.
    EXPECT_EQ(linesOf(first.out).size(), 5u);
    EXPECT_NE(first.out, second.out);
}

// A write that fails ends the run with its reason, whichever thread's chunk met it first, and
// no thread is left waiting for a turn that will not come.
TEST(Generate, AFailedWriteIsReported) {
    const std::string err = ::testing::TempDir() + "generate_full_err.txt";
    // Ten numbers are only 110 bytes, which a buffered writer can hold until its last flush; a
    // million are 11 MB, so there the failure comes while numbers are still being written.
    for (const std::string count : {"10", "1000000"}) {
        SCOPED_TRACE(count);
        // On Linux every write to /dev/full fails with ENOSPC, which is where the end of the
        // expected message comes from. The shell truncates the error file on each round, so the
        // second message does not follow the first.
        const std::string command =
            std::string(DIRADEZ_CLI) + " generate --seed 1 --count " + count + " >/dev/full 2>" + err;
        const int status = std::system(command.c_str());
        // std::system returns a wait status, and WEXITSTATUS has a meaning only once WIFEXITED
        // holds, so this one is an ASSERT.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        std::ifstream in(err);
        // The extra parentheses around the first argument keep this from being parsed as the
        // declaration of a function.
        const std::string message((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(message, "diradez-cli: cannot write the output: No space left on device\n");
    }
}

TEST(Generate, EveryNumberPassesCheck) {
    const CliRun generated = runCli({"generate", "--count", "5000", "--seed", "3"});
    ASSERT_EQ(generated.exitCode, 0);
    // The numbers are judged twice, by the library's checkNumber and then by the check command
    // reading the generated output as its input. An ASSERT stops at the first bad number instead
    // of reporting thousands.
    for (const std::string& number : linesOf(generated.out))
        ASSERT_EQ(checkNumber(number), Verdict::correct);
    const CliRun checked = runCli({"check", "--kind", "desktop"}, generated.out);
    EXPECT_EQ(checked.exitCode, 0);
    EXPECT_EQ(linesOf(checked.out).size(), 5000u);
    // A number has ten characters, so offset 10 is the first line's own verdict. Had the first
    // line been wrong, find would have returned a later place or npos.
    EXPECT_EQ(checked.out.find("\tcorrect\n"), 10u);
    EXPECT_EQ(checked.out.find("wrong"), std::string::npos);
}

TEST(Generate, Formats) {
    const std::vector<std::string> fixed{"generate", "--seed", "1000", "--region", "A", "--sex", "2", "--count", "2"};
    // The vector type is spelled out because runCli also takes a string as its second argument,
    // and a bare list of two char pointers could build a std::string from an iterator pair.
    auto with = [&fixed](const char* format) {
        return runCli(fixed, std::vector<std::string>{"--format", format}).out;
    };
    // These are the serials that the same seed gives for sex 1 in
    // CountOneIsTheFirstNumberOfTheBatch. Only the sex and check digits differ: one more in the
    // position of weight 8 adds 8 to the sum, so check digit 8 becomes 0 and 6 becomes 8.
    EXPECT_EQ(with("text"), "A201285000\nA227132648\n");
    EXPECT_EQ(with("csv"), "id,region,sex\nA201285000,A,female\nA227132648,A,female\n");
    EXPECT_EQ(with("json"),
              "{\"id\":\"A201285000\",\"region\":\"A\",\"sex\":\"female\"}\n"
              "{\"id\":\"A227132648\",\"region\":\"A\",\"sex\":\"female\"}\n");
    // The CSV header does not depend on there being any rows.
    EXPECT_EQ(runCli({"generate", "--count", "0", "--format", "csv"}).out, "id,region,sex\n");
}

// Every serial of the region and sex once: the source reaches them all, and the last few,
// found by ever more redraws, still come.
TEST(Generate, UniqueCanExhaustARegionAndSex) {
    const CliRun run =
        runCli({"generate", "--unique", "--region", "Z", "--sex", "2", "--count", "10000000", "--seed", "9"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Each line is ten characters and a newline. The loop steps through the text by 11, so the
    // exact size has to hold before it starts.
    ASSERT_EQ(run.out.size(), 11u * 10000000u);
    std::vector<bool> seen(10000000);
    for (std::size_t at = 0; at < run.out.size(); at += 11) {
        ASSERT_EQ(run.out.compare(at, 2, "Z2"), 0);
        // The seven digits after the sex are the serial, from 0 to 9999999, which is also the
        // index into seen. std::stoul reads base 10 by default, so leading zeros do no harm:
        // 0128500 gives 128500.
        const auto serial = std::stoul(run.out.substr(at + 2, 7));
        // Ten million serials without a repeat in ten million places must fill them all, so no
        // second pass over seen is needed.
        ASSERT_FALSE(seen[serial]) << run.out.substr(at, 10) << " repeats";
        seen[serial] = true;
    }
}

// Past half of what exists the seed's shuffle of the whole space is written: its own numbers
// again for the same seed, other numbers for another, none twice, each of the right region.
TEST(Generate, UniqueNearTheWholeSpaceIsASeededShuffle) {
    // Region Q with either sex has 20000000 numbers, ten million for each sex, and 12000000 is 60
    // percent of them.
    const std::vector<std::string> arguments{"generate", "--unique", "--region", "Q",
                                             "--sex",    "any",      "--count",  "12000000"};
    auto withSeed = [&](const char* seed) {
        std::vector<std::string> seeded = arguments;
        seeded.insert(seeded.end(), {"--seed", seed});
        const CliRun run = runCli(seeded);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.out;
    };
    const std::string first = withSeed("5");
    ASSERT_EQ(first.size(), 11u * 12000000u);
    // The strings are compared inside EXPECT_TRUE because EXPECT_EQ would print both on a failure,
    // 132 MB each.
    EXPECT_TRUE(first == withSeed("5")) << "the same seed gave other numbers";
    // The first 1100 bytes are the first 100 numbers, enough to tell two orders apart.
    EXPECT_NE(first.substr(0, 1100), withSeed("6").substr(0, 1100));
    std::vector<bool> seen(20000000);
    std::size_t female = 0;
    for (std::size_t at = 0; at < first.size(); at += 11) {
        ASSERT_EQ(first[at], 'Q');
        // Checked before the sex is used, since the next line would count any character other than
        // 2 as male.
        ASSERT_TRUE(first[at + 1] == '1' || first[at + 1] == '2') << first.substr(at, 10);
        const bool isFemale = first[at + 1] == '2';
        female += isFemale;
        // Both sexes share one table: male serials take places 0 to 9999999 and female ones
        // follow. Q2 with serial 0000005 lands at 10000005, so it does not clash with Q1 and the
        // same serial.
        const std::size_t place = (isFemale ? 10000000u : 0u) + std::stoul(first.substr(at + 2, 7));
        ASSERT_FALSE(seen[place]) << first.substr(at, 10) << " repeats";
        seen[place] = true;
    }
    // Both sexes come up about as often as the shuffle's evenness implies.
    EXPECT_GT(female, 5'800'000u);
    EXPECT_LT(female, 6'200'000u);
}

TEST(Generate, UniqueIsTheBatchWithRepeatsLeftOut) {
    const std::vector<std::string> plain =
        linesOf(runCli({"generate", "--seed", "11", "--count", "3000", "--region", "B", "--sex", "1"}).out);
    const std::vector<std::string> unique =
        linesOf(runCli({"generate", "--seed", "11", "--count", "3000", "--region", "B", "--sex", "1", "--unique"}).out);
    std::vector<std::string> firstSeen;
    std::set<std::string> seen;
    for (const std::string& number : plain) {
        // The second member of insert's result is true only for a number not met before. The
        // vector keeps the order of the draws, which the sorted set loses.
        if (seen.insert(number).second) firstSeen.push_back(number);
    }
    ASSERT_EQ(unique.size(), 3000u);
    EXPECT_EQ(std::set<std::string>(unique.begin(), unique.end()).size(), 3000u);
    // The plain batch can hold fewer than 3000 different numbers, while --unique goes on drawing
    // until it has them all. Only the first firstSeen.size() numbers are therefore comparable.
    EXPECT_EQ(std::vector<std::string>(unique.begin(), unique.begin() + static_cast<long>(firstSeen.size())),
              firstSeen);
}

// Up to a million numbers, --unique redraws its repeats: the numbers of a smaller count come
// first, and none repeats. One more and the seed's shuffle gives other numbers: the redrawn
// numbers' set would not stay small above that, whatever the region.
TEST(Generate, UniqueRedrawsUpToAMillionNumbers) {
    auto unique = [](const char* count) {
        const CliRun run = runCli({"generate", "--unique", "--seed", "4", "--count", count});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.out;
    };
    const std::string few = unique("1000");
    const std::string million = unique("1000000");
    ASSERT_EQ(million.size(), 11u * 1000000u);
    // Whether a number is a repeat depends only on those before it, so a larger count cannot
    // change the beginning. The prefix is 1000 lines, or 11000 bytes.
    EXPECT_EQ(million.substr(0, few.size()), few);
    const std::vector<std::string> numbers = linesOf(million);
    EXPECT_EQ(std::set<std::string>(numbers.begin(), numbers.end()).size(), 1000000u);
    EXPECT_NE(unique("1000001").substr(0, few.size()), few);
}

// Each count is one above what exists. A region and sex have 10000000 serials, times 26 regions is
// 260000000, times two sexes 520000000. The resident-old layout has two second letters for each
// sex, which doubles these to 20000000 and 1040000000.
TEST(Generate, UniqueRefusesMoreThanExist) {
    struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"--region", "A", "--sex", "1", "--count", "10000001"},
         "diradez-cli: --unique: --count 10000001 asks for more numbers than exist: 10000000 for region A and sex "
         "male\n"},
        {{"--sex", "female", "--count", "260000001"},
         "diradez-cli: --unique: --count 260000001 asks for more numbers than exist: 260000000 for region any and "
         "sex female\n"},
        {{"--count", "520000001"},
         "diradez-cli: --unique: --count 520000001 asks for more numbers than exist: 520000000 for region any and "
         "sex any\n"},
        {{"--kind", "resident-old", "--region", "A", "--sex", "1", "--count", "20000001"},
         "diradez-cli: --unique: --count 20000001 asks for more numbers than exist: 20000000 for region A and sex "
         "male\n"},
        {{"--kind", "resident-new", "--region", "A", "--sex", "1", "--count", "10000001"},
         "diradez-cli: --unique: --count 10000001 asks for more numbers than exist: 10000000 for region A and sex "
         "male\n"},
        {{"--kind", "resident-old", "--count", "1040000001"},
         "diradez-cli: --unique: --count 1040000001 asks for more numbers than exist: 1040000000 for region any and "
         "sex any\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        expectUsageError(runCli({"generate", "--unique"}, c.arguments), c.message);
    }
}

// Numeric limits are tried just outside their range: 4294967296 is 2 to the 32nd and
// 18446744073709551616 is 2 to the 64th. After a bare -- the text -c counts as an operand, so it
// gets the operand message and not the one for an unknown option.
TEST(Generate, UsageErrorsNameTheOptionOrValue) {
    struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"--region", "AA"}, "--region: 'AA' is not a letter A-Z, a list text from 'diradez-cli regions', or any"},
        {{"--region", "台北市"}, "--region: '台北市' is not a letter"},
        {{"--sex", "3"}, "--sex: '3' is not 1, male, 2, female or any"},
        {{"--count", "-1"}, "--count: '-1' is not a whole number from 0 to 18446744073709551615"},
        {{"--count", "18446744073709551616"}, "--count: '18446744073709551616' is not a whole number"},
        {{"--count", ""}, "--count: '' is not a whole number"},
        {{"--seed", "4294967296"}, "--seed: '4294967296' is not a whole number from 0 to 4294967295"},
        {{"--format", "xml"}, "--format: 'xml' is not one of text, csv, json"},
        {{"--count"}, "--count needs a value"},
        {{"--unique=yes"}, "--unique takes no value"},
        {{"--threads", "0"}, "--threads: '0' is not a whole number from 1 to 256"},
        {{"--threads", "257"}, "--threads: '257' is not a whole number from 1 to 256"},
        {{"--threads", "two"}, "--threads: 'two' is not a whole number from 1 to 256"},
        {{"--colour", "red"}, "unknown option '--colour' for generate"},
        {{"5"}, "generate takes no operand, but was given '5'"},
        {{"-c", "3"}, "unknown option '-c' for generate (see diradez-cli generate --help)"},
        {{"--count", "3", "--", "-c"}, "generate takes no operand, but was given '-c'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const CliRun run = runCli({"generate"}, c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        // rfind with position 0 can match only at the start, so this is a starts-with test. A case
        // may therefore give just the beginning of its message, as the one for 台北市 does.
        EXPECT_EQ(run.err.rfind(std::string("diradez-cli: ") + c.message, 0), 0u) << run.err;
        EXPECT_EQ(linesOf(run.err).size(), 1u);
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace diradez::cli::testing
