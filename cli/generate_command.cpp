#include "generate_command.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "command_line.h"
#include "diradez/layout_generate.h"
#include "diradez/region.h"
#include "fixed_piece.h"
#include "ordered_chunks.h"
#include "output.h"
#include "platform.h"
#include "progress.h"
#include "row_writer.h"
#include "space_shuffle.h"
#include "unique_numbers.h"
#include "usage_error.h"

namespace diradez::cli {
namespace {

constexpr std::string_view kHelp =
    R"help(Usage: diradez-cli generate [--kind K] [--region L] [--sex S] [--count N] [--seed N]
                           [--unique] [--format text|csv|json] [--progress]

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
  --progress   show how far the run is on standard error, a few times a second: numbers
               made, rate, share done and time left; then a summary line

Each number takes, from the source seeded with the seed, first a ranged draw of 26 for its
region when the region is any, then a ranged draw of 2 for its sex (1 + the draw) when the sex
is any, then for resident-old a ranged draw of 2 for the sex's letter (A or C, B or D), then
the seven ranged draws of 10 of the desktop batch. There are 10000000 numbers for each region
and sex, 20000000 in resident-old.

With --unique the count decides the method. Up to half of the numbers that exist for the
kind, region and sex, the numbers are drawn as above and one written before is dropped and
the next drawn. Above half, the seed instead selects a random order of every number that
exists (a keyed Feistel shuffle, with cycle walking, of the numbers counted by region, then
sex, then the sex's letter in resident-old, then serial), and the first N of that order are
written: nothing is drawn twice, so even every number that exists comes in time proportional
to the count, in constant memory. Either way the same seed, kind, region, sex and count give
the same numbers.

Examples:
  diradez-cli generate --seed 1000 --region A --sex 1 --count 3        A101285008 ...
  diradez-cli generate --kind resident-new --seed 7 --region F --sex 2  F920571128
  diradez-cli generate --kind resident-old --seed 7 --region A          AA57112810
)help";

constexpr std::uint64_t kMaxCount = UINT64_MAX;

// Numbers made between two looks at the progress line's clock.
constexpr std::uint64_t kProgressStep = 1 << 16;

// Numbers in a chunk that one thread makes: their rows, at most 48 bytes each, fit one output
// block, so a thread seldom waits for its turn before its chunk is made.
constexpr std::uint64_t kChunkSize = 1 << 14;
static_assert(kChunkSize * 48 <= Output::kBlockSize);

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

struct Options {
    Layout kind = Layout::national;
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

std::uint64_t regionChoices(const Options& options) {
    return options.region ? 1 : kRegionCount;
}

std::uint64_t sexChoices(const Options& options) {
    return options.sex ? 1 : 2;
}

// How many numbers the options allow.
std::uint64_t numbersThatExist(const Options& options) {
    return regionChoices(options) * sexChoices(options) * static_cast<std::uint64_t>(variantCount(options.kind)) *
           UniqueNumbers::kSerialCount;
}

// With --unique, a count above the numbers that exist could never finish.
void checkCountCanBeUnique(const Options& options) {
    const std::uint64_t exist = numbersThatExist(options);
    if (options.count <= exist) return;
    const std::string region =
        options.region ? std::string(1, regionTable()[static_cast<std::size_t>(*options.region)].letter) : "any";
    const std::string sex = options.sex ? std::string(sexWord(*options.sex)) : "any";
    throw UsageError("--unique: --count " + std::to_string(options.count) + " asks for more numbers than exist: " +
                     std::to_string(exist) + " for region " + region + " and sex " + sex);
}

// The rows of generated numbers: the number alone in text form; with its region and sex in
// the other forms, as one piece worked out once for each region and sex.
class NumberWriter {
public:
    NumberWriter(Format format, Layout layout, Output& output)
        : rows_(format,
                format == Format::text ? std::vector<Column>{{"id"}} : std::vector<Column>{{"id"}, {"region"}, {"sex"}},
                output),
          opening_(rows_.plainOpening(0)) {
        for (int region = 0; region < kRegionCount; ++region) {
            const Region& row = regionTable()[static_cast<std::size_t>(region)];
            for (int sex = 1; sex <= 2; ++sex) {
                for (int variant = 0; variant < variantCount(layout); ++variant) {
                    heads_[headIndex(region, sex, variant)] = numberHead(region, secondCharacter(layout, sex, variant));
                }
                const std::size_t index = tailIndex(region, sex);
                std::string tail(rows_.plainClosing());
                if (format != Format::text) {
                    tail += rows_.constantField(1, std::string_view(&row.letter, 1));
                    tail += rows_.constantField(2, sexWord(sex));
                }
                tail += rows_.rowEnd();
                tails_[index] = FixedPiece<32>(tail);
            }
        }
    }

