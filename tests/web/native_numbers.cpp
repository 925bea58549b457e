// The numbers the native rules library makes, for the web tests to hold the WebAssembly module
// against. Reads lines "single LETTER SEX SEED" or "batch LETTER SEX SEED COUNT" (LETTER '-'
// for no region chosen yet) and answers each with the numbers on one line, space-separated.
#include <iostream>
#include <sstream>
#include <string>

#include <diradez/generate.h>
#include <diradez/random_source.h>
#include <diradez/region.h>

namespace {

diradez::GeneratorState stateOf(const std::string& letter, int sex) {
    diradez::GeneratorState state;
    state.sex = sex;
    if (const auto code = diradez::regionCodeOf(letter)) {
        state.letter = letter[0];
        state.code = *code;
    }
    return state;
}

}  // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        std::string kind, letter;
        int sex = 0, count = 1;
        std::uint32_t seed = 0;
        if (!(fields >> kind >> letter >> sex >> seed) || (kind == "batch" && !(fields >> count))) {
            std::cerr << "native_numbers: cannot read the line '" << line << "'\n";
            return 2;
        }
        const diradez::GeneratorState state = stateOf(letter, sex);
        diradez::RandomSource source;
        source.seed(seed);
        if (kind == "single") {
            std::cout << diradez::drawSingleNumber(source, state);
        } else {
            for (int i = 0; i < count; ++i) {
                std::cout << (i > 0 ? " " : "") << diradez::drawBatchNumber(source, state);
            }
        }
        std::cout << '\n';
    }
    return 0;
}
