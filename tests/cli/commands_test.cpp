// diradez-cli regions, help, version and the command word, end to end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line/help_text.h"
#include "run_cli.h"

namespace diradez::cli::testing {
namespace {

// Checks the commands that need no identifiers of their own, and the options shared between
// commands, by comparing printed text and exit codes. The region table is read in its three
// formats, help is asked for in its different spellings and must come out the same, and --bom is
// compared with a run without it. Tables of bad command lines then fix the exact error messages,
// so rewording a message means changing it here too. In the region table the codes do not follow
// the index: W has 32 but X has 30, which is why rows from several places are compared. CSV has a
// header, so row 23 stands at csv[24], while JSON has one object a line and no header.
TEST(Regions, ListsTheTableInEveryFormat) {
    const CliRun text = runCli({"regions"});
    EXPECT_EQ(text.exitCode, 0);
    const std::vector<std::string> lines = linesOf(text.out);
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[0], "0\t台北市(A)\tA\t10");
    EXPECT_EQ(lines[8], "8\t嘉义市(I)\tI\t34");
    EXPECT_EQ(lines[14], "14\t新竹市(O)\tO\t35");
    EXPECT_EQ(lines[25], "25\t连江县(Z)\tZ\t33");

    const std::vector<std::string> csv = linesOf(runCli({"regions", "--format", "csv"}).out);
    ASSERT_EQ(csv.size(), 27u);
    EXPECT_EQ(csv[0], "index,name,letter,code");
    EXPECT_EQ(csv[24], "23,澎湖县(X),X,30");

    const std::vector<std::string> json = linesOf(runCli({"regions", "--format", "json"}).out);
    ASSERT_EQ(json.size(), 26u);
    EXPECT_EQ(json[22], "{\"index\":22,\"name\":\"金门县(W)\",\"letter\":\"W\",\"code\":\"32\"}");
}

// Every help fits a terminal of 80 columns, and -h (and for the program, help) asks for it
// as --help does, wherever it stands among a command's options.
TEST(Commands, HelpAndVersion) {
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--help"}, {"generate", "--help"}, {"check", "--help"}, {"regions", "--help"}}) {
        SCOPED_TRACE(arguments.front() + " " + arguments.back());
        // The number on standard input must have no effect: help is printed and the run ends with
        // 0, whether or not the command would read input.
        const CliRun run = runCli(arguments, "A123456789\n");
        EXPECT_EQ(run.exitCode, 0);
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the output begins with the usage line.
        EXPECT_EQ(run.out.rfind("Usage: diradez-cli", 0), 0u) << run.out;
        for (const std::string& line : linesOf(run.out))
            EXPECT_LE(displayWidth(line), 80u) << line;
        // Only the last word is replaced, so the command, if there is one, stays in front and the
        // short form is tested in the same place as the long one.
        std::vector<std::string> shortForm = arguments;
        shortForm.back() = "-h";
        EXPECT_EQ(runCli(shortForm, "A123456789\n").out, run.out);
        // Two arguments mean a command and its --help, so -h is tried again after another option.
        // The single --help belongs to the program itself, and there the word help is compared
        // instead.
        if (arguments.size() == 2) {
            const CliRun late = runCli({arguments.front(), "--format", "csv", "-h"});
            EXPECT_EQ(late.exitCode, 0);
            EXPECT_EQ(late.out, run.out);
        } else {
            EXPECT_EQ(runCli({"help"}).out, run.out);
        }
    }
    // The version macro has to expand to a string literal, because it is joined to its neighbours
    // at compile time.
    EXPECT_EQ(runCli({"--version"}).out, "diradez-cli " DIRADEZ_VERSION "\n");
}

// --help before a command tells what --help after it does; every command's help lists the
// --help that every command takes.
TEST(Commands, HelpBeforeACommandDescribesTheCommand) {
    for (const std::string command : {"generate", "check", "regions"}) {
        SCOPED_TRACE(command);
        const std::string help = runCli({command, "--help"}).out;
        // The line ends on both sides make this match a whole line, with its indent and spacing,
        // rather than the words somewhere in the text.
        EXPECT_NE(help.find("\n  -h, --help   describe the command\n"), std::string::npos) << help;
        for (const std::string word : {"--help", "-h", "help"}) {
            const CliRun run = runCli({word, command});
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_EQ(run.out, help);
        }
    }
}

