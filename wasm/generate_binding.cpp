// generate's numbers for the package's JavaScript (diradez.js), made by the numbers library as
// diradez-cli generate makes them. Built for speed with the check's binding (see CMakeLists.txt).
#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include <diradez/bulk_generate.h>
#include <diradez/identifier_table.h>

#include "diradez/numbers/generate_numbers.h"
#include "diradez/numbers/generate_options.h"
#include "diradez/numbers/text_sink.h"
#include "result_text.h"

namespace {

// The options of diradez-cli generate --kind --region --sex --count --seed [--unique]: kind a
// place in generateKinds(), region a list index or -1 for any, sex 1, 2 or 0 for any.
diradez::numbers::GenerateOptions generateOptions(int kind, int region, int sex, std::uint32_t count, int unique) {
    diradez::numbers::GenerateOptions options;
    options.choose(diradez::generateKinds()[static_cast<std::size_t>(kind)]);
    if (region >= 0) options.region = region;
    if (sex > 0) options.sex = sex;
    options.count = count;
    options.unique = unique != 0;
    return options;
}

// Numbers one per line, written one after another into a text made long enough.
struct Lines {
    char* end;

    char* room() { return end; }
    void wrote(std::size_t length) {
        end += length;
        *end++ = '\n';
    }
};

}  // namespace

extern "C" {

// Why diradez-cli generate refuses a kind with a region or sex, in its words; empty when it
// takes them.
EMSCRIPTEN_KEEPALIVE const char* diradez_generate_refusal(int kind, int region, int sex) {
    return keepResult(generateOptions(kind, region, sex, 1, 0).regionOrSexWithout().value_or(std::string()));
}

// The numbers of diradez-cli generate, one per line (arguments as generateOptions takes them),
// each written straight into the result's text.
EMSCRIPTEN_KEEPALIVE const char* diradez_generate(int kind,
                                                  int region,
                                                  int sex,
                                                  std::uint32_t count,
                                                  std::uint32_t seed,
                                                  int unique) {
    const diradez::numbers::GenerateOptions options = generateOptions(kind, region, sex, count, unique);
    const std::size_t longest = options.code ? diradez::kLongestCode : diradez::kMaxNumberLength;
    std::string lines(count * (longest + 1), '\0');
    Lines made{lines.data()};
    diradez::numbers::TextSink sink(options.kind, made);
    diradez::numbers::generateNumbers(sink, options, seed);
    // Lines, not rows: without the last line end.
    lines.resize(count == 0 ? 0 : static_cast<std::size_t>(made.end - lines.data()) - 1);
    return keepResult(std::move(lines));
}

}  // extern "C"
