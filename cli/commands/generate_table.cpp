/*
 * Builds the command line of generate: help, choices and the functions that store each value in
 * the caller's GenerateSettings. Words for kinds, sexes and regions come from the rules' own
 * tables, and the same lists serve the help and the reading of values. Each value is judged here
 * on its own; whether kind, region, sex and count fit together is decided by runGenerate once all
 * options are read.
 */
#include "commands/generate_table.h"

#include <limits>
#include <string>
#include <vector>

#include "command_line/format_option.h"
#include "command_line/usage_error.h"
#include "command_line/whole_number.h"
#include "commands/generate_command.h"
#include "commands/help_examples.h"
#include "diradez/choice.h"
#include "diradez/identifier_table.h"
#include "diradez/region.h"
#include "parallel/ordered_jobs.h"

namespace diradez::cli {
namespace {

constexpr std::string_view kAbout = "Makes valid numbers.";

// Help's text below the options; the rows it names are the identifier table's.
std::string details() {
    // One list of row names fills all the places below that speak of a sex letter, so they cannot
    // disagree.
    const std::string letters = rowsWithSexLetters();
    return R"(Each number takes, from the source seeded with the seed, first a ranged draw of
26 for its region when the region is any, then a ranged draw of 2 for its sex
(the draw plus 1) when the sex is any, then for )" + letters + R"( a ranged draw of 2 for
the sex's letter (A or C, B or D), then the seven ranged draws of 10 of the
desktop batch. There are 10000000 numbers for each region and sex, 20000000 in
)" + letters + R"(.

With --unique the count decides the method. Up to 1000000 numbers, and at most
half of those that exist for the kind, region and sex, the numbers are drawn as
above and one written before is dropped and the next drawn. Above that, the seed
instead selects a random order of every number that exists (a keyed Feistel
shuffle, with cycle walking, of the numbers counted by region, then sex, then the
sex's letter in )" + letters + R"(, then serial), and the first N of that order are
written: nothing is drawn twice, so even every number that exists comes in time
proportional to the count. Either way the same seed, kind, region, sex and count
give the same numbers, in less than 16 MiB of memory.

Examples:
  diradez-cli generate --seed 1000 --region A --sex 1 --count 3
      A101285008 ...
  diradez-cli generate --kind )" + std::string(rowOf("F920571128")) + R"( --seed 7 --region F --sex 2
      F920571128
  diradez-cli generate --kind )" + std::string(rowOf("AA57112810")) + R"( --seed 7 --region A
      AA57112810)";
}

// Joined on the first call and kept until the program ends, so tables can share the text.
const std::string& detailsText() {
    static const std::string text = details();
    return text;
}


// The kinds of the identifier table; the first is the default.
const std::vector<ValuedChoice<const GenerateKind*>>& kindChoices() {
    static const std::vector<ValuedChoice<const GenerateKind*>> choices = [] {
        // Holds the address of each kind beside its name, so generateKinds() must hand out entries
        // that outlive this list. list.empty() is asked before the entry is added, so it is true
        // for the first kind alone and marks it as the default; reordering the table changes the
        // default.
        std::vector<ValuedChoice<const GenerateKind*>> list;
        for (const GenerateKind& kind : generateKinds())
            list.push_back({{kind.name, "", kind.summary, list.empty()}, &kind});
        return list;
    }();
    return choices;
}

// 1 or 2, or nothing for any: the rules' words, for help and completion.
const std::vector<Choice>& sexChoices() {
    // The digits come first and the word for any last, marked as the default. parseSex names the
    // same words in its error, so a change here shows in the help and in the message alike.
    static const std::vector<Choice> choices = [] {
        std::vector<Choice> list;
        for (const SexWords& sex : kSexWords)
            list.push_back({sex.digit, sex.name, "", false});
        list.push_back({kAnyWord, "", "a random sex per number", true});
        return list;
    }();
    return choices;
}

// Holds just the word for any, so that {choices} in the help stays short. The letters are given to
// the option separately, as moreWords.
const std::vector<Choice> kRegionChoices{{kAnyWord, "", "a random region per number", true}};

// The region letters, for completion.
std::vector<std::string> regionLetters() {
    std::vector<std::string> letters;
    // The count and character form of the string constructor: 1 and 'A' make the one-letter string
    // "A".
    for (const Region& region : regionTable())
        letters.emplace_back(1, region.letter);
    return letters;
}

// The region's index, or nothing for any.
std::optional<int> parseRegion(std::string_view value) {
    // Two kinds of nothing meet here. An empty result of readRegion means the value could not be
    // read and leads to the error below; a result whose value is empty means any and is returned
    // as it is. Testing the value instead of the result would turn any into an error.
    if (const std::optional<Chosen> region = readRegion(value)) return region->value;
    throw UsageError("--region: '" + std::string(value) +
                     "' is not a letter A-Z, a list text from 'diradez-cli regions', or any");
}

// 1 or 2, or nothing for any.
std::optional<int> parseSex(std::string_view value) {
    // As in parseRegion, the test is whether the word was read, not whether it names a sex: any
    // passes with an empty value, and a word readSex does not know falls through to the error.
    if (const std::optional<Chosen> sex = readSex(value)) return sex->value;
    throw UsageError("--sex: '" + std::string(value) + "' is not " + wordsOf(sexChoices(), " or "));
}

}  // namespace

// The take functions refer to settings, so it must outlive the table and not be moved. Options may
// come in any order, so a function stores its value without looking at the others: --unique may
// precede the --count that turns out too large for it. An option left out leaves its field
// untouched, and an empty seed makes the run choose one.
CommandTable generateTable(GenerateSettings& settings) {
    // Names the part of settings that describes the numbers themselves. The functions below write
    // through it into the caller's object, also after this function has returned.
    numbers::GenerateOptions& run = settings.run;
    // The ranges guard the narrowing casts. A seed goes up to 4294967295, the most a std::uint32_t
    // holds, and a thread count up to kMostThreads (256), so neither loses digits; widen a range
    // only together with its field. A count starts at 0, which asks for no numbers and is not an
    // error. The thread limit in the help comes from mostGenerateThreads, so it follows the
    // engine's memory bound.
    return {
        "generate",
        kAbout,
        detailsText(),
        "",
        {
            {.name = "--kind",
             .value = "K",
             .help = "{choices}",
             .choices = choicesOf<const GenerateKind*>(kindChoices()),
             .take =
                 [&](const std::string& value) {
                     // Goes through choose with the table's own entry, found by the pointer that
                     // kindChoices stored, where the other functions assign a field.
                     run.choose(*pickChoice<const GenerateKind*>("--kind", kindChoices(), value, "one of ", ", "));
                 }},
            {.name = "--region",
             .value = "L",
             .help = "a letter A-Z (either case), a list text from 'diradez-cli regions', or {choices}",
             .choices = kRegionChoices,
             .moreWords = regionLetters(),
             .eitherCase = true,
             .take = [&](const std::string& value) { run.region = parseRegion(value); }},
            {.name = "--sex",
             .value = "S",
             .help = "{choices}",
             .choices = sexChoices(),
             .take = [&](const std::string& value) { run.sex = parseSex(value); }},
            {.name = "--count",
             .value = "N",
             .help = "how many numbers, {range} (default 1); with --unique at most as many as exist",
             .range = Range{0, std::numeric_limits<std::uint64_t>::max()},
             .takeNumber = [&](std::uint64_t value) { run.count = value; }},
            {.name = "--seed",
             .value = "N",
             .help = "{range}: the same seed always gives the same numbers. With a fixed region and sex they are "
                     "exactly the desktop tool's batch for that seed. Without it the seed comes from a clock finer "
                     "than a second.",
             .range = Range{0, std::numeric_limits<std::uint32_t>::max()},
             .takeNumber = [&](std::uint64_t value) { settings.seed = static_cast<std::uint32_t>(value); }},
            {.name = "--unique",
             .help = "never repeat a number; asking for more than exist is an error",
             .take = [&](const std::string&) { run.unique = true; }},
            formatOption(settings.format, {"one number per line",
                                           "a header id,region,sex then rows such as A123456789,A,male",
                                           R"({"id":"A123456789","region":"A","sex":"male"} per line)"}),
            bomOption(settings.bom),
            {.name = "--threads",
             .value = "N",
             .help = "{range} threads make the numbers (default one per core, at most " +
                     std::to_string(kDefaultMostThreads) + "; a run starts at most " +
                     std::to_string(mostGenerateThreads()) +
                     ", as many as its memory bound holds); 1 makes them on one thread. The numbers are the same "
                     "for any N. --unique always makes them on one thread",
             .range = Range{1, kMostThreads},
             .takeNumber = [&](std::uint64_t value) { settings.threads = static_cast<unsigned>(value); }},
            {.name = "--progress",
             .help = "show how far the run is on standard error, a few times a second: numbers made, rate, share "
                     "done and time left; then a summary line, which without --seed names the seed that makes the "
                     "same numbers again",
             .take = [&](const std::string&) { settings.progress = true; }},
        },
    };
}

// Shows the table over default settings that nobody reads afterwards. They end with this call, so
// show may use the table but not keep it.
void describeGenerate(const std::function<void(const CommandTable&)>& show) {
    GenerateSettings settings;
    show(generateTable(settings));
}

}  // namespace diradez::cli
