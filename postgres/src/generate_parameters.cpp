/*
 * Turns the SQL parameters into generator options and a seed, refusing bad values with
 * ParameterError. Each value is parsed by itself first, then checked against the others.
 * generateOptions must run before generateSeed, because it alone checks the seed's range.
 */
#include "generate_parameters.h"

#include <string>

#include "boundary.h"
#include "diradez/choice.h"
#include "diradez/clock.h"
#include "diradez/identifier_table.h"

namespace diradez::postgres {
namespace {

const GenerateKind& parseKind(std::string_view value) {
    if (const GenerateKind* kind = findGenerateKind(value)) return *kind;
    throw ParameterError("kind: '" + std::string(value) + "' is not one of " + generateKindNames(", "));
}

// The region's index, or nothing for any.
std::optional<int> parseRegion(std::string_view value) {
    if (const std::optional<Chosen> region = readRegion(value)) return region->value;
    throw ParameterError("region: '" + std::string(value) +
                         "' is not a letter A-Z, a list text from diradez_regions(), or any");
}

// 1 or 2, or nothing for any.
std::optional<int> parseSex(std::string_view value) {
    if (const std::optional<Chosen> sex = readSex(value)) return sex->value;
    throw ParameterError("sex: '" + std::string(value) + "' is not 1, male, 2, female or any");
}

// Both ends are allowed: with max 4294967295, that value passes, while -1 and 4294967296 throw.
void checkRange(const char* name, std::int64_t value, std::int64_t max) {
    if (value < 0 || value > max) {
        throw ParameterError(std::string(name) + ": '" + std::to_string(value) + "' is not a whole number from 0 to " +
                             std::to_string(max));
    }
}

}  // namespace

numbers::GenerateOptions generateOptions(const GenerateParameters& parameters) {
    numbers::GenerateOptions options;
    options.choose(parseKind(parameters.kind));
    options.region = parseRegion(parameters.region);
    options.sex = parseSex(parameters.sex);
    // Asked once kind, region and sex are all set, as it judges the combination; the text it
    // returns is the reason for refusal.
    if (const std::optional<std::string> why = options.regionOrSexWithout())
        throw ParameterError("region, sex: " + *why + "; give 'any'");
    // The upper limit is the type's own, so this refuses just negative counts, which the cast
    // below would turn into huge ones.
    checkRange("count", parameters.count, INT64_MAX);
    options.count = static_cast<std::uint64_t>(parameters.count);
    if (parameters.seed) checkRange("seed", *parameters.seed, UINT32_MAX);
    options.unique = parameters.unique;
    // Comes after count, region and sex are stored, since countBeyondUnique reads them. When
    // repeats are allowed, a count beyond the existing numbers is fine.
    if (options.unique) {
        if (const std::optional<std::string> why = options.countBeyondUnique())
            throw ParameterError("unique_numbers: count " + std::to_string(options.count) + " " + *why);
    }
    return options;
}

std::uint32_t generateSeed(const GenerateParameters& parameters) {
    // The cast loses nothing for a seed that passed generateOptions. A seed of 0 counts as given;
    // only an absent one takes the clock's.
    return parameters.seed ? static_cast<std::uint32_t>(*parameters.seed) : subSecondSeed();
}

}  // namespace diradez::postgres
