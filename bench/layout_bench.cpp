// Cost per number of the layouts in use today: LayoutChecker over lines of a file, and numbers
// of each layout drawn from a DrawStream and written into a buffer.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "diradez/layout_check.h"
#include "diradez/layout_generate.h"

namespace {

// Numbers of all three layouts and every region, a third of them wrong.
std::vector<std::string> mixedLines() {
    diradez::DrawStream stream(42);
    std::vector<std::string> lines;
    for (int i = 0; i < 1024; ++i) {
        const diradez::LayoutRequest request{static_cast<diradez::Layout>(i % diradez::kLayoutCount), {}, {}};
        const diradez::LayoutDraw draw = diradez::drawLayout(stream, request);
        const diradez::NumberHead head =
            diradez::numberHead(draw.region, diradez::secondCharacter(request.layout, draw.sex, draw.variant));
        char text[diradez::kMaxNumberLength];
        std::string line(text, diradez::writeLayoutNumber(text, head, draw.serial));
        if (i % 3 == 2) line[9] = static_cast<char>('0' + (line[9] - '0' + 1) % 10);
        lines.push_back(line);
    }
    return lines;
}

void layoutCheck(benchmark::State& state) {
    const std::vector<std::string> lines = mixedLines();
    const diradez::LayoutChecker checker;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(checker.judge(lines[i++ & 1023]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(layoutCheck);

void layoutGenerate(benchmark::State& state) {
    const auto layout = static_cast<diradez::Layout>(state.range(0));
    diradez::DrawStream stream(42);
    const diradez::LayoutRequest request{layout, 0, 1};
    const diradez::NumberHead heads[] = {
        diradez::numberHead(0, diradez::secondCharacter(layout, 1, 0)),
        diradez::numberHead(0, diradez::secondCharacter(layout, 1, 1 % diradez::variantCount(layout)))};
    char text[diradez::kMaxNumberLength];
    for (auto _ : state) {
        const diradez::LayoutDraw draw = diradez::drawLayout(stream, request);
        const std::size_t length = diradez::writeLayoutNumber(text, heads[draw.variant], draw.serial);
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(length);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
// 0 national, 1 resident-new, 2 resident-old.
BENCHMARK(layoutGenerate)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