// --bom puts one UTF-8 byte order mark before a command's CSV and changes nothing else, on
// every path: several threads making numbers, a file checked on several threads, operands.
TEST(Commands, BomStartsCsvOnce) {
    // 150000 numbers of ten characters and a line end make 1650000 bytes, enough input to give
    // several threads work in the check case below.
    const std::string numbers = runCli({"generate", "--seed", "5", "--count", "150000"}).out;
    struct {
        std::vector<std::string> arguments;
        std::string input;
    } cases[] = {
        {{"regions"}, ""},
        {{"generate", "--seed", "7", "--count", "100000", "--threads", "4"}, ""},
        {{"generate", "--seed", "7", "--count", "3", "--unique", "--kind", "resident-old"}, ""},
        {{"check", "--threads", "4"}, numbers},
        {{"check", "--kind", "any", "--explain", "A123456789", "=1"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front() + " " + c.arguments.back());
        const CliRun plain = runCli(c.arguments, {"--format", "csv"}, c.input);
        const CliRun marked = runCli(c.arguments, {"--format", "csv", "--bom"}, c.input);
        // The exit codes are compared with each other and not with 0, since the case that checks
        // the operand =1 need not succeed.
        EXPECT_EQ(marked.exitCode, plain.exitCode);
        // Comparing the whole output also catches a second mark further in, such as one for each
        // thread's share. EXPECT_TRUE keeps outputs of this size out of the failure message, which
        // shows the first 80 bytes instead.
        EXPECT_TRUE(marked.out == "\xEF\xBB\xBF" + plain.out) << marked.out.substr(0, 80);
        EXPECT_EQ(marked.err, "");
    }
}

// The format may be left at its default, given before or after --bom, or joined by an equals sign,
// and the message names the format in force. In the last case the format is csv, so the value
// given to --bom is the only thing left to refuse.
TEST(Commands, BomWithoutCsvIsAUsageError) {
    struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"regions", "--bom"}, "diradez-cli: --bom goes with --format csv only, but the format is text\n"},
        {{"generate", "--bom", "--format", "json"},
         "diradez-cli: --bom goes with --format csv only, but the format is json\n"},
        {{"check", "--kind", "desktop", "--format=text", "--bom", "A123456789"},
         "diradez-cli: --bom goes with --format csv only, but the format is text\n"},
        {{"check", "--kind", "desktop", "--bom=yes", "--format=csv"}, "diradez-cli: --bom takes no value, but was given '--bom=yes'\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        expectUsageError(runCli(c.arguments, "A123456789\n"), c.message);
    }
}

// After --, -h is a text like any other.
TEST(Commands, DashHAfterTheSeparatorIsAText) {
    const CliRun run = runCli({"check", "--kind", "desktop", "--", "-h"});
    // A request for help would end with 0. Ending with 1 and a row of its own shows that -h was
    // taken as a text to check; the message quotes what follows its first character.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "-h\terror\t'h' is not a valid integer value\n");
}

// Asking for help does not excuse the rest of the command line: a further operand or a bad option
// value after --help is still an error. A word after a leading --help is read as a command, so
// extra is an unknown command there, but an unwanted operand after generate. The upper limit for
// --count is the largest unsigned 64-bit value.
TEST(Commands, UsageErrorsForTheCommandWord) {
    struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{}, "diradez-cli: no command given (see diradez-cli --help)\n"},
        {{"make"},
         "diradez-cli: unknown command 'make' (commands: generate, check, find, mask, regions; see diradez-cli --help)\n"},
        {{"regions", "A"},
         "diradez-cli: regions takes no operand, but was given 'A' (see diradez-cli regions --help)\n"},
        {{"regions", "-f", "csv"}, "diradez-cli: unknown option '-f' for regions (see diradez-cli regions --help)\n"},
        {{"--help", "extra"},
         "diradez-cli: unknown command 'extra' (commands: generate, check, find, mask, regions; see diradez-cli --help)\n"},
        {{"--version", "extra"}, "diradez-cli: --version takes no operand, but was given 'extra' (see diradez-cli --help)\n"},
        {{"--help", "generate", "extra"},
         "diradez-cli: generate takes no operand, but was given 'extra' (see diradez-cli generate --help)\n"},
        {{"regions", "--help", "extra"},
         "diradez-cli: regions takes no operand, but was given 'extra' (see diradez-cli regions --help)\n"},
        {{"generate", "--help", "--count", "x"},
         "diradez-cli: --count: 'x' is not a whole number from 0 to 18446744073709551615\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        expectUsageError(runCli(c.arguments), c.message);
    }
}

}  // namespace
}  // namespace diradez::cli::testing
