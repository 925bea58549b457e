#include "check_command.h"

#include "arguments.h"
#include "check_writer.h"
#include "line_reader.h"
#include "output.h"
#include "progress.h"

namespace diradez::cli {
namespace {

constexpr std::string_view kHelp =
    R"help(Usage: diradez-cli check [--format text|csv|json] [--explain] [--progress] [TEXT...]

Checks each TEXT, or each line of standard input when no TEXT is given (a \r at the end of
a line is dropped), exactly as the desktop tool's Check button does, and writes one line per
text, in order:

  text  the text, a tab, then correct or wrong; or error, a tab and the conversion message
  csv   a header input,verdict,message, then one row per text
  json  {"input":...,"verdict":"correct"|"wrong"|"error","message":...} per line

The message is the verdict's message or the conversion message ('REST' is not a valid
integer value). --explain adds the region's list text and what position 2 means (1 male,
2 female, 8 or 9 resident certificate, other digits unassigned); in text form every line
then carries its message too.

--progress shows how far the run is on standard error, a few times a second: texts checked,
rate and, when standard input is a file, the share read and the time left; then a summary
line.

Input streams: lines of any length, invalid UTF-8 and NUL bytes each get their line. A line
longer than 64 KiB is echoed whole, but its conversion message quotes only the first 64 KiB
of its rest, followed by "...". In json, bytes that are not UTF-8 become \ufffd.

Exit status: 0 when every text was correct, 1 when any was wrong or failed to convert, 2 for
a usage error. Put -- before texts that start with --.
)help";

}  // namespace

int runCheck(std::vector<std::string> arguments) {
    Format format = Format::text;
    bool explain = false;
    bool progress = false;
    std::vector<std::string> texts;
    for (Arguments args("check", std::move(arguments)); !args.done();) {
        if (!args.atOption()) {
            texts.push_back(args.takeOperand());
            continue;
        }
        const std::string_view name = args.optionName();
        if (name == "--help") {
            args.takeFlag();
            print(kHelp);
            return 0;
        }
        if (name == "--format") {
            format = parseFormat(args.takeValue());
        } else if (name == "--explain") {
            args.takeFlag();
            explain = true;
        } else if (name == "--progress") {
            args.takeFlag();
            progress = true;
        } else {
            args.rejectOption();
        }
    }

    Output output;
    CheckWriter writer(format, explain, output);
    writer.writeHeader();
    Progress progressLine = !progress       ? Progress::off()
                            : texts.empty() ? Progress::ofInput("check", "lines")
                                            : Progress::ofCount("check", "texts", texts.size());
    std::uint64_t checked = texts.size();
    if (texts.empty() && progressLine) {
        CountingSink sink(writer, progressLine);
        LineReader().run(sink);
        checked = sink.lines();
    } else if (texts.empty()) {
        LineReader reader;
        reader.run(writer);
    } else {
        for (const std::string& text : texts)
            writer.line(text);
    }
    output.flush();
    progressLine.finish(checked);
    return writer.allCorrect() ? 0 : 1;
}

}  // namespace diradez::cli
