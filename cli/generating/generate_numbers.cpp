/*
 * Checks a requested count against the numbers that exist, and runs a generation on the calling
 * thread. The overload taking an Output writes the header, then hands its writer to the other,
 * which picks the plain, redrawn or shuffled way. All three append through that one writer, so the
 * header must come first.
 */
#include "generating/generate_numbers.h"

#include <algorithm>
#include <string>

#include "generating/drawn_numbers.h"
#include "generating/number_writer.h"
#include "generating/unique_methods.h"

namespace diradez::cli {

std::optional<std::string> GenerateOptions::countBeyondUnique() const {
    const std::uint64_t exist = numbersThatExist();
    if (count <= exist) return std::nullopt;
    if (code) return "asks for more numbers than exist: " + std::to_string(exist) + " of kind " + std::string(code->name);
    const std::string regionText =
        region ? std::string(1, regionTable()[static_cast<std::size_t>(*region)].letter) : "any";
    const std::string sexText = sex ? std::string(sexWord(*sex)) : "any";
    return "asks for more numbers than exist: " + std::to_string(exist) + " for region " + regionText + " and sex " +
           sexText;
}

void generateNumbers(const GenerateOptions& options, std::uint32_t seed, Output& output, const MadeSoFar& madeSoFar) {
    NumberWriter writer(options.format, options.kind, output);
    writer.writeHeader();
    generateNumbers(writer, options, seed, madeSoFar);
}

void generateNumbers(NumberWriter& writer,
                     const GenerateOptions& options,
                     std::uint32_t seed,
                     const MadeSoFar& madeSoFar) {
    // An unset callback becomes one that does nothing, so the code below calls tell without
    // testing it.
    const MadeSoFar tell = madeSoFar ? madeSoFar : [](std::uint64_t) {};
    if (!options.unique) {
        // Splitting the run changes no row, as each step finds its own place in the seed's stream.
        // With a step of 1000, a count of 2500 goes as 1000, 1000 and 500.
        for (std::uint64_t first = 0; first < options.count; first += kMadeSoFarStep) {
            tell(first);
            writeDrawnNumbers(writer, options, seed, first, std::min(kMadeSoFarStep, options.count - first));
        }
        return;
    }
    if (options.redrawsRepeats()) {
        writeRedrawnUnique(writer, options, seed, tell);
    } else {
        writeShuffledNumbers(writer, options, seed, tell);
    }
}

}  // namespace diradez::cli
