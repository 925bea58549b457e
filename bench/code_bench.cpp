// Cost per code of business numbers and the e-invoice and certificate codes, beside the
// persons' numbers of layout_bench.cpp and rules_bench.cpp: judging mixed texts, and drawing
// codes of each code row into a buffer (as layoutGenerate) or from a RandomSource as a string
// (as generateBatchNumber).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "diradez/business_number_generate.h"
#include "diradez/citizen_certificate.h"
#include "diradez/donation_code.h"
#include "diradez/draw_stream.h"
#include "diradez/identifier_table.h"
#include "diradez/mobile_barcode.h"

namespace {

// Correct numbers of the current rule, a third of them with a wrong last digit.
std::vector<std::string> businessLines() {
    diradez::RandomSource source;
    source.seed(42);
    std::vector<std::string> lines;
    for (int i = 0; i < 1024; ++i) {
        std::string line = diradez::drawBusinessNumber(source, diradez::BusinessRule::current);
        if (i % 3 == 2) line[7] = static_cast<char>('0' + (line[7] - '0' + 1) % 10);
        lines.push_back(line);
    }
    return lines;
}

void businessNumberCheck(benchmark::State& state) {
    const std::vector<std::string> lines = businessLines();
    const auto rule = static_cast<diradez::BusinessRule>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(diradez::judgeBusinessNumber(lines[i++ & 1023], rule));
    }
    state.SetItemsProcessed(state.iterations());
}
// 0 current, 1 legacy.
BENCHMARK(businessNumberCheck)->Arg(0)->Arg(1);

void businessNumberDraw(benchmark::State& state) {
    diradez::RandomSource source;
    source.seed(42);
    for (auto _ : state) {
        benchmark::DoNotOptimize(diradez::drawBusinessNumber(source, diradez::BusinessRule::current));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(businessNumberDraw);

// Draws codes of each code row into a buffer, as the front ends make them: a place drawn from
// the stream, then the code at that place.
void codeGenerate(benchmark::State& state) {
    const diradez::CodeRow& row = diradez::codeRows()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(row.name));
    diradez::DrawStream stream(42);
    char text[diradez::kLongestCode];
    for (auto _ : state) {
        const std::size_t length = row.writeAt(row.drawPlace(stream), text);
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(length);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(codeGenerate)->DenseRange(0, static_cast<int>(diradez::codeRows().size()) - 1);

}  // namespace
