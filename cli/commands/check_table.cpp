/*
 * Builds the command line of check: its help text, the words its options take, and the functions
 * that store what was given. checkTable ties these functions to the caller's CheckRequest, so
 * reading a command line through the table fills that request directly. The kind choices and the
 * long help text are built once, on first use, and shared by later tables. Layout names in the
 * help come from the identifier table, so a renamed row changes the help with it.
 */
#include "commands/check_table.h"

#include <optional>
#include <string>

#include "checking/parallel_check.h"
#include "command_line/format_option.h"
#include "command_line/whole_number.h"
#include "commands/help_examples.h"
#include "diradez/identifier_table.h"
#include "parallel/ordered_jobs.h"

namespace diradez::cli {
namespace {

// A raw string: the \r in it reaches the reader as a backslash and an r, not as a carriage return.
// The line breaks are part of the text too.
constexpr std::string_view kAbout =
    R"(Checks each TEXT, or each line of standard input when no TEXT is given (a \r at
the end of a line is dropped), and writes one line per text, in order.)";

// Help's text below the options; the rows it names are the identifier table's.
std::string details() {
    // Gives the name of the row an example number belongs to. The examples use it both as the
    // value of --kind and as the layout in the verdict, so the two agree. The result is a
    // std::string because the pieces of the text are joined with +.
    const auto example = [](std::string_view text) { return std::string(rowOf(text)); };
    return R"(With --kind desktop:

  text  the text, a tab, then correct or wrong; or error, a tab and the
        conversion message
  csv   a header input,verdict,message, then one row per text
  json  {"input":...,"verdict":"correct"|"wrong"|"error","message":...} per line

The message is the verdict's message or the conversion message ('REST' is not a
valid integer value), REST being the text after its first character: a whole
UTF-8 character when well formed, else one byte. --explain adds the region's
list text and what position 2 means (1 male, 2 female, 8 or 9 resident
certificate, other digits unassigned); in text form every line then carries its
message too.

Every other kind judges each text strictly, with no conversion errors, as a
number of the layouts it asks for, and names the layout the text has. Letters
count in either case. The last digit is the check digit of the others, the second
character weighing as the first digit after the letter (A 0, B 1, C 2, D 3). A
text is correct only as a valid number of an asked layout; the layout is named
even when its check digit is wrong, and is none (null in json) when the text has
none of the layouts:

  text  the text, a tab, correct or wrong, a tab, the layout
  csv   a header input,verdict,kind, then one row per text
  json  {"input":...,"verdict":"correct"|"wrong","kind":LAYOUT} per line, LAYOUT
        being the layout's name in quotes, or null

--explain adds the region's list text, the sex, the reason for wrong (length,
region-letter, second-character, non-digit or check-digit), what position 2
marks
(national identification number; resident certificate since 2021; A or B:
Taiwan Area resident certificate, held by nationals without household
registration and residents of mainland China, Hong Kong or Macau; C or D: alien
resident certificate, held by foreign nationals) and what position 3 is (the
identity category code; in )" + rowsWithPositionThree(PositionThree::mainlandChinaResident) +
           R"( the holder's category: )" + positionThreeByDigit(kResidentCategories) + R"(; in )" +
           rowsWithPositionThree(PositionThree::firstSerialDigit) + R"( the first serial digit). Positions are
characters, not bytes: a text that is not ten characters long has none of them,
so its region, sex and positions 2 and 3 are none (null in json, empty in csv).

In csv, of every kind, a field that starts with =, +, -, @, a tab or a carriage
return is quoted and gets a ' in front (=1 becomes "'=1"), so that a spreadsheet
opens it as text, never as a formula; every other field is the text byte for
byte.

Output goes out before the tool waits for more input, so each verdict shows as
soon as its line is typed. Standard input that is a regular file is checked on
every core (see --threads), except with --progress; the output is the same.

Input streams: lines of any length, invalid UTF-8 and NUL bytes each get their
line. A line longer than 64 KiB is echoed whole, but its conversion message
quotes only the first 64 KiB of its rest, followed by "...". In json, bytes that
are not UTF-8 become \ufffd.

Exit status: 0 when every text was correct; 1 when a text was wrong or failed to
convert, or input or output failed; 2 for a usage error. Put -- before texts
that start with -- or are -h.

