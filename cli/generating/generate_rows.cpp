/*
 * Builds one writer for the format and the options' kind, then sends the header and the numbers
 * through it in that order, as both append to output.
 */
#include "generating/generate_rows.h"

#include "diradez/numbers/generate_numbers.h"
#include "generating/number_writer.h"

namespace diradez::cli {

void generateRows(const numbers::GenerateOptions& options,
                  Format format,
                  std::uint32_t seed,
                  Output& output,
                  const numbers::MadeSoFar& madeSoFar) {
    NumberWriter writer(format, options.kind, output);
    writer.writeHeader();
    numbers::generateNumbers(writer, options, seed, madeSoFar);
}

}  // namespace diradez::cli
