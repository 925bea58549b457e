// Cost per number of the bulk paths that diradez-cli runs: BulkChecker over lines of a file,
// and batch numbers drawn from a DrawStream and written into a buffer.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "diradez/bulk_check.h"
#include "diradez/bulk_generate.h"

namespace {

// Numbers of every region, a third of them wrong, as a checked file might hold.
std::vector<std::string> fileLines() {
    diradez::DrawStream stream(42);
    std::vector<std::string> lines;
    for (int i = 0; i < 1024; ++i) {
        const diradez::Region& region = diradez::regionTable()[stream.random(diradez::kRegionCount)];
        const diradez::GeneratorState state{region.letter, region.code, 1, 0};
        char text[diradez::kMaxNumberLength];
        std::string line(text, diradez::writeNumber(text, state, diradez::drawSerialDigits(stream)));
        if (i % 3 == 2) line[9] = static_cast<char>('0' + (line[9] - '0' + 1) % 10);
        lines.push_back(line);
    }
    return lines;
}

void bulkCheck(benchmark::State& state) {
    const std::vector<std::string> lines = fileLines();
    const diradez::BulkChecker checker;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(checker.check(lines[i++ & 1023]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(bulkCheck);

void bulkGenerate(benchmark::State& state) {
    diradez::DrawStream stream(42);
    const diradez::GeneratorState generator{'A', {1, 0}, 1, 0};
    char text[diradez::kMaxNumberLength];
    for (auto _ : state) {
        const std::size_t length = diradez::writeNumber(text, generator, diradez::drawSerialDigits(stream));
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(length);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(bulkGenerate);

}  // namespace
