// The rules library's entry points for the web page's JavaScript (diradez.js): plain C
// functions over the module's memory. Texts travel as UTF-8 bytes with their lengths; a text
// result stays in one buffer here until the next call that makes one, read through
// diradez_result_length().
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <diradez/bulk_check.h>
#include <diradez/check.h>
#include <diradez/generate.h>
#include <diradez/integer_conversion.h>
#include <diradez/layout.h>
#include <diradez/layout_check.h>
#include <diradez/layout_generate.h>
#include <diradez/random_source.h>
#include <diradez/region.h>

namespace {

// diradez.js reads outcomes by these codes (Diradez.outcomeCodes).
static_assert(static_cast<int>(diradez::Outcome::correct) == 0 && static_cast<int>(diradez::Outcome::wrong) == 1 &&
              static_cast<int>(diradez::Outcome::conversionFailed) == 2);

std::string result;

const char* keep(std::string text) {
    result = std::move(text);
    return result.data();
}

const diradez::BulkChecker& checker() {
    static const diradez::BulkChecker instance;
    return instance;
}

const diradez::LayoutChecker& layoutChecker() {
    static const diradez::LayoutChecker instance;
    return instance;
}

// A layout judgement as one byte for diradez.js: the layout in bits 0 and 1 (kLayoutCount for
// none), the fault above them.
std::uint8_t judgementCode(const diradez::LayoutJudgement& judgement) {
    const unsigned layout = judgement.layout ? static_cast<unsigned>(*judgement.layout) : diradez::kLayoutCount;
    return static_cast<std::uint8_t>(layout | static_cast<unsigned>(judgement.fault) << 2);
}
static_assert(diradez::kLayoutCount < 4 && diradez::kLayoutFaultCount <= 64);

// The generator state as the page holds it: letter code 0 before a region is chosen.
diradez::GeneratorState generatorState(int letter, int tens, int units, int sex) {
    diradez::GeneratorState state;
    state.letter = static_cast<char>(letter);
    state.code = {tens, units};
    state.sex = sex;
    return state;
}

// codes[i] = codeOf(text i) for count texts lying back to back from bytes, text i ending at
// ends[i].
template <typename CodeOf>
void codeEach(const char* bytes, const std::uint32_t* ends, std::uint32_t count, std::uint8_t* codes, CodeOf codeOf) {
    std::uint32_t start = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        codes[i] = codeOf(std::string_view(bytes + start, ends[i] - start));
        start = ends[i];
    }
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
    return keep(std::move(lines));
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE std::size_t diradez_result_length() {
    return result.size();
}

// Judges count texts lying back to back from bytes, text i ending at ends[i], as the Check
// button does: outcomes[i] becomes 0 (correct), 1 (wrong) or 2 (the rest is no integer).
EMSCRIPTEN_KEEPALIVE void diradez_check_many(const char* bytes,
                                             const std::uint32_t* ends,
                                             std::uint32_t count,
                                             std::uint8_t* outcomes) {
    codeEach(bytes, ends, count, outcomes,
             [&check = checker()](std::string_view text) { return static_cast<std::uint8_t>(check.check(text)); });
}

// What the page shows for a checked text: the verdict's message, or, when its rest is no
// integer, the conversion message quoting that rest.
EMSCRIPTEN_KEEPALIVE const char* diradez_message(const char* bytes, std::size_t length, std::uint32_t outcome) {
    switch (static_cast<diradez::Outcome>(outcome)) {
        case diradez::Outcome::correct:
            return keep(std::string(diradez::verdictMessage(diradez::Verdict::correct)));
        case diradez::Outcome::wrong:
            return keep(std::string(diradez::verdictMessage(diradez::Verdict::wrong)));
        case diradez::Outcome::conversionFailed:
            break;
    }
    return keep(diradez::conversionMessage(diradez::restAfterLetter(std::string_view(bytes, length))));
}

// The Generate button's single number: seven short draws after seeding.
EMSCRIPTEN_KEEPALIVE const char* diradez_single_number(int letter, int tens, int units, int sex, std::uint32_t seed) {
    diradez::RandomSource source;
    source.seed(seed);
    return keep(diradez::drawSingleNumber(source, generatorState(letter, tens, units, sex)));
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

// Judges count texts, laid out as for diradez_check_many, as numbers of any of the layouts in
// use today, as diradez-cli check --kind any does: codes[i] becomes text i's judgementCode.
EMSCRIPTEN_KEEPALIVE void diradez_judge_many(const char* bytes,
                                             const std::uint32_t* ends,
                                             std::uint32_t count,
                                             std::uint8_t* codes) {
    codeEach(bytes, ends, count, codes,
             [&judge = layoutChecker()](std::string_view text) { return judgementCode(judge.judge(text)); });
}

// count numbers of a layout from one seeding, one per line, as diradez-cli generate --kind
// --region --sex --seed --count makes them: region a list index or -1 for any, sex 1, 2 or 0
// for any.
EMSCRIPTEN_KEEPALIVE const char* diradez_layout_numbers(int layout,
                                                        int region,
                                                        int sex,
                                                        int count,
                                                        std::uint32_t seed) {
    diradez::LayoutRequest request{static_cast<diradez::Layout>(layout), std::nullopt, std::nullopt};
    if (region >= 0) request.region = region;
    if (sex > 0) request.sex = sex;
    return drawnLines(seed, count,
                      [&](diradez::RandomSource& source) { return diradez::drawLayoutNumber(source, request); });
}

EMSCRIPTEN_KEEPALIVE int diradez_layout_count() {
    return diradez::kLayoutCount;
}

// "national", "resident-new" or "resident-old" by layout code.
EMSCRIPTEN_KEEPALIVE const char* diradez_layout_name(int layout) {
    return keep(std::string(diradez::layoutName(static_cast<diradez::Layout>(layout))));
}

EMSCRIPTEN_KEEPALIVE int diradez_fault_count() {
    return diradez::kLayoutFaultCount;
}

// A reason for wrong by fault code ("length" ... "check-digit"); empty for none.
EMSCRIPTEN_KEEPALIVE const char* diradez_fault_name(int fault) {
    return keep(std::string(diradez::faultName(static_cast<diradez::LayoutFault>(fault))));
}

EMSCRIPTEN_KEEPALIVE int diradez_region_count() {
    return diradez::kRegionCount;
}

// The list text of the region at a list index; empty outside the table.
EMSCRIPTEN_KEEPALIVE const char* diradez_region_text(int index) {
    const auto row = diradez::regionAt(index);
    return keep(row ? std::string(row->listText) : std::string());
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
