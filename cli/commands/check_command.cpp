#include "commands/check_command.h"

#include <optional>

#include "checking/check_settings.h"
#include "checking/parallel_check.h"
#include "command_line/command_line.h"
#include "command_line/usage_error.h"
#include "command_line/whole_number.h"
#include "input/input_source.h"
#include "input/line_reader.h"
#include "output/progress.h"
#include "output/standard_output.h"
#include "parallel/ordered_jobs.h"
#include "platform/platform.h"

namespace diradez::cli {
namespace {

constexpr std::string_view kHelp =
    R"help(Usage: diradez-cli check [--kind desktop|national|resident|any] [--format text|csv|json]
                        [--explain] [--threads N] [--progress] [TEXT...]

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

In csv, of every kind, a field that starts with =, +, -, @, a tab or a carriage return is
quoted and gets a ' in front (=1 becomes "'=1"), so that a spreadsheet opens it as text,
never as a formula; every other field is the text byte for byte.

--progress shows how far the run is on standard error, a few times a second: texts checked,
rate and, when standard input is a file, the share read and the time left; then a summary
line. (A file is then checked on one core, as it is read.)

Output goes out before the tool waits for more input, so each verdict shows as soon as its
line is typed. Standard input that is a regular file is checked on every core: --threads N
(1 to 256; default one per core, at most 4) sets how many threads share it, and 1 reads it as
it comes, as a pipe is read. The output is the same for any N.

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

// Writes the verdict of every text, or of every line of standard input, and returns the exit
// code.
int check(const CheckSettings& settings,
          const std::vector<std::string>& texts,
          std::optional<unsigned> threads,
          bool showProgress) {
    Output output = standardOutput();
    Progress progress = !showProgress   ? Progress::off()
                        : texts.empty() ? Progress::ofInput("check", "line")
                                        : Progress::ofCount("check", "text", texts.size());
    return withCheckWriter(settings, output, [&](auto& writer) {
        writer.writeHeader();
        bool allCorrect = true;
        std::uint64_t checked = texts.size();
        if (!texts.empty()) {
            for (const std::string& text : texts)
                writer.line(text);
        } else if (progress) {
            StandardInput input(output);
            CountingSink sink(writer, progress);
            LineReader().run(sink, input);
            checked = sink.lines();
        } else if (const std::optional<InputFile> file = InputFile::ofStandardInput();
                   file && parallelCheckThreads(file->length(), {threadCount(threads)}) > 1) {
            output.flush();
            const ParallelCheckResult result =
                checkInParallel(*file, file->start(), {threadCount(threads)}, settings,
                                [](std::string_view block) { writeAll(Stream::output, block); });
            file->standAt(result.end);
            allCorrect = result.allCorrect;
        } else {
            StandardInput input(output);
            LineReader reader;
            reader.run(writer, input);
        }
        output.flush();
        progress.finish(checked);
        return allCorrect && writer.allCorrect() ? 0 : 1;
    });
}

}  // namespace

int runCheck(std::vector<std::string> arguments) {
    CheckSettings settings;
    bool progress = false;
    std::optional<unsigned> threads;
    std::vector<std::string> texts;
    const CommandLine line{"check",
                           kHelp,
                           {
                               {"--explain", [&](const std::string&) { settings.explain = true; }, true},
                               {"--kind", [&](const std::string& value) { settings.kind = parseKind(value); }},
                               {"--progress", [&](const std::string&) { progress = true; }, true},
                               {"--threads", [&](const std::string& value) { threads = parseThreads(value); }},
                           },
                           &texts};
    if (!readCommandLine(line, std::move(arguments), settings.format)) return 0;
    return check(settings, texts, threads, progress);
}

}  // namespace diradez::cli
