/*
 * Carries one check from command line to exit code. runCheck fills a CheckRequest through the
 * option table, then check takes one of four paths: operands in a loop, standard input counted for
 * progress, a regular file shared among threads, or a plain stream. The header comes first on all
 * of them, and the writer's verdicts, joined with those of the threads, decide the exit code.
 */
#include "commands/check_command.h"

#include <optional>
#include <stdexcept>

#include "checking/check_settings.h"
#include "checking/parallel_check.h"
#include "command_line/command_line.h"
#include "command_line/format_option.h"
#include "commands/check_table.h"
#include "input/input_source.h"
#include "input/line_reader.h"
#include "output/progress.h"
#include "output/standard_output.h"
#include "parallel/ordered_jobs.h"
#include "platform/platform.h"

namespace diradez::cli {
namespace {

// Writes the verdict of every text, or of every line of standard input, and returns the exit
// code.
int check(const CheckRequest& request) {
    const CheckSettings& settings = request.settings;
    const std::vector<std::string>& texts = request.texts;
    const std::optional<unsigned> threads = request.threads;
    // Verdicts written to the file being read would come back as more lines to check. With
    // operands standard input is not read, so they skip this test.
    if (texts.empty() && inputIsOutput())
        throw std::runtime_error("standard input and standard output are the same file; write the verdicts to another");
    Output output = standardOutput();
    if (request.bom) output.append(kByteOrderMark);
    Progress progress = !request.progress ? Progress::off()
                        : texts.empty() ? Progress::ofInput("check", "line")
                                        : Progress::ofCount("check", "text", texts.size());
    return withCheckWriter(settings, output, [&](auto& writer) {
        writer.writeHeader();
        // The threads do not report to this writer, so their result is kept here and joined with
        // the writer's at the end.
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
            // The threads' blocks go straight to the output stream, past this buffer, so the
            // header must leave it first.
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
    CheckRequest request;
    if (!readCommandLine(checkTable(request), std::move(arguments))) return 0;
    // Waits for the whole command line, since the mark and the format may be given in either
    // order.
    checkBom(request.bom, request.settings.format);
    return check(request);
}

}  // namespace diradez::cli
