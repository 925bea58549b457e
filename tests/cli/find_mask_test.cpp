// diradez-cli find and mask, end to end: where identifiers stand, copies that keep every other
// byte, stand-ins as the shared table gives them, and the key kept off the command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_cli.h"

namespace diradez::cli::testing {
namespace {

namespace fs = std::filesystem;

// A folder of files for one test, removed after it.
class Files {
public:
    // The folder is named after the running test, so an object can be made only inside a test:
    // outside one, current_test_info() is null. Two objects in the same test would share one
    // folder, and the first to go would delete the other's files.
    Files()
        : folder_(fs::temp_directory_path() /
                  ("diradez-find-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::create_directories(folder_);
    }
    // Everything in the folder goes with it, so the paths that write returned are good only while
    // the object lives.
    ~Files() { fs::remove_all(folder_); }

    // Binary mode keeps line ends and bytes that are no UTF-8 as given; text mode on Windows would
    // add carriage returns. The stream is a temporary, closed at the end of its statement, so the
    // contents are on disk before the path is handed to a program. Writing the same name again
    // replaces the old contents.
    std::string write(const std::string& name, std::string_view contents) const {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << contents;
        return path.string();
    }

private:
    fs::path folder_;
};

// Columns count characters, not bytes: three Chinese characters, nine bytes, put the first number
// at column 4. A123456788 must give no row, because its weighted sum is 129, while 789 at the end
// makes 130, a multiple of 10.
const std::string kNotes = "身分證A123456789號, 統編04595252\nfoo a123456789 A123456788 /ABC1234\n\xff\xfeX A800000014";

TEST(Find, WritesFileLineColumnKindAndText) {
    // The code kinds are named beside any because any covers the identity numbers alone. The
    // lower-case a123456789 is found too and printed as it was written.
    const CliRun run = runCli({"find", "--kind", "any,business-number,mobile-barcode"}, kNotes);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "-:1:4:national:A123456789\n"
              "-:1:19:business-number:04595252\n"
              "-:2:5:national:a123456789\n"
              "-:2:27:mobile-barcode:/ABC1234\n"
              "-:3:5:resident-new:A800000014\n");  // two bytes that are no UTF-8 count one each
}

TEST(Find, WritesCsvAndJsonAndCounts) {
    const Files files;
    // The comma in the name forces quotes around the file column in CSV.
    const std::string one = files.write("one, two.txt", kNotes);
    const std::string none = files.write("none.txt", "nothing here\n");
    EXPECT_EQ(runCli({"find", "--format", "csv", one}).out,
              "file,line,column,kind,text\n\"" + one + "\",1,4,national,A123456789\n\"" + one +
                  "\",2,5,national,a123456789\n\"" + one + "\",3,5,resident-new,A800000014\n");
    EXPECT_EQ(linesOf(runCli({"find", "--format", "json", "--kind", "mobile-barcode", one}).out),
              std::vector<std::string>{R"({"file":")" + one +
                                       R"(","line":2,"column":27,"kind":"mobile-barcode","text":"/ABC1234"})"});
    // Counting gives a line for each input in the order named, zero included, and a lone dash
    // stands for standard input. One input with a match is enough for exit code 0.
    const CliRun counts = runCli({"find", "--count", one, none, "-"}, "A123456789");
    EXPECT_EQ(counts.out, one + ":3\n" + none + ":0\n-:1\n");
    EXPECT_EQ(counts.exitCode, 0);
}

TEST(Find, ExitsOneWhenNothingIsFoundAndTwoWhenAnInputFails) {
    // Only the last text counts: an underscore may follow a number. The others fail by their
    // checksum, by a letter directly before and by a digit directly after, so without the last one
    // the next line expects 1.
    EXPECT_EQ(runCli({"find"}, "A123456788 xA123456789 A1234567890 A123456789_").exitCode, 0);
    EXPECT_EQ(runCli({"find"}, "A123456788 xA123456789 A1234567890").exitCode, 1);
    const Files files;
    const std::string good = files.write("good.txt", "A123456789\n");
    // The name is that of a real file with an ending added, so the folder exists and the file does
    // not. The failure decides the exit code even though the other file has a match.
    const CliRun run = runCli({"find", files.write("x", "") + ".missing", good});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, good + ":1:1:national:A123456789\n") << "the other files are still searched";
    EXPECT_NE(run.err.find(".missing: cannot open it"), std::string::npos) << run.err;
}

TEST(Find, CountsColumnsAcrossBlocksOfALongLineAndALastLineWithoutNewline) {
    // A line far longer than a read: numbers at its start, across block boundaries and at its
    // end, with Chinese text (three bytes a character) in between.
    std::string text = "A123456789";
    std::vector<std::string> expected = {"-:1:1:national:A123456789"};
    // The next free column after the ten characters of the first number. It is kept by hand in
    // characters, 2 for the Chinese pair although it has six bytes, and 3 for the other piece.
    std::uint64_t column = 11;
    for (int i = 0; i < 40000; ++i) {
        text += i % 2 == 0 ? "資料" : "ab ";
        column += i % 2 == 0 ? 2 : 3;
        // A thousand pieces advance the column by 500 x 2 + 500 x 3 = 2500, so the first number
        // inside stands at 11 + 2500 = 2511 and the next at 2511 + 10 + 2500 = 5021. The index is
        // odd here, so the piece just added ends in a space and no letter touches the number.
        if (i % 1000 == 999) {
            text += "A800000014";
            expected.push_back("-:1:" + std::to_string(column) + ":resident-new:A800000014");
            column += 10;
        }
    }
    text += "\n\nA123456789";
    expected.push_back("-:3:1:national:A123456789");
    const CliRun run = runCli({"find"}, text);
    EXPECT_EQ(linesOf(run.out), expected);
}

