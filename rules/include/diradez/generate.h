// Making random identity numbers that pass the check digit, for a chosen region and sex.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "diradez/random_source.h"
#include "diradez/region.h"

namespace diradez {

// What the user has chosen. Before any region is chosen the letter is code 0 and the region
// code 00, and numbers come out nine characters long with no letter.
struct GeneratorState {
    char letter = '\0';  // code 0, or any byte
    RegionCode code;     // tens and units 0 to 9
    std::int32_t sex = 1;        // 1 male, 2 female
    std::int32_t batchSize = 0;  // 0 for a single number, else how many a batch makes
};

// Throws std::invalid_argument naming the field when a state breaks the ranges above.
// Every function below checks its state so, once.
void checkGeneratorState(const GeneratorState& state);

// One number whose seven serial digits are short draws mod 10.
[[nodiscard]] std::string drawSingleNumber(RandomSource& source, const GeneratorState& state);

// One number whose seven serial digits are ranged draws of 10, as every batch makes them.
[[nodiscard]] std::string drawBatchNumber(RandomSource& source, const GeneratorState& state);

// A single number from a source seeded by the clock: within one second it is the same number.
[[nodiscard]] std::string makeSingleNumber(const GeneratorState& state);

// count numbers (none when count <= 0) from a source seeded by the clock, in the order made.
[[nodiscard]] std::vector<std::string> makeBatch(const GeneratorState& state, int count);

}  // namespace diradez
