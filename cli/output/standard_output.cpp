/*
 * Sends text to standard output through writeAll, either block by block from an Output or
 * directly.
 */
#include "output/standard_output.h"

#include "platform/platform.h"

namespace diradez::cli {

Output standardOutput() {
    return Output(Output::kBlockSize, [](std::string_view block) { writeAll(Stream::output, block); });
}

void print(std::string_view text) {
    writeAll(Stream::output, text);
}

}  // namespace diradez::cli