TEST(Find, SearchesSeveralFilesOnThreadsInTheOrderNamed) {
    const Files files;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < 12; ++i) {
        // Files of every size, so that they end out of order.
        std::string contents(i * 5000, 'x');
        contents += "\nA123456789 04595252\n";
        names.push_back(files.write(std::to_string(i) + ".txt", contents));
    }
    const CliRun sequential = runCli({"find", "--kind", "national,business-number", "--threads", "1"}, names);
    // Two matches in each of twelve files make 24. Without this check, two empty outputs would
    // pass the comparison below.
    EXPECT_EQ(linesOf(sequential.out).size(), 24u);
    EXPECT_EQ(runCli({"find", "--kind", "national,business-number", "--threads", "4"}, names).out, sequential.out);
}

TEST(Find, ReadsABigFileOnThreadsAsAPipeReadsIt) {
    // Several pieces' worth: a regular file is split among the threads, a pipe is read as it
    // comes; both give the same rows. One line is longer than a piece.
    std::string text;
    // Every seventh piece holds two identifiers and ends the line; the others hold one barcode
    // each and run on. A barcode may directly follow letters, as after ab, and be followed by an
    // accented one.
    for (int i = 0; i < 30000; ++i)
        text += i % 7 == 0 ? "資料 A123456789 04595252\n" : "ab/ABC1234é ";
    text += std::string(600000, 'x') + " A800000014\n";
    const std::vector<std::string> find = {"find", "--kind", "any,business-number,mobile-barcode"};
    const CliRun piped = runCliThroughPipe(find, text);
    // Of the indices 0 to 29999, 4286 are multiples of 7 and give two rows each, 25714 give one,
    // and the number after the long run adds one: 8572 + 25714 + 1 = 34287, the total that --count
    // must also reach when the pieces are added up.
    ASSERT_EQ(linesOf(piped.out).size(), 2 * 4286u + 25714u + 1u);
    for (const std::string threads : {"1", "3"}) {
        EXPECT_EQ(runCli(find, {"--threads", threads}, text).out, piped.out) << threads << " threads";
        EXPECT_EQ(runCli(find, {"--threads", threads, "--count"}, text).out, "-:34287\n");
    }
}

TEST(Mask, StarsEachIdentifierAndKeepsEveryOtherByte) {
    using namespace std::string_literals;
    // The s suffix keeps the length of the literal, which holds a zero byte; a plain C string
    // would end there. The first two characters and the last stay and the rest become stars, so
    // ten characters give seven stars and eight give five. The length stays the same, and the
    // number with a wrong checksum is left as it is.
    const std::string input = "\xff\xfe\0 A123456789號\r\n04595252 /ABC1234 AB12345678901234 A123456788"s;
    const CliRun run = runCli({"mask", "--kind", "any,business-number,mobile-barcode,citizen-certificate"}, input);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "\xff\xfe\0 A1*******9號\r\n04*****2 /A*****4 AB*************4 A123456788"s);
}

std::vector<std::vector<std::string>> standInTable() {
    std::ifstream table(DIRADEZ_STAND_IN_TABLE);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(table, line);) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, '\t');)
            fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

TEST(Mask, GivesTheSharedTablesStandIns) {
    const Files files;
    const auto rows = standInTable();
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        const std::string keyFile = files.write("key", row[0] + "\n");  // one trailing newline is dropped
        const CliRun run =
            runCli({"mask", "--kind", row[1], "--with", "stand-ins", "--key-file", keyFile}, "<" + row[2] + ">");
        // The angle brackets must come back untouched, so the test also sees that nothing beside
        // the identifier changes.
        EXPECT_EQ(run.out, "<" + row[3] + ">") << row[1] << " " << row[2] << ": " << run.err;
    }
}

TEST(Mask, TakesTheKeyOnlyFromAFileOrTheEnvironment) {
    // This key has 16 bytes, just long enough, so it is refused for where it was given and not for
    // its length. The form with an equals sign is refused as well.
    expectUsageError(runCli({"mask", "--key", "sixteen byte key"}, "A123456789"),
                     "diradez-cli: --key: a key is never taken on the command line, where process lists and shell "
                     "histories show it; give --key-file F or set DIRADEZ_MASK_KEY\n");
    EXPECT_EQ(runCli({"mask", "--key=sixteen byte key"}, "A123456789").exitCode, 2);
    const Files files;
    // The count of 5 leaves out the line end of the file. The input is empty, so the key is judged
    // even when there is nothing to mask.
    const CliRun shortKey = runCli({"mask", "--with", "stand-ins", "--key-file", files.write("key", "short\n")}, "");
    EXPECT_EQ(shortKey.exitCode, 2);
    EXPECT_NE(shortKey.err.find("the key has 5 bytes; it needs at least 16"), std::string::npos) << shortKey.err;
}

TEST(FindAndMask, RefuseToReadTheFileTheyWrite) {
    for (const char* command : {"find", "mask"}) {
        const CliRun run = runCliOnOneFile({command}, "A123456789\n", true);
        EXPECT_EQ(run.exitCode, 2) << command;
        // The file must still hold its old contents afterwards: the refusal has to come before
        // anything is written to it.
        EXPECT_EQ(run.out, "A123456789\n") << command;
    }
}

TEST(FindAndMask, RefuseDonationCodes) {
    expectUsageError(runCli({"find", "--kind", "donation-code"}, "123"),
                     "diradez-cli: --kind: donation-code cannot be found in text: every run of 3 to 7 digits in a "
                     "text would be one\n");
    // One kind that cannot be found spoils the whole list, even beside any.
    EXPECT_EQ(runCli({"mask", "--kind", "any,donation-code"}, "123").exitCode, 2);
}

}  // namespace
}  // namespace diradez::cli::testing
