// diradez_generate's parameters, read as `diradez-cli generate` reads its options, with the
// command line's words in its messages and the SQL parameter names in place of the options.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "diradez/numbers/generate_options.h"

namespace diradez::postgres {

// The parameters as SQL gave them; none of them NULL but seed.
struct GenerateParameters {
    std::string_view kind;
    std::string_view region;
    std::string_view sex;
    std::int64_t count = 0;
    std::optional<std::int64_t> seed;  // nothing: seeded as the command line seeds
    bool unique = false;
};

// The command line's options for the parameters. Throws ParameterError, naming the parameter
// and its value, for one the command line refuses.
numbers::GenerateOptions generateOptions(const GenerateParameters& parameters);

// The seed parameter's seed, or the command line's seed when there is none.
std::uint32_t generateSeed(const GenerateParameters& parameters);

}  // namespace diradez::postgres
