// The rules library's generation and tables for the package's JavaScript (diradez.js): plain
// C functions over the module's memory. A text result stays in one buffer here until the next
// call that makes one, read through diradez_result_length(). Checking is check_binding.cpp,
// generate's numbers generate_binding.cpp.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include <diradez/generate.h>
#include <diradez/identifier_table.h>
#include <diradez/layout.h>
#include <diradez/random_source.h>
#include <diradez/region.h>

#include "result_text.h"

namespace {

// The generator state as the page holds it: letter code 0 before a region is chosen.
diradez::GeneratorState generatorState(int letter, int tens, int units, int sex) {
    diradez::GeneratorState state;
    state.letter = static_cast<char>(letter);
    state.code = {tens, units};
    state.sex = sex;
    return state;
}

// count numbers from one seeding, one per line, each drawn by draw(source).
template <typename Draw>
const char* drawnLines(std::uint32_t seed, int count, Draw draw) {
    diradez::RandomSource source;
    source.seed(seed);
    std::string lines;
    for (int i = 0; i < count; ++i) {
        if (i > 0) lines += '\n';
        lines += draw(source);
    }
    return keepResult(std::move(lines));
}

}  // namespace

extern "C" {

// The Generate button's single number: seven short draws after seeding.
EMSCRIPTEN_KEEPALIVE const char* diradez_single_number(int letter, int tens, int units, int sex, std::uint32_t seed) {
    diradez::RandomSource source;
    source.seed(seed);
    return keepResult(diradez::drawSingleNumber(source, generatorState(letter, tens, units, sex)));
}

// A batch of count numbers from one seeding, one per line.
EMSCRIPTEN_KEEPALIVE const char* diradez_batch(int letter,
                                               int tens,
                                               int units,
                                               int sex,
                                               int count,
                                               std::uint32_t seed) {
    const diradez::GeneratorState state = generatorState(letter, tens, units, sex);
    return drawnLines(seed, count,
                      [&](diradez::RandomSource& source) { return diradez::drawBatchNumber(source, state); });
}

// The kinds of generate, in the identifier table's order.
EMSCRIPTEN_KEEPALIVE int diradez_generate_kind_count() {
    return static_cast<int>(diradez::generateKinds().size());
}

EMSCRIPTEN_KEEPALIVE const char* diradez_generate_kind_name(int kind) {
    return keepResult(std::string(diradez::generateKinds()[static_cast<std::size_t>(kind)].name));
}

EMSCRIPTEN_KEEPALIVE int diradez_layout_count() {
    return diradez::kLayoutCount;
}

// The identifier table's name of a layout, by layout code.
EMSCRIPTEN_KEEPALIVE const char* diradez_layout_name(int layout) {
    return keepResult(std::string(diradez::layoutName(static_cast<diradez::Layout>(layout))));
}

// What the web page calls a layout, by layout code; empty for a row without such words.
EMSCRIPTEN_KEEPALIVE const char* diradez_layout_chinese_name(int layout) {
    return keepResult(std::string(diradez::kIdentifierRows[static_cast<std::size_t>(layout)].chineseName));
}

// The characters position 2 of a layout takes, by layout code: "12", "ABCD".
EMSCRIPTEN_KEEPALIVE const char* diradez_layout_second_characters(int layout) {
    return keepResult(std::string(diradez::kIdentifierRows[static_cast<std::size_t>(layout)].sexCharacters));
}

EMSCRIPTEN_KEEPALIVE int diradez_region_count() {
    return diradez::kRegionCount;
}

// The list text of the region at a list index; empty outside the table.
EMSCRIPTEN_KEEPALIVE const char* diradez_region_text(int index) {
    const auto row = diradez::regionAt(index);
    return keepResult(row ? std::string(row->listText) : std::string());
}

EMSCRIPTEN_KEEPALIVE int diradez_region_letter(int index) {
    const auto row = diradez::regionAt(index);
    return row ? row->letter : 0;
}

EMSCRIPTEN_KEEPALIVE int diradez_region_tens(int index) {
    const auto row = diradez::regionAt(index);
    return row ? row->code.tens : 0;
}

EMSCRIPTEN_KEEPALIVE int diradez_region_units(int index) {
    const auto row = diradez::regionAt(index);
    return row ? row->code.units : 0;
}

}  // extern "C"
