#include "commands/generate_command.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "command_line/command_line.h"
#include "command_line/format_option.h"
#include "command_line/usage_error.h"
#include "commands/generate_table.h"
#include "diradez/clock.h"
#include "diradez/numbers/drawn_numbers.h"
#include "diradez/numbers/generate_options.h"
#include "generating/generate_rows.h"
#include "generating/number_writer.h"
#include "output/progress.h"
#include "output/standard_output.h"
#include "parallel/ordered_jobs.h"
#include "platform/platform.h"

namespace diradez::cli {
namespace {

// Numbers in a chunk that one thread makes: their rows, at most 48 bytes each, fit one output
// block, so a thread seldom waits for its turn before its chunk is made.
constexpr std::uint64_t kChunkSize = 1 << 14;
static_assert(kChunkSize * 48 <= Output::kBlockSize);

// Without --unique each chunk of numbers is made on its own, on the threads, a thread taking
// every threads-th chunk; too few chunks are not worth sharing.
void generateInChunks(const GenerateSettings& settings, std::uint32_t seed, unsigned threads, Progress& progress) {
    const numbers::GenerateOptions& options = settings.run;
    const std::uint64_t chunks = options.count / kChunkSize + (options.count % kChunkSize != 0 ? 1 : 0);
    OrderedJobsSettings jobs;
    jobs.threads = static_cast<unsigned>(std::min<std::uint64_t>(threads, chunks / 2 + 1));
    jobs.destination = [](std::string_view block) { writeAll(Stream::output, block); };
    jobs.finished = [&](std::uint64_t chunk) { progress.update(std::min(options.count, (chunk + 1) * kChunkSize)); };
    runOrderedJobs(std::move(jobs), [&](JobLane& lane) {
        NumberWriter writer(settings.format, options.kind, lane.output());
        for (std::uint64_t chunk = lane.index(); chunk < chunks; chunk += lane.threads()) {
            lane.begin(chunk);
            numbers::writeDrawnNumbers(writer, options, seed, chunk * kChunkSize,
                                       std::min(kChunkSize, options.count - chunk * kChunkSize));
            lane.end();
        }
    });
}

void generate(const GenerateSettings& options, std::uint32_t seed, Output& output, Progress& progress) {
    if (options.run.unique) {
        generateRows(options.run, options.format, seed, output, [&](std::uint64_t made) { progress.update(made); });
        return;
    }
    NumberWriter(options.format, options.run.kind, output).writeHeader();
    output.flush();
    generateInChunks(options, seed, threadCount(options.threads), progress);
}

}  // namespace

// The chunks' jobs are of the default settings but their thread count (see generateInChunks).
unsigned mostGenerateThreads() {
    return laneCount({.threads = std::numeric_limits<unsigned>::max()});
}

int runGenerate(std::vector<std::string> arguments) {
    GenerateSettings options;
    if (!readCommandLine(generateTable(options), std::move(arguments))) return 0;
    checkBom(options.bom, options.format);
    if (const std::optional<std::string> why = options.run.regionOrSexWithout())
        throw UsageError("--region, --sex: " + *why + "; leave them out or give any");
    if (options.run.unique) {
        if (const std::optional<std::string> why = options.run.countBeyondUnique())
            throw UsageError("--unique: --count " + std::to_string(options.run.count) + " " + *why);
    }

    Output output = standardOutput();
    if (options.bom) output.append(kByteOrderMark);
    Progress progress =
        options.progress ? Progress::ofCount("generate", "number", options.run.count) : Progress::off();
    const std::uint32_t seed = options.seed ? *options.seed : subSecondSeed();
    generate(options, seed, output, progress);
    output.flush();
    // A seed the run chose is told, so that the run can be made again.
    progress.finish(options.run.count, options.seed ? "" : "--seed " + std::to_string(seed));
    return 0;
}

}  // namespace diradez::cli
