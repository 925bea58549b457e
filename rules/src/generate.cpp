#include "diradez/generate.h"

#include <stdexcept>
#include <string>

#include "diradez/clock.h"
#include "diradez/number.h"

namespace diradez {
namespace {

void checkRange(std::int32_t value, std::int32_t low, std::int32_t high, const char* what) {
    if (value < low || value > high) {
        throw std::invalid_argument(std::string(what) + ": " + std::to_string(value) + " is not " +
                                    std::to_string(low) + " to " + std::to_string(high));
    }
}

// Fills positions 3 to 9 with draw() % 10 in order and completes the number.
template <typename Draw>
std::string drawNumber(const GeneratorState& state, Draw draw) {
    BodyDigits digits{};
    digits[0] = state.sex;
    for (std::size_t i = 1; i < digits.size(); ++i) {
        digits[i] = static_cast<std::int32_t>(draw() % 10u);
    }
    return numberText(state.letter, digits, checkDigit(state.code, digits));
}

// The batch's numbers, the state checked once.
std::string drawCheckedBatchNumber(RandomSource& source, const GeneratorState& state) {
    return drawNumber(state, [&source] { return source.random(10); });
}

}  // namespace

void checkGeneratorState(const GeneratorState& state) {
    checkRange(state.code.tens, 0, 9, "state.code.tens");
    checkRange(state.code.units, 0, 9, "state.code.units");
    checkRange(state.sex, 1, 2, "state.sex");
}

std::string drawSingleNumber(RandomSource& source, const GeneratorState& state) {
    checkGeneratorState(state);
    return drawNumber(state, [&source] { return source.shortDraw(); });
}

std::string drawBatchNumber(RandomSource& source, const GeneratorState& state) {
    checkGeneratorState(state);
    return drawCheckedBatchNumber(source, state);
}

std::string makeSingleNumber(const GeneratorState& state) {
    RandomSource source;
    source.seed(clockSeed());
    return drawSingleNumber(source, state);
}

std::vector<std::string> makeBatch(const GeneratorState& state, int count) {
    checkGeneratorState(state);
    RandomSource source;
    source.seed(clockSeed());
    std::vector<std::string> numbers;
    if (count > 0) {
        numbers.reserve(static_cast<std::size_t>(count));
    }
    for (int i = 0; i < count; ++i) {
        numbers.push_back(drawCheckedBatchNumber(source, state));
    }
    return numbers;
}

}  // namespace diradez
