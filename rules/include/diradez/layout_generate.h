// Making valid numbers of the identity number layouts (see layout.h) for a region and sex,
// reproducibly from a seeded source: one at a time from a RandomSource, or by the million
// from a DrawStream, written straight into the caller's buffer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "diradez/bulk_generate.h"
#include "diradez/layout.h"
#include "diradez/random_source.h"
#include "diradez/region.h"

namespace diradez {

// What to make; a region or sex left empty is drawn for each number. Each field holds only
// valid values: a region outside 0 to 25 or a sex other than 1 or 2 throws
// std::invalid_argument when set, and a layout outside Layout when first used.
struct LayoutRequest {
    Layout layout = Layout::national;
    std::optional<RegionIndex> region;  // list index
    std::optional<SexDigit> sex;        // 1 male, 2 female
};

// The parts of one number, as drawn.
struct LayoutDraw {
    int region = 0;
    int sex = 1;
    int variant = 0;  // which of the sex's characters position 2 holds: resident-old has two
    SerialDigits serial{};
};

// The seven serial digits as drawBatchNumber draws them, from a RandomSource.
[[nodiscard]] inline SerialDigits drawSerialDigits(RandomSource& source) {
    SerialDigits digits;
    for (std::uint32_t& digit : digits)
        digit = source.random(10);
    return digits;
}

// A ranged draw of 2 for which of the sex's characters, then the seven serial draws: from a
// DrawStream in one group of eight, so that the second group need not wait on the first.
inline void drawVariantAndSerial(DrawStream& stream, LayoutDraw& draw) {
    const std::array<std::uint32_t, 8> draws = stream.longDraws<8>();
    draw.variant = static_cast<int>(draws[0] % 2u);
    for (std::size_t i = 0; i < draw.serial.size(); ++i)
        draw.serial[i] = draws[i + 1] % 10u;
}

inline void drawVariantAndSerial(RandomSource& source, LayoutDraw& draw) {
    draw.variant = static_cast<int>(source.random(2));
    draw.serial = drawSerialDigits(source);
}

// The draws of one number, from a RandomSource or a DrawStream: a ranged draw of 26 for the
// region when it is open, one of 2 for the sex (1 + the draw) when it is open, one of 2 for the
// sex's character when the layout offers two, then the seven ranged draws of 10 of the desktop
// batch. For a national number these are exactly the draws of the command line's generate.
// Always inlined: it is drawn once for every number of the loops that call it, from more than one
// place in a program, where a call would cost a fifth of a number's time.
template <typename Source>
[[nodiscard, gnu::always_inline]] inline LayoutDraw drawLayout(Source& source, const LayoutRequest& request) {
    LayoutDraw draw;
    draw.region = request.region ? static_cast<int>(*request.region) : static_cast<int>(source.random(kRegionCount));
    draw.sex = request.sex ? static_cast<int>(*request.sex) : 1 + static_cast<int>(source.random(2));
    static_assert(variantCount(Layout::residentOld) == 2);
    if (variantCount(request.layout) > 1) {
        drawVariantAndSerial(source, draw);
    } else {
        draw.serial = drawSerialDigits(source);
    }
    return draw;
}

class NumberHead;

// The head of the region's numbers with this character in position 2. A region outside 0 to
// 25 or a character of no layout's position 2 throws std::invalid_argument.
[[nodiscard]] NumberHead numberHead(RegionIndex region, char second);

// The first two characters of a number and their part of the weighted sum, worked out once
// for numbers by the million. Only numberHead makes one, so every head is a valid one; the
// default is A1's.
class NumberHead {
public:
    NumberHead() = default;

    [[nodiscard]] char letter() const { return letter_; }
    [[nodiscard]] char second() const { return second_; }
    [[nodiscard]] std::uint32_t sum() const { return sum_; }

private:
    friend NumberHead numberHead(RegionIndex region, char second);
    NumberHead(char letter, char second, std::uint32_t sum) : letter_(letter), second_(second), sum_(sum) {}

    char letter_ = 'A';
    char second_ = '1';
    std::uint32_t sum_ = 1 + 9 * 0 + 8 * 1;
};

// Writes the ten characters of the number to out; returns 10. The serial digits must be 0 to
// 9, as the draws make them (see writeSerialAndCheckDigit).
inline std::size_t writeLayoutNumber(char* out, const NumberHead& head, const SerialDigits& serial) {
    out[0] = head.letter();
    out[1] = head.second();
    return 2 + writeSerialAndCheckDigit(out + 2, head.sum(), serial);
}

// One valid number of the request's layout, drawn from the source as drawLayout does.
[[nodiscard]] std::string drawLayoutNumber(RandomSource& source, const LayoutRequest& request);

}  // namespace diradez