    void writeHeader() { rows_.writeHeader(); }

    // The number goes straight into the output, between pieces worked out once and copied in
    // blocks of a fixed size.
    void write(const LayoutDraw& draw) {
        const FixedPiece<32>& tail = tails_[tailIndex(draw.region, draw.sex)];
        char* out = rows_.output().room(sizeof opening_.text + kMaxNumberLength + sizeof tail.text);
        std::memcpy(out, opening_.text, sizeof opening_.text);
        std::size_t length = opening_.length;
        length += writeLayoutNumber(out + length, heads_[headIndex(draw.region, draw.sex, draw.variant)], draw.serial);
        std::memcpy(out + length, tail.text, sizeof tail.text);
        rows_.output().commit(length + tail.length);
    }

    // count numbers of one region and sex, drawn as drawLayout draws them: with VariantDraws 1
    // (a layout with two characters for a sex), a ranged draw of 2 picks the character before
    // the serial's draws. The pieces are copied into locals first: the bytes written could alias
    // the members, which would then be loaded again for every number.
    template <std::size_t VariantDraws>
    void writeDrawnSerials(DrawStream& stream, int region, int sex, std::uint64_t count) {
        const FixedPiece<8> opening = opening_;
        const std::array<NumberHead, 2> heads{heads_[headIndex(region, sex, 0)],
                                              heads_[headIndex(region, sex, VariantDraws == 0 ? 0 : 1)]};
        const FixedPiece<32> tail = tails_[tailIndex(region, sex)];
        Output& output = rows_.output();
        DrawLanes<VariantDraws + SerialDigits{}.size()> lanes(stream);
        for (std::uint64_t i = 0; i < count; ++i) {
            const auto draws = lanes.next();
            const NumberHead& head = heads[VariantDraws == 0 ? 0 : draws[0] % 2u];
            SerialDigits serial;
            for (std::size_t digit = 0; digit < serial.size(); ++digit)
                serial[digit] = draws[VariantDraws + digit] % 10u;
            char* out = output.room(sizeof opening.text + kMaxNumberLength + sizeof tail.text);
            std::memcpy(out, opening.text, sizeof opening.text);
            const std::size_t length = opening.length + writeLayoutNumber(out + opening.length, head, serial);
            std::memcpy(out + length, tail.text, sizeof tail.text);
            output.commit(length + tail.length);
        }
    }

private:
    static std::size_t tailIndex(int region, int sex) { return static_cast<std::size_t>(region * 2 + sex - 1); }
    static std::size_t headIndex(int region, int sex, int variant) {
        return static_cast<std::size_t>(region * 4 + variant * 2 + sex - 1);
    }

