#include "commands/generate_command.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "command_line/command_line.h"
#include "command_line/usage_error.h"
#include "command_line/whole_number.h"
#include "diradez/region.h"
#include "generating/drawn_numbers.h"
#include "generating/generate_numbers.h"
#include "generating/generate_options.h"
#include "generating/number_writer.h"
#include "output/progress.h"
#include "output/standard_output.h"
#include "parallel/ordered_jobs.h"
#include "platform/platform.h"

namespace diradez::cli {
namespace {

constexpr std::string_view kHelp =
    R"help(Usage: diradez-cli generate [--kind K] [--region L] [--sex S] [--count N] [--seed N]
                           [--unique] [--format text|csv|json] [--threads N] [--progress]

Makes valid numbers.

  --kind K     national (the default): the national identification number, 1 or 2 in
               position 2; resident-new: the resident certificate number in use since
               2021, 8 (male) or 9 (female) in position 2; resident-old: the earlier
               resident certificate number, A or C (male), B or D (female) in position 2
  --region L   a letter A-Z (either case), a list text from 'diradez-cli regions', or any
               for a random region per number (default any)
  --sex S      1 or male, 2 or female, or any for a random sex per number (default any)
  --count N    how many numbers (default 1)
  --seed N     0 to 4294967295: the same seed always gives the same numbers. With a fixed
               region and sex they are exactly the desktop tool's batch for that seed.
               Without it the seed comes from a clock finer than a second.
  --unique     never repeat a number; asking for more than exist is an error
  --format F   text: one number per line; csv: a header id,region,sex then rows such as
               A123456789,A,male; json: {"id":"A123456789","region":"A","sex":"male"} per line
  --threads N  1 to 256 threads make the numbers (default one per core, at most 4); 1
               makes them on one thread. The numbers are the same for any N. --unique
               always makes them on one thread
  --progress   show how far the run is on standard error, a few times a second: numbers
               made, rate, share done and time left; then a summary line

Each number takes, from the source seeded with the seed, first a ranged draw of 26 for its
region when the region is any, then a ranged draw of 2 for its sex (1 + the draw) when the sex
is any, then for resident-old a ranged draw of 2 for the sex's letter (A or C, B or D), then
the seven ranged draws of 10 of the desktop batch. There are 10000000 numbers for each region
and sex, 20000000 in resident-old.

With --unique the count decides the method. Up to 1000000 numbers, and at most half of
those that exist for the kind, region and sex, the numbers are drawn as above and one
written before is dropped and the next drawn. Above that, the seed instead selects a random
order of every number that exists (a keyed Feistel shuffle, with cycle walking, of the
numbers counted by region, then sex, then the sex's letter in resident-old, then serial),
and the first N of that order are written: nothing is drawn twice, so even every number that
exists comes in time proportional to the count. Either way the same seed, kind, region, sex
and count give the same numbers, in less than 16 MiB of memory.

Examples:
  diradez-cli generate --seed 1000 --region A --sex 1 --count 3        A101285008 ...
  diradez-cli generate --kind resident-new --seed 7 --region F --sex 2  F920571128
  diradez-cli generate --kind resident-old --seed 7 --region A          AA57112810
)help";

constexpr std::uint64_t kMaxCount = UINT64_MAX;

// Numbers in a chunk that one thread makes: their rows, at most 48 bytes each, fit one output
// block, so a thread seldom waits for its turn before its chunk is made.
constexpr std::uint64_t kChunkSize = 1 << 14;
static_assert(kChunkSize * 48 <= Output::kBlockSize);

// The region's index, or nothing for any.
std::optional<int> parseRegion(std::string_view value) {
    if (value == "any") return std::nullopt;
    if (value.size() == 1) {
        if (const std::optional<int> index = regionIndexOf(value[0])) return index;
    }
    for (int index = 0; index < kRegionCount; ++index) {
        if (regionTable()[static_cast<std::size_t>(index)].listText == value) return index;
    }
    throw UsageError("--region: '" + std::string(value) +
                     "' is not a letter A-Z, a list text from 'diradez-cli regions', or any");
}

// The layout --kind names.
Layout parseKind(std::string_view value) {
    for (int number = 0; number < kLayoutCount; ++number) {
        if (layoutName(static_cast<Layout>(number)) == value) return static_cast<Layout>(number);
    }
    throw UsageError("--kind: '" + std::string(value) + "' is not one of national, resident-new, resident-old");
}

// 1 or 2, or nothing for any.
std::optional<int> parseSex(std::string_view value) {
    if (value == "1" || value == "male") return 1;
    if (value == "2" || value == "female") return 2;
    if (value == "any") return std::nullopt;
    throw UsageError("--sex: '" + std::string(value) + "' is not 1, male, 2, female or any");
}

// The command line's settings: the run, and how it is seeded and shown.
struct Options {
    GenerateOptions run;
    std::optional<std::uint32_t> seed;
    std::optional<unsigned> threads;
    bool progress = false;
};

// With --unique, a count above the numbers that exist could never finish.
void checkCountCanBeUnique(const GenerateOptions& options) {
    const std::uint64_t exist = options.numbersThatExist();
    if (options.count <= exist) return;
    const std::string region =
        options.region ? std::string(1, regionTable()[static_cast<std::size_t>(*options.region)].letter) : "any";
    const std::string sex = options.sex ? std::string(sexWord(*options.sex)) : "any";
    throw UsageError("--unique: --count " + std::to_string(options.count) + " asks for more numbers than exist: " +
                     std::to_string(exist) + " for region " + region + " and sex " + sex);
}

// Without --unique each chunk of numbers is made on its own, on the threads, a thread taking
// every threads-th chunk; too few chunks are not worth sharing.
void generateInChunks(const GenerateOptions& options, std::uint32_t seed, unsigned threads, Progress& progress) {
    const std::uint64_t chunks = options.count / kChunkSize + (options.count % kChunkSize != 0 ? 1 : 0);
    OrderedJobsSettings jobs;
    jobs.threads = static_cast<unsigned>(std::min<std::uint64_t>(threads, chunks / 2 + 1));
    jobs.destination = [](std::string_view block) { writeAll(Stream::output, block); };
    jobs.finished = [&](std::uint64_t chunk) { progress.update(std::min(options.count, (chunk + 1) * kChunkSize)); };
    runOrderedJobs(std::move(jobs), [&](JobLane& lane) {
        NumberWriter writer(options.format, options.kind, lane.output());
        for (std::uint64_t chunk = lane.index(); chunk < chunks; chunk += lane.threads()) {
            lane.begin(chunk);
            writeDrawnNumbers(writer, options, seed, chunk * kChunkSize,
                              std::min(kChunkSize, options.count - chunk * kChunkSize));
            lane.end();
        }
    });
}

void generate(const Options& options, Output& output, Progress& progress) {
    const std::uint32_t seed = options.seed ? *options.seed : subSecondSeed();
    if (options.run.unique) {
        generateNumbers(options.run, seed, output, [&](std::uint64_t made) { progress.update(made); });
        return;
    }
    NumberWriter(options.run.format, options.run.kind, output).writeHeader();
    output.flush();
    generateInChunks(options.run, seed, threadCount(options.threads), progress);
}

}  // namespace

int runGenerate(std::vector<std::string> arguments) {
    Options options;
    const CommandLine line{
        "generate",
        kHelp,
        {
            {"--kind", [&](const std::string& value) { options.run.kind = parseKind(value); }},
            {"--region", [&](const std::string& value) { options.run.region = parseRegion(value); }},
            {"--sex", [&](const std::string& value) { options.run.sex = parseSex(value); }},
            {"--count",
             [&](const std::string& value) { options.run.count = parseWholeNumber("--count", value, 0, kMaxCount); }},
            {"--seed",
             [&](const std::string& value) {
                 options.seed = static_cast<std::uint32_t>(parseWholeNumber("--seed", value, 0, UINT32_MAX));
             }},
            {"--threads", [&](const std::string& value) { options.threads = parseThreads(value); }},
            {"--unique", [&](const std::string&) { options.run.unique = true; }, true},
            {"--progress", [&](const std::string&) { options.progress = true; }, true},
        },
    };
    if (!readCommandLine(line, std::move(arguments), options.run.format)) return 0;
    if (options.run.unique) checkCountCanBeUnique(options.run);

    Output output = standardOutput();
    Progress progress =
        options.progress ? Progress::ofCount("generate", "number", options.run.count) : Progress::off();
    generate(options, output, progress);
    output.flush();
    progress.finish(options.run.count);
    return 0;
}

}  // namespace diradez::cli
