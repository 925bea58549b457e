#include "generate_command.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "arguments.h"
#include "diradez/bulk_generate.h"
#include "diradez/region.h"
#include "format.h"
#include "output.h"
#include "platform.h"
#include "progress.h"
#include "unique_numbers.h"
#include "usage_error.h"

namespace diradez::cli {
namespace {

constexpr std::string_view kHelp =
    R"help(Usage: diradez-cli generate [--region L] [--sex S] [--count N] [--seed N] [--unique]
                           [--format text|csv|json] [--progress]

Makes valid numbers.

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
  --progress   show how far the run is on standard error, a few times a second: numbers
               made, rate, share done and time left; then a summary line

Each number takes, from the source seeded with the seed, first a ranged draw of 26 for its
region when the region is any, then a ranged draw of 2 for its sex (1 + the draw) when the sex
is any, then the seven ranged draws of 10 of the desktop batch. With --unique a number that
was written before is dropped and the next one drawn; that keeps every number equally likely
among those not yet written. There are 10000000 numbers for each region and sex.
)help";

constexpr std::uint64_t kMaxCount = UINT64_MAX;

// Numbers made between two looks at the progress line's clock.
constexpr std::uint64_t kProgressStep = 1 << 16;

// Digits only, at most max; UsageError naming the option otherwise.
std::uint64_t parseWholeNumber(std::string_view option, std::string_view value, std::uint64_t max) {
    std::uint64_t number = 0;
    bool valid = !value.empty();
    for (char c : value) {
        if (c < '0' || c > '9' || number > (max - static_cast<std::uint64_t>(c - '0')) / 10) {
            valid = false;
            break;
        }
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (!valid) {
        throw UsageError(std::string(option) + ": '" + std::string(value) + "' is not a whole number from 0 to " +
                         std::to_string(max));
    }
    return number;
}

// The region's index, or nothing for any.
std::optional<int> parseRegion(std::string_view value) {
    if (value == "any") return std::nullopt;
    if (value.size() == 1) {
        const char c = value[0];
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a';
    }
    for (const Region& region : regionTable()) {
        if (region.listText == value) return region.letter - 'A';
    }
    throw UsageError("--region: '" + std::string(value) +
                     "' is not a letter A-Z, a list text from 'diradez-cli regions', or any");
}

// 1 or 2, or nothing for any.
std::optional<int> parseSex(std::string_view value) {
    if (value == "1" || value == "male") return 1;
    if (value == "2" || value == "female") return 2;
    if (value == "any") return std::nullopt;
    throw UsageError("--sex: '" + std::string(value) + "' is not 1, male, 2, female or any");
}

struct Options {
    std::optional<int> region;  // index in the region table; nothing for any
    std::optional<int> sex;     // 1 or 2; nothing for any
    std::uint64_t count = 1;
    std::optional<std::uint32_t> seed;
    bool unique = false;
    Format format = Format::text;
    bool progress = false;
};

std::string_view sexWord(int sex) {
    return sex == 1 ? "male" : "female";
}

// With --unique, a count above the numbers that exist could never finish.
void checkCountCanBeUnique(const Options& options) {
    const std::uint64_t regions = options.region ? 1 : kRegionCount;
    const std::uint64_t sexes = options.sex ? 1 : 2;
    const std::uint64_t exist = regions * sexes * UniqueNumbers::kSerialCount;
    if (options.count <= exist) return;
    const std::string region = options.region ? std::string(1, static_cast<char>('A' + *options.region)) : "any";
    const std::string sex = options.sex ? std::string(sexWord(*options.sex)) : "any";
    throw UsageError("--unique: --count " + std::to_string(options.count) + " asks for more numbers than exist: " +
                     std::to_string(exist) + " for region " + region + " and sex " + sex);
}

class NumberWriter {
public:
    NumberWriter(Format format, Output& output) : format_(format), output_(output) {
        for (const Region& region : regionTable()) {
            for (int sex = 1; sex <= 2; ++sex) {
                states_[stateIndex(region.letter - 'A', sex)] = GeneratorState{region.letter, region.code, sex, 0};
            }
        }
    }

    void writeHeader() {
        if (format_ == Format::csv) output_.append("id,region,sex\n");
    }

    void write(int region, int sex, const SerialDigits& digits) {
        const GeneratorState& state = states_[stateIndex(region, sex)];
        if (format_ == Format::text) {
            char* out = output_.room(kMaxNumberLength + 1);
            const std::size_t length = writeNumber(out, state, digits);
            out[length] = '\n';
            output_.commit(length + 1);
            return;
        }
        char number[kMaxNumberLength];
        const std::string_view id(number, writeNumber(number, state, digits));
        if (format_ == Format::csv) {
            output_.append(id);
            output_.append(',');
            output_.append(state.letter);
            output_.append(',');
            output_.append(sexWord(sex));
        } else {
            output_.append("{\"id\":\"");
            output_.append(id);
            output_.append("\",\"region\":\"");
            output_.append(state.letter);
            output_.append("\",\"sex\":\"");
            output_.append(sexWord(sex));
            output_.append("\"}");
        }
        output_.append('\n');
    }

private:
    static std::size_t stateIndex(int region, int sex) { return static_cast<std::size_t>(region * 2 + sex - 1); }

    Format format_;
    Output& output_;
    std::array<GeneratorState, kRegionCount * 2> states_;
};

void generate(const Options& options, Output& output, Progress& progress) {
    DrawStream stream(options.seed ? *options.seed : subSecondSeed());
    const std::unique_ptr<UniqueNumbers> written = options.unique ? std::make_unique<UniqueNumbers>() : nullptr;
    NumberWriter writer(options.format, output);
    writer.writeHeader();
    for (std::uint64_t made = 0; made < options.count; progress.update(made)) {
        const std::uint64_t stepEnd = made + std::min(options.count - made, kProgressStep);
        while (made < stepEnd) {
            const int region = options.region ? *options.region : static_cast<int>(stream.random(kRegionCount));
            const int sex = options.sex ? *options.sex : 1 + static_cast<int>(stream.random(2));
            const SerialDigits digits = drawSerialDigits(stream);
            if (written && !written->insert(region, sex, serialIndex(digits))) continue;
            writer.write(region, sex, digits);
            ++made;
        }
    }
}

}  // namespace

int runGenerate(std::vector<std::string> arguments) {
    Options options;
    for (Arguments args("generate", std::move(arguments)); !args.done();) {
        if (!args.atOption()) args.rejectOperand();
        const std::string_view name = args.optionName();
        if (name == "--help") {
            args.takeFlag();
            print(kHelp);
            return 0;
        }
        if (name == "--region") {
            options.region = parseRegion(args.takeValue());
        } else if (name == "--sex") {
            options.sex = parseSex(args.takeValue());
        } else if (name == "--count") {
            options.count = parseWholeNumber("--count", args.takeValue(), kMaxCount);
        } else if (name == "--seed") {
            options.seed = static_cast<std::uint32_t>(parseWholeNumber("--seed", args.takeValue(), UINT32_MAX));
        } else if (name == "--unique") {
            args.takeFlag();
            options.unique = true;
        } else if (name == "--format") {
            options.format = parseFormat(args.takeValue());
        } else if (name == "--progress") {
            args.takeFlag();
            options.progress = true;
        } else {
            args.rejectOption();
        }
    }
    if (options.unique) checkCountCanBeUnique(options);

    Output output;
    Progress progress = options.progress ? Progress::ofCount("generate", "numbers", options.count) : Progress::off();
    generate(options, output, progress);
    output.flush();
    progress.finish(options.count);
    return 0;
}

}  // namespace diradez::cli
