/*
 * Gathers the commands and the program-wide options into one table, from which the help, the man
 * page and the shell completion are written. Each command's entry joins its name and summary to a
 * function that runs it and one that shows its option table. The table and its opening text are
 * built on first use and kept for the rest of the run.
 */
#include "commands/program_table.h"

#include <string>

#include "command_line/help_text.h"
#include "commands/check_command.h"
#include "commands/check_table.h"
#include "commands/find_command.h"
#include "commands/generate_command.h"
#include "commands/generate_table.h"
#include "commands/help_examples.h"
#include "commands/mask_command.h"
#include "commands/regions_command.h"
#include "output/standard_output.h"

namespace diradez::cli {
namespace {

// Help's text above the commands; the rows it names are the identifier table's.
const std::string& about() {
    // A static string, because part of it is computed from the identifier table and the program
    // table needs text that lasts.
    static const std::string text = R"(Generates and checks identity numbers: a region letter, a sex character (a digit,
or a letter in )" + rowsWithSexLetters() + R"(), seven serial digits and a check digit.)";
    return text;
}

constexpr std::string_view kDetails = R"(Exit status: 0 when everything was generated, every text was correct, find
found an identifier or mask copied every input; 1 when a text was wrong or failed
to convert, find found none, or input or output failed; 2 for a usage error, or
when find or mask could not read an input.)";

}  // namespace

// The action of --help calls this function again. That works because the action runs after the
// table is complete; calling it while the table is still being built would re-enter the static's
// initialization.
const ProgramTable& programTable() {
    static const ProgramTable table{
        about(),
        {
            {"generate", "make valid numbers, reproducibly with --seed", runGenerate, describeGenerate},
            {"check", "check numbers given as operands, or each line of standard input", runCheck, describeCheck},
            {"find", "find valid identifiers in text, and where they stand", runFind, describeFind},
            {"mask", "copy text with each identifier starred or given a stand-in", runMask, describeMask},
            {"regions", "list the region table", runRegions, describeRegions},
        },
        {
            {.name = "--help",
             .shortName = "-h",
             .help = "describe the program; before or after a command, describe the command",
             .take = [](const std::string&) { print(programHelp(programTable())); }},
            {.name = "--version",
             .help = "print the program's name and version",
             .take = [](const std::string&) { print("diradez-cli " DIRADEZ_VERSION "\n"); }},
        },
        kDetails,
    };
    return table;
}

}  // namespace diradez::cli
