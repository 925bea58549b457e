// The program's tables of options are the one source of --help, the man page's option lists
// and the bash completion: a value added to a table shows in all three, and help fits a
// terminal of 80 columns.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>

#include "checking/parallel_check.h"
#include "command_line/command_line.h"
#include "commands/check_table.h"
#include "commands/generate_command.h"
#include "commands/generate_table.h"
#include "commands/program_table.h"
#include "command_line/help_text.h"
#include "docs/bash_completion.h"
#include "docs/man_page.h"

namespace diradez::cli {
namespace {

std::string identityText(std::string_view text) {
    return std::string(text);
}

// generate's table with one more layout for --kind.
void describeGenerateWithAFourthKind(const std::function<void(const CommandTable&)>& show) {
    describeGenerate([&](const CommandTable& table) {
        CommandTable more = table;
        for (Option& option : more.options) {
            if (option.name == "--kind") option.choices.push_back({"resident-future", "", "a layout yet to come"});
        }
        show(more);
    });
}

TEST(Vocabulary, AValueAddedToATableShowsInHelpManPageAndCompletion) {
    ProgramTable program = programTable();
    for (ProgramCommand& command : program.commands) {
        if (command.name == "generate") command.describe = describeGenerateWithAFourthKind;
    }
    std::string help;
    describeGenerateWithAFourthKind([&](const CommandTable& table) { help = commandHelp(table); });
    // Wherever help wraps its lines.
    const std::string words = std::regex_replace(help, std::regex("\\s+"), " ");
    EXPECT_NE(words.find("; resident-future: a layout yet to come"), std::string::npos) << help;

    const std::string page = manPage(".\\\" generated: options of generate\n", program);
    EXPECT_NE(page.find("\\fBresident\\-future\\fR: a layout yet to come"), std::string::npos) << page;
    EXPECT_EQ(page.find(".\\\" generated"), std::string::npos) << page;

    const std::string completion = bashCompletion("    # generated: values\n", program);
    EXPECT_TRUE(std::regex_search(completion, std::regex("generate:--kind\\) echo \"national [^\"]* resident-future\" ;;")))
        << completion;
}

TEST(Vocabulary, TemplatesRefuseAnUnknownMarker) {
    EXPECT_THROW(manPage(".\\\" generated: options of make\n", programTable()), std::runtime_error);
    EXPECT_THROW(bashCompletion("    # generated: colours\n", programTable()), std::runtime_error);
}

// The help of a made-up option: words filled to 80 columns, a non-breaking space kept whole,
// wide characters counted as two columns.
TEST(Vocabulary, HelpFillsEightyColumns) {
    const std::string sizeHelp = std::string(60, 'x') + " 63\u00a0KiB";
    const std::string nameHelp = std::string(59, 'y') + " 台北市";
    CommandTable table{"try", "About.", "", "", {}};
    table.options.push_back({.name = "--size", .value = "N", .help = sizeHelp});
    table.options.push_back({.name = "--name", .value = "S", .help = nameHelp});
    const std::string help = commandHelp(table);
    EXPECT_NE(help.find("  --size N     " + std::string(60, 'x') + "\n               63 KiB\n"), std::string::npos)
        << help;
    EXPECT_NE(help.find("  --name S     " + std::string(59, 'y') + "\n               台北市\n"), std::string::npos)
        << help;
}

// A whole number's range is one field of its row: parsing checks it, help and the man page
// show it.
TEST(Vocabulary, ARangeIsCheckedAndShown) {
    std::uint64_t taken = 0;
    const CommandTable table{.name = "try",
                             .about = "About.",
                             .options = {{.name = "--size",
                                          .value = "N",
                                          .help = "{range} pieces",
                                          .range = Range{2, 5},
                                          .takeNumber = [&](std::uint64_t value) { taken = value; }}}};
    EXPECT_TRUE(readCommandLine(table, {"--size", "5"}));
    EXPECT_EQ(taken, 5u);
    for (const std::string value : {"1", "6", "x", ""}) {
        SCOPED_TRACE(value);
        try {
            readCommandLine(table, {"--size=" + value});
            ADD_FAILURE() << "taken";
        } catch (const UsageError& error) {
            EXPECT_EQ(std::string(error.what()), "--size: '" + value + "' is not a whole number from 2 to 5");
        }
    }
    EXPECT_NE(commandHelp(table).find("\n  --size N     2 to 5 pieces\n"), std::string::npos) << commandHelp(table);
    ProgramTable program{.commands = {{.name = "try", .describe = [](const std::function<void(const CommandTable&)>& show) {
        show({.name = "try", .options = {{.name = "--size", .value = "N", .help = "{range} pieces", .range = Range{2, 5}}}});
    }}}};
    const std::string page = manPage(".\\\" generated: options of try\n", program);
    EXPECT_NE(page.find("\n\\&2 to 5 pieces.\n"), std::string::npos) << page;
}

// --threads tells the range it takes and how many threads a run starts at most, as the
// memory bound of each command gives them.
TEST(Vocabulary, ThreadsHelpTellsTheMemoryBound) {
    const auto threadsHelp = [](auto describe) {
        std::string help;
        describe([&](const CommandTable& table) {
            for (const Option& option : table.options) {
                if (option.name == "--threads") help = optionHelp(option, {identityText, identityText});
            }
        });
        return help;
    };
    struct {
        std::string help;
        unsigned most;
    } cases[] = {{threadsHelp(describeGenerate), mostGenerateThreads()},
                 {threadsHelp(describeCheck), mostParallelCheckThreads()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.help);
        EXPECT_NE(c.help.find("1 to 256"), std::string::npos);
        EXPECT_NE(c.help.find("at most " + std::to_string(c.most) + ", as many as its memory bound holds"),
                  std::string::npos);
        EXPECT_LT(c.most, 256u);
    }
}

}  // namespace
}  // namespace diradez::cli
