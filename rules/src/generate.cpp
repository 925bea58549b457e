#include "diradez/generate.h"

#include "diradez/clock.h"
#include "diradez/number.h"

namespace diradez {
namespace {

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

}  // namespace

std::string drawSingleNumber(RandomSource& source, const GeneratorState& state) {
    return drawNumber(state, [&source] { return source.shortDraw(); });
}

std::string drawBatchNumber(RandomSource& source, const GeneratorState& state) {
    return drawNumber(state, [&source] { return source.random(10); });
}

std::string makeSingleNumber(const GeneratorState& state) {
    RandomSource source;
    source.seed(clockSeed());
    return drawSingleNumber(source, state);
}

std::vector<std::string> makeBatch(const GeneratorState& state, int count) {
    RandomSource source;
    source.seed(clockSeed());
    std::vector<std::string> numbers;
    if (count > 0) {
        numbers.reserve(static_cast<std::size_t>(count));
    }
    for (int i = 0; i < count; ++i) {
        numbers.push_back(drawBatchNumber(source, state));
    }
    return numbers;
}

}  // namespace diradez
