// diradez-cli check, end to end.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "checking/check_settings.h"
#include "checking/parallel_check.h"
#include "input/input_source.h"
#include "input/line_reader.h"
#include "output/output.h"
#include "run_cli.h"

namespace diradez::cli::testing {
namespace {

using namespace std::string_literals;

std::string repeated(std::string_view text, std::size_t times) {
    std::string result;
    result.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        result.append(text);
    return result;
}

TEST(Check, OperandsGetTheDesktopVerdictsInOrder) {
    struct {
        std::vector<std::string> texts;
        std::string out;
        int exitCode;
    } cases[] = {
        {{"A123456789"}, "A123456789\tcorrect\n", 0},
        {{"A123456789", "a123456789", "Z299999992"},
         "A123456789\tcorrect\na123456789\tcorrect\nZ299999992\tcorrect\n",
         0},
        {{"A123456780"}, "A123456780\twrong\n", 1},
        {{"A1234", "A123456789"}, "A1234\twrong\nA123456789\tcorrect\n", 1},
        {{"A$75BCD15"}, "A$75BCD15\twrong\n", 1},
        {{"台123456789"}, "台123456789\twrong\n", 1},
        {{""}, "\terror\t'' is not a valid integer value\n", 1},
        {{"A12345678 "}, "A12345678 \terror\t'12345678 ' is not a valid integer value\n", 1},
        {{"?12345678Z", "A123456789"},
         "?12345678Z\terror\t'12345678Z' is not a valid integer value\nA123456789\tcorrect\n",
         1},
        {{"--", "--5"}, "--5\twrong\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        const CliRun run = runCli({"check"}, c.texts);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.err, "");
    }
}

TEST(Check, StandardInputLineByLine) {
    const std::string input =
        "A123456789\r\n"
        "a123456789\n"
        "\n"
        "\r\n"
        "A1234\n"
        "A12345678 \r\n"
        "A12\r34\n"
        "台12x\n"
        "x\0y\n"s
        "\xff\xfe\n"
        "A123456789\r";  // the last line has no \n
    const std::string expected =
        "A123456789\tcorrect\n"
        "a123456789\tcorrect\n"
        "\terror\t'' is not a valid integer value\n"
        "\terror\t'' is not a valid integer value\n"
        "A1234\twrong\n"
        "A12345678 \terror\t'12345678 ' is not a valid integer value\n"
        "A12\r34\terror\t'12\r34' is not a valid integer value\n"
        "台12x\terror\t'12x' is not a valid integer value\n"
        "x\0y\terror\t'\0y' is not a valid integer value\n"s
        "\xff\xfe\terror\t'\xfe' is not a valid integer value\n"
        "A123456789\tcorrect\n";
    const CliRun run = runCli({"check"}, input);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.exitCode, 1);
}

TEST(Check, ExitCodeTellsWhetherEveryLineWasCorrect) {
    EXPECT_EQ(runCli({"check"}, "A123456789\nB100000002\n").exitCode, 0);
    EXPECT_EQ(runCli({"check"}, "").exitCode, 0);
    EXPECT_EQ(runCli({"check"}, "A123456789\nA123456788\n").exitCode, 1);
    EXPECT_EQ(runCli({"check"}, "A123456789\nA12345678x\n").exitCode, 1);
}

TEST(Check, CsvAndJsonQuoteWhatTheyMust) {
    const std::string input = "A123456789\nA1,2\"3\nA\"\\\t\x01\xff台\n";
    EXPECT_EQ(runCli({"check", "--format", "csv"}, input).out,
              "input,verdict,message\n"
              "A123456789,correct,身份證字號正確!\n"
              "\"A1,2\"\"3\",error,\"'1,2\"\"3' is not a valid integer value\"\n"
              "\"A\"\"\\\t\x01\xff台\",error,\"'\"\"\\\t\x01\xff台' is not a valid integer value\"\n");
    EXPECT_EQ(
        runCli({"check", "--format=json"}, input).out,
        "{\"input\":\"A123456789\",\"verdict\":\"correct\",\"message\":\"身份證字號正確!\"}\n"
        "{\"input\":\"A1,2\\\"3\",\"verdict\":\"error\",\"message\":\"'1,2\\\"3' is not a valid integer value\"}\n"
        "{\"input\":\"A\\\"\\\\\\t\\u0001\\ufffd台\",\"verdict\":\"error\",\"message\":\"'\\\"\\\\\\t\\u0001\\ufffd台' "
        "is not a valid integer value\"}\n");
    EXPECT_EQ(runCli({"check", "--format", "json", "A123456780"}).out,
              "{\"input\":\"A123456780\",\"verdict\":\"wrong\",\"message\":\"身份證字號錯誤!\"}\n");
    EXPECT_EQ(runCli({"check", "--format", "csv"}, "").out, "input,verdict,message\n");
}

// Rows of ten-byte texts, the size of a number, are written whole from pieces worked out once
// when the text needs nothing escaped; every other ten-byte text must still be escaped, in both
// checks and with or without --explain.
TEST(Check, TenByteTextsAreEscapedAsTheFormatNeeds) {
    struct {
        std::string input;
        std::string csv;   // the row's input field
        std::string json;  // the inside of the input string
    } cases[] = {
        {"A123456789", "A123456789", "A123456789"},
        {"a123456780", "a123456780", "a123456780"},
        {"AC00000003", "AC00000003", "AC00000003"},
        {"A12\"456789", "\"A12\"\"456789\"", "A12\\\"456789"},
        {"A12,456789", "\"A12,456789\"", "A12,456789"},
        {"=123456789", "\"'=123456789\"", "=123456789"},
        {"+123456789", "\"'+123456789\"", "+123456789"},
        {"-123456789", "\"'-123456789\"", "-123456789"},
        {"@123456789", "\"'@123456789\"", "@123456789"},
        {"\t123456789", "\"'\t123456789\"", "\\t123456789"},
        {"A1234\t6789", "A1234\t6789", "A1234\\t6789"},
        {"A1234567\r9", "\"A1234567\r9\"", "A1234567\\r9"},
        {"A1234\\6789", "A1234\\6789", "A1234\\\\6789"},
        {"A1234567\xc3\xa9", "A1234567\xc3\xa9", "A1234567\xc3\xa9"},
        {"A12345678\xff", "A12345678\xff", "A12345678\\ufffd"},
        {"\xc3\xa9"
         "12345678",
         "\xc3\xa9"
         "12345678",
         "\xc3\xa9"
         "12345678"},
        {"A+12345678", "A+12345678", "A+12345678"},
        {"A 12345678", "A 12345678", "A 12345678"},
    };
    const std::vector<std::vector<std::string>> checks = {
        {"check"}, {"check", "--explain"}, {"check", "--kind", "any"}, {"check", "--kind", "any", "--explain"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        ASSERT_EQ(c.input.size(), 10u);
        for (const auto& check : checks) {
            SCOPED_TRACE(check.back());
            const std::string csv = runCli(check, {"--format", "csv"}, c.input + "\n").out;
            const std::string row = csv.substr(std::min(csv.find('\n') + 1, csv.size()));
            EXPECT_EQ(row.substr(0, c.csv.size() + 1), c.csv + ",");
            const std::string opening = "{\"input\":\"" + c.json + "\",\"verdict\":";
            EXPECT_EQ(runCli(check, {"--format", "json"}, c.input + "\n").out.substr(0, opening.size()), opening);
        }
    }
}

// A field that a spreadsheet would take as a formula is written as text: a quote mark before
// it, the whole quoted. Every other field stays as it came.
TEST(Check, CsvFieldsNeverStartAFormula) {
    struct {
        std::string input;
        std::string row;
    } cases[] = {
        {"=HYPERLINK(\"x\")",
         "\"'=HYPERLINK(\"\"x\"\")\",error,\"'HYPERLINK(\"\"x\"\")' is not a valid integer value\""},
        {"+1", "\"'+1\",wrong,身份證字號錯誤!"},
        {"-1", "\"'-1\",wrong,身份證字號錯誤!"},
        {"@SUM(1)", "\"'@SUM(1)\",error,'SUM(1)' is not a valid integer value"},
        {"\tA1", "\"'\tA1\",error,'A1' is not a valid integer value"},
        {"\rA1", "\"'\rA1\",error,'A1' is not a valid integer value"},
        {"=1,2", "\"'=1,2\",error,\"'1,2' is not a valid integer value\""},
        {"-", "\"'-\",error,'' is not a valid integer value"},
        {" =1", " =1,error,'=1' is not a valid integer value"},
        {"'=1", "'=1,error,'=1' is not a valid integer value"},
        {"A=1", "A=1,error,'=1' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(runCli({"check", "--format", "csv"}, c.input + "\n").out, "input,verdict,message\n" + c.row + "\n");
    }
    // A line too long to be kept whole is written the same way.
    std::string formula(100'002, ' ');
    formula.front() = '=';
    formula.back() = '1';
    const std::string out = runCli({"check", "--format", "csv"}, formula + "\n").out;
    EXPECT_TRUE(out == "input,verdict,message\n\"'" + formula + "\",wrong,身份證字號錯誤!\n") << out.substr(0, 40);
    // The other formats echo the text as it came.
    EXPECT_EQ(runCli({"check"}, "=1\n").out, "=1\twrong\n");
}

TEST(Check, ExplainAddsTheRegionAndPositionTwo) {
    const std::string input = "A123456789\nb223456788\nZ800000000\nC312\nc\n台123\n@x\n";
    EXPECT_EQ(runCli({"check", "--explain"}, input).out,
              "A123456789\tcorrect\t身份證字號正確!\t台北市(A)\tmale\n"
              "b223456788\twrong\t身份證字號錯誤!\t台中市(B)\tfemale\n"
              "Z800000000\twrong\t身份證字號錯誤!\t连江县(Z)\tresident certificate\n"
              "C312\twrong\t身份證字號錯誤!\t基隆市(C)\tunassigned\n"
              "c\terror\t'' is not a valid integer value\t基隆市(C)\tmissing\n"
              "台123\twrong\t身份證字號錯誤!\tnone\tmale\n"
              "@x\terror\t'x' is not a valid integer value\tnone\tnot a digit\n");
    EXPECT_EQ(runCli({"check", "--explain", "--format", "json", "Y912", "@"}).out,
              "{\"input\":\"Y912\",\"verdict\":\"wrong\",\"message\":\"身份證字號錯誤!\",\"region\":\"阳明山(Y)\","
              "\"position2\":\"resident certificate\"}\n"
              "{\"input\":\"@\",\"verdict\":\"error\",\"message\":\"'' is not a valid integer value\",\"region\":null,"
              "\"position2\":\"missing\"}\n");
    EXPECT_EQ(runCli({"check", "--explain", "--format", "csv", "A123456789"}).out,
              "input,verdict,message,region,position2\nA123456789,correct,身份證字號正確!,台北市(A),male\n");
}

// A line longer than the reader keeps whole is echoed whole; its verdict comes from the whole
// line, and its conversion message quotes the first 64 KiB of the rest.
TEST(Check, OversizedLinesGetTheirVerdicts) {
    const std::size_t quoted = 64 * 1024;
    const std::string letters = "A"s + std::string(3'000'000, 'x');
    const std::string blanks = "A"s + std::string(3'000'000, ' ') + "12";
    const std::string zeros = "b"s + std::string(3'000'000, '0') + "2147483648";
    const CliRun run = runCli({"check"}, letters + "\n" + blanks + "\r\n" + zeros + "\nA123456789\n");
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(linesOf(run.out),
              (std::vector<std::string>{
                  letters + "\terror\t'" + std::string(quoted, 'x') + "...' is not a valid integer value",
                  blanks + "\twrong",
                  zeros + "\terror\t'" + std::string(quoted, '0') + "...' is not a valid integer value",
                  "A123456789\tcorrect",
              }));
}

TEST(Check, MessagesQuoteUpTo64KiBOfTheRest) {
    const std::size_t limit = LineReader::kWholeLineLimit;
    struct {
        std::size_t length;
        bool cut;
    } cases[] = {{limit, false}, {limit + 1, false}, {limit + 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string line = "A"s + std::string(c.length - 2, '7') + "-";
        const std::string quoted = c.cut ? line.substr(1, 64 * 1024) + "..." : line.substr(1);
        EXPECT_EQ(runCli({"check"}, line + "\r\n").out,
                  line + "\terror\t'" + quoted + "' is not a valid integer value\n");
    }
}

TEST(Check, OversizedLinesInCsvAndJson) {
    // Four bytes a unit from the third byte on: a read of 2^20 bytes ends inside a character.
    const std::string line = "Ax" + repeated("台\"", 400'000);
    const std::string json = "{\"input\":\"Ax" + repeated("台\\\"", 400'000) +
                             "\",\"verdict\":\"error\",\"message\":\"'x" + repeated("台\\\"", 16383) +
                             "台...' is not a valid integer value\"}\n";
    EXPECT_EQ(runCli({"check", "--format", "json"}, line + "\n").out, json);
    EXPECT_EQ(runCli({"check", "--format", "csv"}, line).out,
              "input,verdict,message\n\"Ax" + repeated("台\"\"", 400'000) + "\",error,\"'x" +
                  repeated("台\"\"", 16383) + "台...' is not a valid integer value\"\n");
}

// A \r that ends one read and the \n that starts the next still make one line end.
TEST(Check, CarriageReturnAtTheEndOfARead) {
    const std::size_t chunk = LineReader::kChunkSize;
    const std::string filler = "B"s + std::string(chunk - 14, ' ') + "1";  // with its \n, 11 bytes short of a read
    EXPECT_EQ(linesOf(runCli({"check"}, filler + "\nA123456789\r\nA123456789\n").out),
              (std::vector<std::string>{filler + "\twrong", "A123456789\tcorrect", "A123456789\tcorrect"}));

    const std::string longLine = "A"s + std::string(chunk - 3, ' ') + "8";  // with its \r, exactly one read
    EXPECT_EQ(linesOf(runCli({"check"}, longLine + "\r\nA123456789\n").out),
              (std::vector<std::string>{longLine + "\twrong", "A123456789\tcorrect"}));
    // Two \r: the first belongs to the line.
    EXPECT_EQ(runCli({"check"}, longLine + "\r\r\n").out.substr(0, longLine.size() + 8), longLine + "\r\terror\t");
}

// A lead byte with continuation bytes that make no well-formed character is a letter of one
// byte: the rest after it fails to convert, and JSON splits the text the same way.
TEST(Check, MalformedFirstCharacterIsOneByte) {
    EXPECT_EQ(runCli({"check"},
                     "\xed\xa0\x80"
                     "123\n")
                  .out,
              "\xed\xa0\x80"
              "123\terror\t'\xa0\x80"
              "123' is not a valid integer value\n");
    EXPECT_EQ(
        runCli({"check", "--format", "json"},
               "\xf4\x90\x80\x80"
               "1\n")
            .out,
        "{\"input\":\"\\ufffd\\ufffd\\ufffd\\ufffd1\",\"verdict\":\"error\",\"message\":\"'\\ufffd\\ufffd\\ufffd1' "
        "is not a valid integer value\"}\n");
    // Well formed, the same bytes' neighbours still make one character.
    EXPECT_EQ(runCli({"check"},
                     "\xed\x9f\xbf"
                     "123\n")
                  .out,
              "\xed\x9f\xbf"
              "123\twrong\n");
}

// A producer that sends a line and waits gets its verdict before it sends the next or ends
// the input, in every format.
TEST(Check, AnswersEachLineBeforeTheInputGoesOn) {
    struct {
        std::string format;
        std::string header;
        std::string first;
        std::string second;
    } cases[] = {
        {"text", "", "A123456789\tcorrect", "A123456780\twrong"},
        {"csv", "input,verdict,message", "A123456789,correct,身份證字號正確!", "A123456780,wrong,身份證字號錯誤!"},
        {"json", "", "{\"input\":\"A123456789\",\"verdict\":\"correct\",\"message\":\"身份證字號正確!\"}",
         "{\"input\":\"A123456780\",\"verdict\":\"wrong\",\"message\":\"身份證字號錯誤!\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        CliProcess cli({"check", "--format", c.format});
        cli.write("A123456789\n");
        if (!c.header.empty()) {
            EXPECT_EQ(cli.readLine(), c.header);
        }
        const std::string first = cli.readLine();
        EXPECT_EQ(first, c.first);
        if (first != c.first) continue;  // no use waiting again for a program that holds its output
        cli.write("A123456780\r\n");
        EXPECT_EQ(cli.readLine(), c.second);
        EXPECT_EQ(cli.finish(), 1);
    }
}

// Lines of every kind, at random: numbers, empty lines, \r and \r\n ends, NUL bytes, broken
// UTF-8, quotes, commas, formula starts, and lines longer than the reader keeps whole or than
// a parallel check's piece.
std::string mixedLines(std::size_t size, std::uint32_t seed, std::size_t pieceSize) {
    std::mt19937 random(seed);
    const std::string bytes = "A1234567890\r\0\"\\,=\t \x80\xbf\xc3\xa9\xe5\x8f\xb0\xed\xa0\xf0\xff-"s;
    const std::size_t lengths[] = {LineReader::kWholeLineLimit - 1,
                                   LineReader::kWholeLineLimit,
                                   LineReader::kWholeLineLimit + 2,
                                   pieceSize - 1,
                                   pieceSize,
                                   pieceSize + 1,
                                   pieceSize * 8 / 3,
                                   pieceSize * 10};
    std::string text;
    while (text.size() < size) {
        const auto kind = random() % 100;
        if (kind < 50) {
            text += "A123456789\n";
        } else if (kind < 54) {
            text += kind % 2 ? "\n" : "\r\n";
        } else if (kind < 97) {
            for (std::size_t length = random() % 40; length > 0; --length)
                text += bytes[random() % bytes.size()];
            text += random() % 4 ? "\n" : "\r\n";
        } else {
            std::string line(lengths[random() % std::size(lengths)], ' ');
            for (std::size_t at = 0; at < line.size(); at += 1 + random() % 5000)
                line[at] = bytes[random() % bytes.size()];
            text += line + (random() % 2 ? "\n" : "\r\n");
        }
    }
    return text;
}

// Inputs for a parallel check with pieces of pieceSize bytes: lines across pieces, lines
// longer than a piece, and every way a file can end.
std::vector<std::string> parallelCheckInputs(std::size_t pieceSize, std::size_t mixedSize) {
    const std::string mixed = mixedLines(mixedSize, 1, pieceSize);
    const std::string numbers = repeated("A123456789\nB123456789\n", pieceSize / 4);
    std::string oneLong(pieceSize * 5, 'x');  // one long line that ends in \r
    oneLong.front() = '\n';
    oneLong.back() = '\r';
    return {
        mixed,
        mixed + "A12\r",                            // no final \n, a \r before the end
        mixed.substr(0, mixed.size() - 1),          // whatever the last line is, cut short
        numbers,                                    // all whole lines, many pieces
        numbers + std::string(pieceSize * 6, '7'),  // a long last line without \n
        std::string(pieceSize * 5, '\n'),           // empty lines only
        oneLong,
        "",
    };
}

// Standard input that is a file is checked on several threads; the results must be those of
// the streaming reader, byte for byte, in every format, whatever the lines hold and wherever
// the file ends. The pieces are the program's own, so the files are large enough to share.
TEST(Check, AFileGetsTheSameAnswersAsAPipe) {
    const std::vector<std::string> inputs = parallelCheckInputs(ParallelCheckSettings{}.pieceSize, 3 << 19);
    const std::vector<std::string> options[] = {
        {"check", "--threads", "3"},
        {"check", "--threads", "3", "--format", "csv"},
        {"check", "--threads", "3", "--format", "json"},
        {"check", "--threads", "3", "--explain", "--format", "json"},
        {"check", "--threads", "3", "--kind", "any", "--format", "csv"},
        {"check", "--threads", "3", "--kind", "any", "--explain", "--format", "json"}};
    for (std::size_t i = 0; i < std::size(inputs); ++i) {
        for (const std::vector<std::string>& arguments : options) {
            SCOPED_TRACE(::testing::Message() << "input " << i << ", " << arguments.back());
            const CliRun fromFile = runCli(arguments, inputs[i]);
            const CliRun fromPipe = runCliThroughPipe(arguments, inputs[i]);
            EXPECT_EQ(fromFile.exitCode, fromPipe.exitCode);
            EXPECT_EQ(fromFile.err, fromPipe.err);
            ASSERT_EQ(fromFile.out.size(), fromPipe.out.size());
            EXPECT_TRUE(fromFile.out == fromPipe.out) << "the outputs differ";
        }
    }
}

// Bytes in memory, read as a parallel check reads a file.
class BytesInMemory final : public PlacedInput {
public:
    explicit BytesInMemory(std::string_view bytes) : bytes_(bytes) {}
    std::size_t readAt(char* buffer, std::size_t size, std::uint64_t offset) const override {
        return offset >= bytes_.size() ? 0 : bytes_.substr(static_cast<std::size_t>(offset)).copy(buffer, size);
    }

private:
    std::string_view bytes_;
};

// Bytes in memory, read as a stream.
class StreamInMemory {
public:
    explicit StreamInMemory(std::string_view bytes) : rest_(bytes) {}
    std::size_t read(char* buffer, std::size_t size) {
        const std::size_t got = rest_.copy(buffer, size);
        rest_.remove_prefix(got);
        return got;
    }

private:
    std::string_view rest_;
};

struct Checked {
    std::string out;
    bool allCorrect = true;
};

Checked checkedAsAStream(const CheckSettings& settings, std::string_view input) {
    Checked checked;
    Output output(Output::kBlockSize, [&](std::string_view block) { checked.out.append(block); });
    StreamInMemory stream(input);
    checked.allCorrect = withCheckWriter(settings, output, [&](auto& writer) {
        LineReader().run(writer, stream);
        return writer.allCorrect();
    });
    output.flush();
    return checked;
}

// The parallel check with pieces so small that small inputs take the paths of large ones, on
// several threads whatever the machine, starting where the file stands.
TEST(Check, SmallPiecesOnSeveralThreadsGiveWhatTheStreamGives) {
    const ParallelCheckSettings parallel{3, 4096};
    const CheckKind* desktop = findCheckKind("desktop");
    const CheckKind* any = findCheckKind("any");
    const CheckKind* business = findCheckKind("business-number");
    const CheckSettings settings[] = {{Format::text, false, desktop}, {Format::csv, false, desktop},
                                      {Format::json, false, desktop}, {Format::json, true, desktop},
                                      {Format::csv, false, any},      {Format::json, true, any},
                                      {Format::text, false, business}, {Format::csv, true, business}};
    const std::string skipped = "skipped\n";
    for (const std::string& input : parallelCheckInputs(parallel.pieceSize, 1 << 20)) {
        const std::string file = skipped + input;
        const BytesInMemory bytes(file);
        for (std::size_t i = 0; i < std::size(settings); ++i) {
            SCOPED_TRACE(::testing::Message() << "input of " << input.size() << " bytes, settings " << i);
            const Checked streamed = checkedAsAStream(settings[i], input);
            std::string out;
            const ParallelCheckResult result = checkInParallel(bytes, skipped.size(), parallel, settings[i],
                                                               [&](std::string_view block) { out.append(block); });
            EXPECT_EQ(result.end, file.size());
            EXPECT_EQ(result.allCorrect, streamed.allCorrect);
            ASSERT_EQ(out.size(), streamed.out.size());
            EXPECT_TRUE(out == streamed.out) << "the outputs differ";
        }
    }
}

// `check < f >> f` would read its own verdicts without end: refused before a byte is written,
// on the streaming and the parallel path alike. Texts given as operands read no input.
TEST(Check, RefusesStandardInputThatIsStandardOutput) {
    const std::string numbers = repeated("A123456789\n", 200'000);
    const std::vector<std::string> commands[] = {{"check"}, {"check", "--format", "csv"}, {"check", "--threads", "2"}};
    for (const std::vector<std::string>& arguments : commands) {
        for (const bool append : {true, false}) {
            SCOPED_TRACE(::testing::Message() << arguments.back() << (append ? " >>" : " >"));
            const CliRun run = runCliOnOneFile(arguments, numbers, append);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err,
                      "diradez-cli: standard input and standard output are the same file; write the verdicts to "
                      "another\n");
            EXPECT_TRUE(run.out == (append ? numbers : "")) << "the file changed";
        }
    }
    const CliRun operands = runCliOnOneFile({"check", "A123456789"}, numbers, true);
    EXPECT_EQ(operands.exitCode, 0);
    EXPECT_TRUE(operands.out == numbers + "A123456789\tcorrect\n");
}

TEST(Check, UsageErrorsNameTheOption) {
    struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"--format", "yaml"}, "diradez-cli: --format: 'yaml' is not one of text, csv, json\n"},
        {{"--explain=1"}, "diradez-cli: --explain takes no value, but was given '--explain=1'\n"},
        {{"--threads", "0"}, "diradez-cli: --threads: '0' is not a whole number from 1 to 256\n"},
        {{"--threads", "-2"}, "diradez-cli: --threads: '-2' is not a whole number from 1 to 256\n"},
        {{"--verbose", "A123456789"},
         "diradez-cli: unknown option '--verbose' for check (see diradez-cli check --help)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        expectUsageError(runCli({"check"}, c.arguments, "A123456789\n"), c.message);
    }
}

}  // namespace
}  // namespace diradez::cli::testing
