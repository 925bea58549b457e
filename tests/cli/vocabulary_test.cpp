// The program's tables of options are the one source of --help, the man page's option lists
// and the bash completion: a value added to a table shows in all three, and help fits a
// terminal of 80 columns.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "commands/generate_table.h"
#include "commands/program_table.h"
#include "command_line/help_text.h"
#include "docs/bash_completion.h"
#include "docs/man_page.h"

namespace diradez::cli {
namespace {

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
    EXPECT_NE(help.find("resident-future: a layout yet to come"), std::string::npos) << help;

    const std::string page = manPage(".\\\" generated: options of generate\n", program);
    EXPECT_NE(page.find("\\fBresident\\-future\\fR: a layout yet to come"), std::string::npos) << page;
    EXPECT_EQ(page.find(".\\\" generated"), std::string::npos) << page;

    const std::string completion = bashCompletion("    # generated: values\n", program);
    EXPECT_NE(completion.find("generate:--kind) echo \"national resident-new resident-old resident-future\" ;;"),
              std::string::npos)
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
    table.options.push_back({"--size", "", "N", sizeHelp, {}, {}, false, {}});
    table.options.push_back({"--name", "", "S", nameHelp, {}, {}, false, {}});
    const std::string help = commandHelp(table);
    EXPECT_NE(help.find("  --size N     " + std::string(60, 'x') + "\n               63 KiB\n"), std::string::npos)
        << help;
    EXPECT_NE(help.find("  --name S     " + std::string(59, 'y') + "\n               台北市\n"), std::string::npos)
        << help;
}

}  // namespace
}  // namespace diradez::cli
