#include "check_command.h"

#include <optional>

#include "check_writer.h"
#include "command_line.h"
#include "layout_check_writer.h"
#include "line_reader.h"
#include "output.h"
#include "usage_error.h"

namespace diradez::cli {
namespace {

constexpr std::string_view kHelp =
    R"help(Usage: diradez-cli check [--kind desktop|national|resident|any] [--format text|csv|json]
                        [--explain] [TEXT...]

Checks each TEXT, or each line of standard input when no TEXT is given (a \r at the end of
a line is dropped), and writes one line per text, in order.

--kind desktop (the default) checks exactly as the desktop tool's Check button does:

  text  the text, a tab, then correct or wrong; or error, a tab and the conversion message
  csv   a header input,verdict,message, then one row per text
  json  {"input":...,"verdict":"correct"|"wrong"|"error","message":...} per line

The message is the verdict's message or the conversion message ('REST' is not a valid
integer value), REST being the text after its first character: a whole UTF-8 character when
well formed, else one byte. --explain adds the region's list text and what position 2 means (1 male,
2 female, 8 or 9 resident certificate, other digits unassigned); in text form every line
then carries its message too.

--kind national, resident or any judges each text, strictly and with no conversion errors,
as a number of the layouts in use today, and names the layout the text has:

  national      the national identification number: a region letter, 1 (male) or
                2 (female), eight digits
  resident-new  the resident certificate number in use since 2021: a region letter,
                8 (male) or 9 (female), eight digits
  resident-old  the earlier resident certificate number: a region letter, A or C (male),
                B or D (female), eight digits

resident asks for both resident layouts, any for all three. Letters count in either case. The
last digit is the check digit of the others, the second character weighing as the first
digit after the letter (A 0, B 1, C 2, D 3). A text is correct only as a valid number of an
asked layout; the layout is named even when its check digit is wrong, and is none (null in
json) when the text has none of the three:

  text  the text, a tab, correct or wrong, a tab, the layout
  csv   a header input,verdict,kind, then one row per text
  json  {"input":...,"verdict":"correct"|"wrong","kind":"national"|"resident-new"|
        "resident-old"|null} per line

--explain adds the region's list text, the sex, the reason for wrong (length, region-letter,
second-character, non-digit or check-digit), what position 2 marks (national identification
number; resident certificate since 2021; A or B: Taiwan Area resident certificate, held by
nationals without household registration and residents of mainland China, Hong Kong or
Macau; C or D: alien resident certificate, held by foreign nationals) and what position 3
is (the identity category code; in resident-old the first serial digit).

Input streams: lines of any length, invalid UTF-8 and NUL bytes each get their line. A line
longer than 64 KiB is echoed whole, but its conversion message quotes only the first 64 KiB
of its rest, followed by "...". In json, bytes that are not UTF-8 become \ufffd.

Exit status: 0 when every text was correct, 1 when any was wrong or failed to convert, 2 for
a usage error. Put -- before texts that start with --.

Examples:
  diradez-cli check A123456789                      A123456789<tab>correct
  diradez-cli check --kind any A123456789           A123456789<tab>correct<tab>national
  diradez-cli check --kind any A800000014           A800000014<tab>correct<tab>resident-new
  diradez-cli check --kind resident AB12345677      AB12345677<tab>correct<tab>resident-old
  diradez-cli check --kind national AD00000005      AD00000005<tab>wrong<tab>resident-old
)help";

// The layouts --kind asks for; nothing for desktop.
std::optional<LayoutSet> parseKind(std::string_view value) {
    if (value == "desktop") return std::nullopt;
    if (value == "national") return layoutBit(Layout::national);
    if (value == "resident") return layoutBit(Layout::residentNew) | layoutBit(Layout::residentOld);
    if (value == "any") return kAllLayouts;
    throw UsageError("--kind: '" + std::string(value) + "' is not one of desktop, national, resident, any");
}

// Writes the verdict of every text and returns the exit code.
template <typename Writer>
int check(Writer& writer, const std::vector<std::string>& texts, Output& output) {
    writer.writeHeader();
    if (texts.empty()) {
        LineReader reader;
        reader.run(writer);
    } else {
        for (const std::string& text : texts)
            writer.line(text);
    }
    output.flush();
    return writer.allCorrect() ? 0 : 1;
}

}  // namespace

int runCheck(std::vector<std::string> arguments) {
    Format format = Format::text;
    bool explain = false;
    std::optional<LayoutSet> kind;
    std::vector<std::string> texts;
    const CommandLine line{"check",
                           kHelp,
                           {
                               {"--explain", [&](const std::string&) { explain = true; }, true},
                               {"--kind", [&](const std::string& value) { kind = parseKind(value); }},
                           },
                           &texts};
    if (!readCommandLine(line, std::move(arguments), format)) return 0;

    Output output;
    if (kind) {
        LayoutCheckWriter writer(format, explain, *kind, output);
        return check(writer, texts, output);
    }
    CheckWriter writer(format, explain, output);
    return check(writer, texts, output);
}

}  // namespace diradez::cli