    RowWriter rows_;
    FixedPiece<8> opening_;
    std::array<NumberHead, kRegionCount * 4> heads_;
    std::array<FixedPiece<32>, kRegionCount * 2> tails_;
};

// The serial's seven digits, the first the most significant.
SerialDigits serialDigitsOf(std::uint32_t serial) {
    SerialDigits digits;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        *digit = serial % 10;
        serial /= 10;
    }
    return digits;
}

// The first count numbers of the seed's order of every number the options allow. A place in
// the space reads, from the most significant end, region choice, sex choice, the sex's
// character, serial.
void generateShuffled(const Options& options, std::uint32_t seed, NumberWriter& writer, Progress& progress) {
    const SpaceShuffle shuffle(numbersThatExist(options), seed);
    const std::uint64_t sexes = sexChoices(options);
    const auto variants = static_cast<std::uint64_t>(variantCount(options.kind));
    for (std::uint64_t place = 0; place < options.count; ++place) {
        if (place % kProgressStep == 0) progress.update(place);
        const std::uint64_t value = shuffle.at(place);
        std::uint64_t choice = value / UniqueNumbers::kSerialCount;
        LayoutDraw draw;
        draw.variant = static_cast<int>(choice % variants);
        choice /= variants;
        draw.region = options.region ? *options.region : static_cast<int>(choice / sexes);
        draw.sex = options.sex ? *options.sex : 1 + static_cast<int>(choice % sexes);
        draw.serial = serialDigitsOf(static_cast<std::uint32_t>(value % UniqueNumbers::kSerialCount));
        writer.write(draw);
    }
}

// count numbers of the request, drawn from the stream.
void writeDrawn(NumberWriter& writer, DrawStream& stream, const LayoutRequest& request, std::uint64_t count) {
    if (request.region && request.sex) {
        if (variantCount(request.layout) == 1) {
            writer.writeDrawnSerials<0>(stream, *request.region, *request.sex, count);
        } else {
            writer.writeDrawnSerials<1>(stream, *request.region, *request.sex, count);
        }
        return;
    }
    for (std::uint64_t i = 0; i < count; ++i)
        writer.write(drawLayout(stream, request));
}

// Without --unique every number takes the same number of draws, so each chunk of numbers can
// start a stream of its own where the draws of the chunks before it end, and the chunks be
// made on every core. A skip past 2^64 draws wraps as the draws themselves do.
void generateInChunks(const Options& options, std::uint32_t seed, Progress& progress) {
    const LayoutRequest request{options.kind, options.region, options.sex};
    const std::uint64_t drawsPerNumber = (options.region ? 0 : 1) + (options.sex ? 0 : 1) +
                                         (variantCount(options.kind) > 1 ? 1 : 0) + SerialDigits{}.size();
    const std::uint64_t chunks = options.count / kChunkSize + (options.count % kChunkSize != 0 ? 1 : 0);
    writeChunksInOrder(
        chunks, orderedChunkThreads(chunks),
        [&](Output& output) -> ChunkMaker {
            // Shared, since a ChunkMaker is copied; made once for each thread.
            auto writer = std::make_shared<NumberWriter>(options.format, options.kind, output);
            return [&, writer](std::uint64_t chunk) {
                DrawStream stream(seed);
                stream.skip(chunk * kChunkSize * drawsPerNumber);
                writeDrawn(*writer, stream, request, std::min(kChunkSize, options.count - chunk * kChunkSize));
            };
        },
        [&](std::uint64_t chunk) { progress.update(std::min(options.count, (chunk + 1) * kChunkSize)); });
}

void generate(const Options& options, Output& output, Progress& progress) {
    const std::uint32_t seed = options.seed ? *options.seed : subSecondSeed();
    NumberWriter writer(options.format, options.kind, output);
    writer.writeHeader();
    if (!options.unique) {
        output.flush();
        generateInChunks(options, seed, progress);
        return;
    }
    // Redrawing repeats costs little until half the numbers are taken; past that, a shuffle.
    if (options.count > numbersThatExist(options) / 2) {
        generateShuffled(options, seed, writer, progress);
        return;
    }
    DrawStream stream(seed);
    // The numbers written so far: one set for each of a sex's second characters.
    std::array<std::unique_ptr<UniqueNumbers>, 2> written;
    for (int variant = 0; variant < variantCount(options.kind); ++variant)
        written[static_cast<std::size_t>(variant)] = std::make_unique<UniqueNumbers>();
    const LayoutRequest request{options.kind, options.region, options.sex};
    for (std::uint64_t made = 0; made < options.count; progress.update(made)) {
        const std::uint64_t stepEnd = made + std::min(options.count - made, kProgressStep);
        while (made < stepEnd) {
            const LayoutDraw draw = drawLayout(stream, request);
            if (!written[static_cast<std::size_t>(draw.variant)]->insert(draw.region, draw.sex,
                                                                         serialIndex(draw.serial))) {
                continue;
            }
            writer.write(draw);
            ++made;
        }
    }
}

}  // namespace

int runGenerate(std::vector<std::string> arguments) {
    Options options;
    const CommandLine line{
        "generate",
        kHelp,
        {
            {"--kind", [&](const std::string& value) { options.kind = parseKind(value); }},
            {"--region", [&](const std::string& value) { options.region = parseRegion(value); }},
            {"--sex", [&](const std::string& value) { options.sex = parseSex(value); }},
            {"--count",
             [&](const std::string& value) { options.count = parseWholeNumber("--count", value, kMaxCount); }},
            {"--seed",
             [&](const std::string& value) {
                 options.seed = static_cast<std::uint32_t>(parseWholeNumber("--seed", value, UINT32_MAX));
             }},
            {"--unique", [&](const std::string&) { options.unique = true; }, true},
            {"--progress", [&](const std::string&) { options.progress = true; }, true},
        },
    };
    if (!readCommandLine(line, std::move(arguments), options.format)) return 0;
    if (options.unique) checkCountCanBeUnique(options);

    Output output;
    Progress progress = options.progress ? Progress::ofCount("generate", "numbers", options.count) : Progress::off();
    generate(options, output, progress);
    output.flush();
    progress.finish(options.count);
    return 0;
}

}  // namespace diradez::cli
