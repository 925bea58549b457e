// diradez-cli check --kind: the layouts in use today, end to end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_cli.h"

namespace diradez::cli::testing {
namespace {

using namespace std::string_literals;

// The kind column describes the text and stays the same whatever is asked; only the verdict
// follows --kind. AA00000009 is resident-old in all three columns but wrong when national is
// asked. The text is echoed as written, small letters included, and a text that fits no layout has
// kind none.
TEST(CheckKind, NamesTheLayoutAndJudgesOnlyTheAskedOnes) {
    struct {
        // The valid texts can be summed by hand: the first letter A adds 1, and a second letter
        // counts by the last digit of its number with weight 8. For AD00000005, D is 13, so 3
        // times 8 plus 1 is 25, and the 5 makes 30. For A800000014, 64 plus 1 plus 1 is 66, and
        // the 4 makes 70.
        const char* text;
        const char* any;       // verdict and kind with --kind any
        const char* national;  // with --kind national
        const char* resident;  // with --kind resident
    } cases[] = {
        {"AA00000009", "correct\tresident-old", "wrong\tresident-old", "correct\tresident-old"},
        {"AB00000001", "correct\tresident-old", "wrong\tresident-old", "correct\tresident-old"},
        {"AC00000003", "correct\tresident-old", "wrong\tresident-old", "correct\tresident-old"},
        {"AD00000005", "correct\tresident-old", "wrong\tresident-old", "correct\tresident-old"},
        {"A800000014", "correct\tresident-new", "wrong\tresident-new", "correct\tresident-new"},
        {"A900000007", "correct\tresident-new", "wrong\tresident-new", "correct\tresident-new"},
        {"A123456789", "correct\tnational", "correct\tnational", "wrong\tnational"},
        {"a123456789", "correct\tnational", "correct\tnational", "wrong\tnational"},
        {"ad00000005", "correct\tresident-old", "wrong\tresident-old", "correct\tresident-old"},
        {"A123456780", "wrong\tnational", "wrong\tnational", "wrong\tnational"},
        {"AA00000008", "wrong\tresident-old", "wrong\tresident-old", "wrong\tresident-old"},
        {"A1234", "wrong\tnone", "wrong\tnone", "wrong\tnone"},
        {"AB12345677", "correct\tresident-old", "wrong\tresident-old", "correct\tresident-old"},
        {"AB12345678", "wrong\tresident-old", "wrong\tresident-old", "wrong\tresident-old"},
        {"AE00000009", "wrong\tnone", "wrong\tnone", "wrong\tnone"},
        {"A12345678x", "wrong\tnone", "wrong\tnone", "wrong\tnone"},
        {"", "wrong\tnone", "wrong\tnone", "wrong\tnone"},
        {"Ａ123456789", "wrong\tnone", "wrong\tnone", "wrong\tnone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The s suffix makes one side a std::string; two char pointers cannot be added. The text
        // goes in as input, one per line, so the empty case is an empty line, which is still a
        // text to judge.
        const std::string input = c.text + "\n"s;
        EXPECT_EQ(runCli({"check", "--kind", "any"}, input).out, c.text + "\t"s + c.any + "\n");
        EXPECT_EQ(runCli({"check", "--kind", "national"}, input).out, c.text + "\t"s + c.national + "\n");
        EXPECT_EQ(runCli({"check", "--kind=resident"}, input).out, c.text + "\t"s + c.resident + "\n");
    }
}

TEST(CheckKind, ExitCodeTellsWhetherEveryTextWasCorrect) {
    EXPECT_EQ(runCli({"check", "--kind", "any", "AA00000009", "A800000014", "A123456789"}).exitCode, 0);
    EXPECT_EQ(runCli({"check", "--kind", "any", "AA00000009", "A1"}).exitCode, 1);
    // A valid number of a layout that was not asked for counts as wrong here too, so the exit code
    // follows the verdict column and not the check digit alone.
    EXPECT_EQ(runCli({"check", "--kind", "national", "A800000014"}).exitCode, 1);
    // Empty input holds no text at all, unlike an empty line, so nothing is wrong and the exit
    // code is 0.
    EXPECT_EQ(runCli({"check", "--kind", "any"}, "").exitCode, 0);
}

TEST(CheckKind, CsvAndJsonSayTheKindAndNullForNone) {
    // The middle text holds a comma and a double quote. CSV puts the field in quotes and doubles
    // the inner quote, JSON escapes it with a backslash. Having no kind is an empty field in CSV
    // and null in JSON, where the plain text format writes none.
    const std::string input = "AC00000003\nA1,2\"\nA123456780\n";
    EXPECT_EQ(runCli({"check", "--kind", "any", "--format", "csv"}, input).out,
              "input,verdict,kind\nAC00000003,correct,resident-old\n\"A1,2\"\"\",wrong,\nA123456780,wrong,national\n");
    EXPECT_EQ(runCli({"check", "--kind", "any", "--format", "json"}, input).out,
              "{\"input\":\"AC00000003\",\"verdict\":\"correct\",\"kind\":\"resident-old\"}\n"
              "{\"input\":\"A1,2\\\"\",\"verdict\":\"wrong\",\"kind\":null}\n"
              "{\"input\":\"A123456780\",\"verdict\":\"wrong\",\"kind\":\"national\"}\n");
}

TEST(CheckKind, ExplainGivesRegionSexReasonAndPositions) {
    // The lines cover the different reasons. Length outranks the others: @1x also starts with a
    // character that is no region letter, yet its reason is length. For b200000000 the sum is 26,
    // B giving 10 and the 2 giving 16, so a final 0 fails the check digit.
    const std::string input = "A123456789\nb200000000\nAD00000005\nAA00000008\nZ9\n@1x\nAE00000009\nA12345678x\n";
    // The columns after the kind are region, sex, reason, position 2, position 3, rules and
    // seventh digit case. A text of ten characters keeps what its positions tell even when its
    // kind is none: AE00000009 still has its region, and A12345678x its region, sex and position
    // 2.
    EXPECT_EQ(runCli({"check", "--kind", "any", "--explain"}, input).out,
              "A123456789\tcorrect\tnational\t台北市(A)\tmale\tnone\tnational identification number\t"
              "identity category code\tnone\tnone\n"
              "b200000000\twrong\tnational\t台中市(B)\tfemale\tcheck-digit\tnational identification number\t"
              "identity category code\tnone\tnone\n"
              "AD00000005\tcorrect\tresident-old\t台北市(A)\tfemale\tnone\talien resident certificate: foreign "
              "national\tfirst serial digit\tnone\tnone\n"
              "AA00000008\twrong\tresident-old\t台北市(A)\tmale\tcheck-digit\tTaiwan Area resident certificate: "
              "national without household registration, or resident of mainland China, Hong Kong or Macau\t"
              "first serial digit\tnone\tnone\n"
              "Z9\twrong\tnone\tnone\tnone\tlength\tnone\tnone\tnone\tnone\n"
              "@1x\twrong\tnone\tnone\tnone\tlength\tnone\tnone\tnone\tnone\n"
              "AE00000009\twrong\tnone\t台北市(A)\tnone\tsecond-character\tnone\tnone\tnone\tnone\n"
              "A12345678x\twrong\tnone\t台北市(A)\tmale\tnon-digit\tnational identification number\t"
              "identity category code\tnone\tnone\n");
    // The check digit of this number is right, since its sum is 130. It is wrong only because its
    // second character, 1, does not belong to the resident layouts asked for, and the reason says
    // so while the kind remains national.
    EXPECT_EQ(runCli({"check", "--kind", "resident", "--explain", "--format", "json", "A123456789"}).out,
              "{\"input\":\"A123456789\",\"verdict\":\"wrong\",\"kind\":\"national\",\"region\":\"台北市(A)\","
              "\"sex\":\"male\",\"reason\":\"second-character\",\"position2\":\"national identification number\","
              "\"position3\":\"identity category code\",\"rules\":null,\"seventh_digit_case\":null}\n");
    // The meaning of position 2 contains a comma and is therefore quoted in CSV. The text x has
    // nothing to tell beyond its length, so its other fields stay empty, but every row keeps all
    // ten columns.
    EXPECT_EQ(runCli({"check", "--kind", "any", "--explain", "--format", "csv", "A800000014", "x"}).out,
              "input,verdict,kind,region,sex,reason,position2,position3,rules,seventh_digit_case\n"
              "A800000014,correct,resident-new,台北市(A),male,,\"resident certificate, format in use since "
              "2021\",foreign or stateless person,,\n"
              "x,wrong,,,,length,,,,\n");
}

// Positions are characters: a text that is not ten of them has no region, sex or position 2
// and 3, and a character of several bytes counts as one, meaning nothing in its position.
TEST(CheckKind, ExplainCountsCharactersAndTellsNothingOfATextWithoutPositions) {
    // Byte and character counts differ on purpose. The full-width Ａ takes three bytes and é two,
    // yet both texts have ten characters, so they fail on the region letter and not on length. The
    // digit 1 after that character still gives the sex and position 2.
    struct {
        const char* text;
        const char* json;  // what follows the input in the JSON answer of --kind any --explain
    } cases[] = {
        {"bad",
         "\"verdict\":\"wrong\",\"kind\":null,\"region\":null,\"sex\":null,\"reason\":\"length\",\"position2\":null,"
         "\"position3\":null,\"rules\":null,\"seventh_digit_case\":null}"},
        {"A1234567890",
         "\"verdict\":\"wrong\",\"kind\":null,\"region\":null,\"sex\":null,\"reason\":\"length\",\"position2\":null,"
         "\"position3\":null,\"rules\":null,\"seventh_digit_case\":null}"},
        {"台1234567",  // ten bytes, eight characters
         "\"verdict\":\"wrong\",\"kind\":null,\"region\":null,\"sex\":null,\"reason\":\"length\",\"position2\":null,"
         "\"position3\":null,\"rules\":null,\"seventh_digit_case\":null}"},
        {"Ａ123456789",
         "\"verdict\":\"wrong\",\"kind\":null,\"region\":null,\"sex\":\"male\",\"reason\":\"region-letter\","
         "\"position2\":\"national identification number\",\"position3\":\"identity category code\",\"rules\":null,\"seventh_digit_case\":null}"},
        {"é123456789",
         "\"verdict\":\"wrong\",\"kind\":null,\"region\":null,\"sex\":\"male\",\"reason\":\"region-letter\","
         "\"position2\":\"national identification number\",\"position3\":\"identity category code\",\"rules\":null,\"seventh_digit_case\":null}"},
        {"A台23456789",
         "\"verdict\":\"wrong\",\"kind\":null,\"region\":\"台北市(A)\",\"sex\":null,\"reason\":"
         "\"second-character\",\"position2\":null,\"position3\":null,\"rules\":null,\"seventh_digit_case\":null}"},
        // Position 3 of this layout means its digit, and a character of several bytes is none.
        {"A8０0000014",
         "\"verdict\":\"wrong\",\"kind\":null,\"region\":\"台北市(A)\",\"sex\":\"male\",\"reason\":\"non-digit\","
         "\"position2\":\"resident certificate, format in use since 2021\",\"position3\":null,\"rules\":null,\"seventh_digit_case\":null}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The input is compared as its raw bytes, so characters outside ASCII must come out of the
        // JSON unescaped. None of these texts holds a quote, backslash or control character, which
        // is why c.text can be pasted in as it is.
        EXPECT_EQ(runCli({"check", "--kind", "any", "--explain", "--format", "json", c.text}).out,
                  "{\"input\":\"" + std::string(c.text) + "\"," + c.json + "\n");
    }
    // The desktop check gives é123456789 the same sex.
    EXPECT_EQ(runCli({"check", "--explain", "é123456789"}).out,
              "é123456789\twrong\t身份證字號錯誤!\tnone\tmale\n");
    // The same two outcomes in CSV: what is null in JSON is an empty field here, and the male of
    // the second text survives its missing region.
    EXPECT_EQ(runCli({"check", "--kind", "any", "--explain", "--format", "csv", "bad", "Ａ123456789"}).out,
              "input,verdict,kind,region,sex,reason,position2,position3,rules,seventh_digit_case\n"
              "bad,wrong,,,,length,,,,\n"
              "Ａ123456789,wrong,,,male,region-letter,national identification number,identity category code,,\n");
}

// Whatever a line holds, it gets exactly one answer line, never a conversion error.
TEST(CheckKind, EveryLineGetsOneAnswer) {
    // This is 200002 characters with a believable beginning, so an answer based on the first ten
    // alone would show up as a kind or a region.
    const std::string longLine = "A8" + std::string(200'000, '0');
    // The s suffix keeps the zero byte inside x\0y, where a plain char pointer would end the text.
    // The bytes ff fe are not valid UTF-8, and the last line has no newline but still counts as a
    // line.
    const std::string input = "\n\r\nx\0y\n"s + "\xff\xfe\n" + longLine + "\nAA00000009";
    const CliRun run = runCli({"check", "--kind", "any"}, input);
    EXPECT_EQ(run.exitCode, 1);
    // Six lines give six answers. The carriage return of the second line is dropped, so its text
    // is echoed as empty like the first. The zero byte, the invalid bytes and the long line come
    // back unchanged.
    EXPECT_EQ(linesOf(run.out),
              (std::vector<std::string>{"\twrong\tnone", "\twrong\tnone", "x\0y\twrong\tnone"s, "\xff\xfe\twrong\tnone",
                                        longLine + "\twrong\tnone", "AA00000009\tcorrect\tresident-old"}));
    EXPECT_EQ(runCli({"check", "--kind", "any", "--format", "json", "--explain"}, longLine + "\n").out,
              "{\"input\":\"" + longLine +
                  "\",\"verdict\":\"wrong\",\"kind\":null,\"region\":null,\"sex\":null,\"reason\":\"length\","
                  "\"position2\":null,\"position3\":null,\"rules\":null,\"seventh_digit_case\":null}\n");
}

// --kind desktop is the check without --kind, byte for byte, in every format.
TEST(CheckKind, DesktopIsTheDefaultCheck) {
    // The input gathers what the two paths could treat differently: line endings, an empty line, a
    // trailing space, a comma and a quote, characters of several bytes, a zero byte, invalid
    // UTF-8, a very long line and a last line without a newline.
    const std::string input =
        "A123456789\r\na123456789\n\nA1234\nA12345678 \nA1,2\"3\n台12x\nx\0y\n\xff\xfe\nA800000014\n"s + "A" +
        std::string(100'000, '7') + "-\nZ299999992";
    for (const std::vector<std::string>& options :
         std::vector<std::vector<std::string>>{{},
                                               {"--explain"},
                                               {"--format", "csv"},
                                               {"--format", "json", "--explain"},
                                               {"--format", "csv", "--explain"}}) {
        SCOPED_TRACE(options.empty() ? "text" : options.back());
        const CliRun plain = runCli({"check"}, options, input);
        const CliRun desktop = runCli({"check", "--kind", "desktop"}, options, input);
        // The two runs are compared only with each other, so this test holds for whatever the
        // default check answers. A change to one path alone makes it fail.
        EXPECT_EQ(desktop.out, plain.out);
        EXPECT_EQ(desktop.exitCode, plain.exitCode);
    }
}

// Each layout's name asks for that layout alone; the layout of a text is named whatever is asked.
TEST(CheckKind, ALayoutNameAsksForThatLayout) {
    // There is one valid number for each layout, so every case has exactly one correct line and
    // two wrong ones. That is why the exit code is 1 in all of them.
    const std::string input = "A123456789\nA800000014\nAA00000009\n";
    struct {
        const char* kind;
        const char* output;
    } cases[] = {
        {"national", "A123456789\tcorrect\tnational\nA800000014\twrong\tresident-new\nAA00000009\twrong\tresident-old\n"},
        {"resident-new",
         "A123456789\twrong\tnational\nA800000014\tcorrect\tresident-new\nAA00000009\twrong\tresident-old\n"},
        {"resident-old",
         "A123456789\twrong\tnational\nA800000014\twrong\tresident-new\nAA00000009\tcorrect\tresident-old\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const CliRun run = runCli({"check", "--kind", c.kind}, input);
        EXPECT_EQ(run.out, c.output);
        EXPECT_EQ(run.exitCode, 1);
    }
}

TEST(CheckKind, BadKindIsAUsageError) {
    // Kind names are matched with their case, so a capital letter is enough to be refused. The
    // message lists the names in a fixed order, and a newly added kind has to be added to it here.
    expectUsageError(runCli({"check", "--kind", "Resident"}),
                     "diradez-cli: --kind: 'Resident' is not one of desktop, national, resident-new, resident-old, "
                     "resident, any, business-number, business-number-legacy, mobile-barcode, donation-code, "
                     "citizen-certificate\n");
    // The start of a name, an empty value and no value at all must each be refused. Their messages
    // may differ after the option's name, so only the part up to --kind is compared.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--kind", "resident-"}, {"--kind", ""}, {"--kind"}}) {
        SCOPED_TRACE(arguments.back());
        const CliRun run = runCli({"check"}, arguments, "A123456789\n");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err.rfind("diradez-cli: --kind", 0), 0u) << run.err;
        EXPECT_EQ(linesOf(run.err).size(), 1u);
        // A valid number waits in the input, so an empty output shows that the usage error comes
        // before any text is answered.
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace diradez::cli::testing
