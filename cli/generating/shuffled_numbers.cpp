#include "generating/shuffled_numbers.h"

#include "generating/space_shuffle.h"
#include "generating/unique_numbers.h"

namespace diradez::cli {
namespace {

// The serial's seven digits, the first the most significant.
SerialDigits serialDigitsOf(std::uint32_t serial) {
    SerialDigits digits;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        *digit = serial % 10;
        serial /= 10;
    }
    return digits;
}

}  // namespace

// A place in the space reads, from the most significant end, region choice, sex choice, the
// sex's character, serial.
void writeShuffledNumbers(NumberWriter& writer,
                          const GenerateOptions& options,
                          std::uint32_t seed,
                          const MadeSoFar& madeSoFar) {
    const SpaceShuffle shuffle(options.numbersThatExist(), seed);
    const std::uint64_t sexes = options.sexChoices();
    const auto variants = static_cast<std::uint64_t>(variantCount(options.kind));
    for (std::uint64_t place = 0; place < options.count; ++place) {
        if (place % kMadeSoFarStep == 0) madeSoFar(place);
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

}  // namespace diradez::cli