Examples, each followed by what it writes:
  diradez-cli check A123456789
      A123456789<tab>correct
  diradez-cli check --kind any A123456789
      A123456789<tab>correct<tab>)" +
           example("A123456789") + R"(
  diradez-cli check --kind )" +
           example("A800000014") + R"( A800000014
      A800000014<tab>correct<tab>)" +
           example("A800000014") + R"(
  diradez-cli check --kind resident AB12345677
      AB12345677<tab>correct<tab>)" +
           example("AB12345677") + R"(
  diradez-cli check --kind )" +
           example("A123456789") + R"( AD00000005
      AD00000005<tab>wrong<tab>)" +
           example("AD00000005");
}

using Kind = const CheckKind*;

// The kinds of the identifier table.
const std::vector<ValuedChoice<Kind>>& kindChoices() {
    // Built on the first call and kept until the program ends. Later calls return the same list,
    // so references to its entries stay good.
    static const std::vector<ValuedChoice<Kind>> choices = [] {
        std::vector<ValuedChoice<Kind>> list;
        // The list keeps the address of each kind, so checkKinds() must hand out entries that
        // outlive it, not temporary copies. The default is recognized by address as well:
        // defaultCheckKind() has to refer to an entry of this same table, since an equal copy
        // elsewhere would leave no choice marked as the default.
        for (const CheckKind& kind : checkKinds())
            list.push_back({{kind.name, "", kind.summary, &kind == &defaultCheckKind()}, &kind});
        return list;
    }();
    return choices;
}

// Joins the pieces once and keeps the text until the program ends, so a table may go on referring
// to it after checkTable has returned.
const std::string& detailsText() {
    static const std::string text = details();
    return text;
}

}  // namespace

// The take functions hold references into request, so request must outlive the table and stay
// where it is. Nothing is stored until an option is read: --threads 4 then sets request.threads to
// 4, while without the option it stays empty and threadCount picks the number. Options that depend
// on one another, such as the byte order mark and the format, are compared by runCheck afterwards,
// because they come in any order.
CommandTable checkTable(CheckRequest& request) {
    // A reference, not a copy: the functions below write through it into the caller's request
    // after this function has returned.
    CheckSettings& settings = request.settings;
    // The upper end of the --threads range, kMostThreads (256), fits an unsigned, so the narrowing
    // of its value loses nothing; a wider range would need a wider field. The limits quoted in the
    // help are computed from the constants and the engine, so they follow a change there.
    return {
        "check",
        kAbout,
        detailsText(),
        "TEXT...",
        {
            {.name = "--kind",
             .value = "K",
             .help = "what counts as correct: {choices}",
             .choices = choicesOf<Kind>(kindChoices()),
             .take =
                 [&](const std::string& value) {
                     // Stores the address of the identifier table's own entry, the pointer that
                     // kindChoices paired with the name, so no kind is copied.
                     settings.kind = pickChoice<Kind>("--kind", kindChoices(), value, "one of ", ", ");
                 }},
            formatOption(settings.format, {}),
            bomOption(request.bom),
            {.name = "--explain",
             .help = "add what the text's characters mean: the region's list text and what position 2 means; with "
                     "a kind other than desktop also the sex, the reason for wrong (length, region-letter, "
                     "second-character, non-digit or check-digit) and what position 3 is",
             .take = [&](const std::string&) { settings.explain = true; }},
            {.name = "--threads",
             .value = "N",
             .help = "how many threads share standard input that is a regular file, {range} (default one per "
                     "core, at most " +
                     std::to_string(kDefaultMostThreads) + "; a run starts at most " +
                     std::to_string(mostParallelCheckThreads()) +
                     ", as many as its memory bound holds); 1 reads it as it comes, as a pipe is read. The output "
                     "is the same for any N",
             .range = Range{1, kMostThreads},
             .takeNumber = [&](std::uint64_t value) { request.threads = static_cast<unsigned>(value); }},
            {.name = "--progress",
             .help = "show how far the run is on standard error, a few times a second: texts checked, rate and, "
                     "when standard input is a file, the share read and the time left; then a summary line. A "
                     "file is then checked on one core, as it is read.",
             .take = [&](const std::string&) { request.progress = true; }},
        },
        &request.texts,
    };
}

// The request is a throwaway that gives the take functions something to refer to. It ends with
// this call, so show must use the table at once and not keep it.
void describeCheck(const std::function<void(const CommandTable&)>& show) {
    CheckRequest request;
    show(checkTable(request));
}

}  // namespace diradez::cli
