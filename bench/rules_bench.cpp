// Cost of the rules per number: checking typed text and generating numbers.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "diradez/check.h"
#include "diradez/generate.h"

namespace {

diradez::GeneratorState regionA() {
    diradez::GeneratorState state;
    state.letter = 'A';
    state.code = {1, 0};
    return state;
}

// Numbers of both verdicts, so the branch on the result is not always taken.
std::vector<std::string> sampleNumbers() {
    diradez::RandomSource source;
    source.seed(42);
    std::vector<std::string> numbers;
    for (int i = 0; i < 1024; ++i) {
        std::string number = diradez::drawBatchNumber(source, regionA());
        if (i % 2 == 1) number[9] = static_cast<char>('0' + (number[9] - '0' + 1) % 10);
        numbers.push_back(number);
    }
    return numbers;
}

void checkNumber(benchmark::State& state) {
    const std::vector<std::string> numbers = sampleNumbers();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(diradez::checkNumber(numbers[i++ & 1023]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(checkNumber);

void checkNonNumber(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(diradez::checkNumber("A$75BCD15"));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(checkNonNumber);

void generateBatchNumber(benchmark::State& state) {
    diradez::RandomSource source;
    source.seed(42);
    const diradez::GeneratorState generator = regionA();
    for (auto _ : state) {
        benchmark::DoNotOptimize(diradez::drawBatchNumber(source, generator));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(generateBatchNumber);

void generateSingleNumber(benchmark::State& state) {
    diradez::RandomSource source;
    source.seed(42);
    const diradez::GeneratorState generator = regionA();
    for (auto _ : state) {
        benchmark::DoNotOptimize(diradez::drawSingleNumber(source, generator));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(generateSingleNumber);

}  // namespace
